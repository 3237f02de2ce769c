/*
 * Test double for the database handler. `SQL()` stores the current statement, and `CrearRs` and
 * `Ejecutar` log it, then apply the global failure settings. `CrearRs` then consults the
 * per-statement failure and answer maps that `fail`, `answer` and `answerExactly` fill.
 */
#include "support/RecordingHandler.h"

#include "platform/ado/Recordset.h"

namespace {
class FixedConnection : public data::AssemblyConnection {
  public:
    explicit FixedConnection(QString text) : text_(std::move(text)) {}
    QString ConnectionString() const override { return text_; }

  private:
    QString text_;
};
}  // namespace

void RecordingHandler::SQL(const QString& statement) {
    sql_ = statement;
}

bool RecordingHandler::CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) {
    // Logged first, so a statement that fails still appears in `queries`.
    queries << sql_;
    // The global `failQueries` is checked before any per-statement failure, so it takes
    // precedence.
    if (failQueries) {
        throw *failQueries;
    }
    if (const auto failure = failures_.constFind(sql_); failure != failures_.constEnd()) {
        throw *failure;
    }
    // A statement with no script gets a default Answer: false, with no fields and no rows.
    const Answer answer = answers_.value(sql_);
    recordset = std::make_shared<platform::ado::Recordset>(
        std::make_unique<platform::ado::MemoryRows>(answer.fields, answer.rows));
    return answer.result;
}

void RecordingHandler::Ejecutar() {
    executions << sql_;
    if (failExecutes) {
        throw *failExecutes;
    }
}

std::shared_ptr<data::AssemblyConnection> RecordingHandler::GetAssemblyConnection() {
    if (failAssembly) {
        throw *failAssembly;
    }
    // Each call returns a new connection carrying the `connectionString` current at that moment.
    return std::make_shared<FixedConnection>(connectionString);
}

void RecordingHandler::answer(const QString& statement, const QStringList& fields,
                              const QVector<QVariantList>& rows) {
    // The result follows the rows: one row gives true, and an empty vector gives false.
    answers_.insert(statement, Answer{!rows.isEmpty(), fields, rows});
}

void RecordingHandler::answerExactly(const QString& statement, bool result,
                                     const QStringList& fields, const QVector<QVariantList>& rows) {
    answers_.insert(statement, Answer{result, fields, rows});
}

void RecordingHandler::fail(const QString& statement, const std::optional<platform::Error>& error) {
    if (error) {
        failures_.insert(statement, *error);
    } else {
        failures_.remove(statement);
    }
}
