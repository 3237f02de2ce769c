/*
 * Runs bare processes that use the window's connection path but not its window. MainConnection
 * opens a session through the provider and requires a Qt SQL session underneath, so it can hand
 * out the QSqlDatabase. Its constructor reaches the accounting database with a query that returns
 * nothing. readAll then streams every row of the given queries to a callback as texts.
 * runFolderFloor discards the rows and creates one folder through RawFolder. runPlainTexts builds
 * the listed texts and prints their UTF-16 size.
 */
#include "FolderFloor.h"

#include "Parameters.h"
#include "RawFolder.h"

#include "data/ThreePartNames.h"
#include "platform/ado/Provider.h"
#include "platform/ado/QtSqlSession.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringBuilder>
#include <QTextStream>

#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace bench {

namespace {

// The main connection, opened by the provider as the window's is, with the accounting
// database reached as the window's first query reaches it.
class MainConnection {
  public:
    explicit MainConnection(const QString& connectionString)
        : session_(platform::ado::openSession(connectionString)) {
        // Only a QtSqlSession can give the QSqlDatabase that readAll and RawFolder need, so any
        // other session type fails here.
        qtSession_ = dynamic_cast<platform::ado::QtSqlSession*>(session_.get());
        if (!qtSession_) {
            throw std::runtime_error("the provider does not run on Qt SQL");
        }
        // "1 = 0" returns no rows, so the only effect is the cross-database reach that the
        // window's first query makes.
        session_->query(QStringLiteral("select 1 from DAVOVODEZOVIDA..AGENTES where 1 = 0"));
    }

    QSqlDatabase database() const { return qtSession_->database(); }

    // Every row of `queries` as its values' texts.
    template <typename Keep>
    void readAll(const QStringList& queries, Keep&& keep) const {
        for (const QString& sql : queries) {
            QSqlQuery query(database());
            // Forward-only stops the query from keeping the rows already read.
            query.setForwardOnly(true);
            if (!query.exec(data::rewriteThreePartNames(sql))) {
                throw std::runtime_error("floor query failed: " + sql.toStdString());
            }
            const int columns = query.record().count();
            // One row buffer is reused for every row, so `keep` must copy whatever it keeps before
            // the next row overwrites it.
            QStringList row(columns);
            while (query.next()) {
                for (int column = 0; column < columns; ++column) {
                    row[column] = query.value(column).toString();
                }
                keep(row);
            }
        }
    }

  private:
    std::unique_ptr<platform::ado::Session> session_;
    platform::ado::QtSqlSession* qtSession_ = nullptr;
};

}  // namespace

int runFolderFloor(const QStringList& queries) {
    const QString connectionString = configuredConnectionString();
    const MainConnection main(connectionString);
    main.readAll(queries, [](const QStringList&) {});
    RawFolder folder(connectionString, main.database());
    // The process id is the second argument, so concurrent floor processes pass different values.
    const int number = folder.create(QStringLiteral("F"), static_cast<int>(getpid()));
    QTextStream(stdout) << number << '\n';
    return 0;
}

int runPlainTexts(const QStringList& queries) {
    const MainConnection main(configuredConnectionString());
    QStringList texts;
    main.readAll(queries, [&texts](const QStringList& row) {
        if (row.size() == 3) {
            // A client: the entry the list shows and its hidden identifier with the tax number.
            const QString& cuit = row[1];
            // The row {"17", "20-00000042-2", "Apellido 000919, Nombre"} gives "Apellido 000919,
            // Nombre - 20-00000042-2" and "17,20-00000042-2". A 13-character tax number passes
            // left(15) whole.
            texts << row[2] % u" - " % cuit << row[0] % u',' % cuit.left(15).trimmed();
        } else {
            texts << row;
        }
    });
    qsizetype bytes = 0;
    for (const QString& text : texts) {
        // The count is characters times two bytes: the strings' payload only, without container
        // overhead. For example, 10 characters count as 20 bytes.
        bytes += text.size() * static_cast<qsizetype>(sizeof(QChar));
    }
    QTextStream(stdout) << "loaded\nbytes " << bytes << '\n';
    return 0;
}

}  // namespace bench
