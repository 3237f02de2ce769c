#pragma once

#include "data/DataAccess.h"
#include "platform/ado/ErrorNumbers.h"
#include "platform/core/Error.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <optional>

// A database handler that records every statement and answers queries from a script:
// rows (or none) per exact statement, and failures on demand.
class RecordingHandler : public data::DbHandler {
  public:
    struct Answer {
        bool result = false;
        QStringList fields;
        QVector<QVariantList> rows;
    };

    void SQL(const QString& statement) override;
    bool CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) override;
    void Ejecutar() override;
    std::shared_ptr<data::AssemblyConnection> GetAssemblyConnection() override;

    // CrearRs of `statement` returns true with these rows (false when there are none).
    void answer(const QString& statement, const QStringList& fields,
                const QVector<QVariantList>& rows);
    // CrearRs of `statement` returns `result` with these rows, whatever they are.
    void answerExactly(const QString& statement, bool result, const QStringList& fields,
                       const QVector<QVariantList>& rows);

    // CrearRs of `statement` raises `error` (none: answers again).
    void fail(const QString& statement, const std::optional<platform::Error>& error);

    std::optional<platform::Error> failQueries;   // every CrearRs raises this
    std::optional<platform::Error> failExecutes;  // every Ejecutar raises this
    std::optional<platform::Error> failAssembly;  // GetAssemblyConnection raises this
    QString connectionString = QStringLiteral("Provider=Fake;Data Source=recording");

    QStringList queries;     // statements run by CrearRs, in order
    QStringList executions;  // statements run by Ejecutar, in order

  private:
    QString sql_;
    QMap<QString, Answer> answers_;
    QMap<QString, platform::Error> failures_;
};

inline platform::Error databaseError(const QString& description = QStringLiteral("falla")) {
    return platform::Error(platform::ado::kDatabaseError, QStringLiteral("Base"), description);
}
