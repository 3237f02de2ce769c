#include "data/OdbcProvider.h"

#include "data/ServerSession.h"
#include "data/SqliteProvider.h"
#include "platform/ado/Command.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace data {

namespace {

using platform::ado::ConnectionString;
using platform::ado::Parameter;

const QString kSource = QStringLiteral("Tolvenas.ODBC");

class OdbcSession : public ServerSession<OdbcProvider> {
  public:
    explicit OdbcSession(const ConnectionString& connection) : ServerSession(connection, kSource) {
        open();
    }

    // SQL Server's errors for a duplicate key in a unique constraint (2627) or index (2601).
    // Qt keeps the number of the driver's last message only (SQL Server adds "The statement has
    // been terminated"), so the text counts too: SQL Server's and PostgreSQL's English texts
    // both say "duplicate key".
    bool isDuplicateKey(const QSqlError& error) const override {
        const QString code = error.nativeErrorCode();
        return code == QStringLiteral("2627") || code == QStringLiteral("2601") ||
               error.databaseText().contains(QStringLiteral("duplicate key"), Qt::CaseInsensitive);
    }

    void callProcedure(const QString& name, QList<Parameter>& parameters) override {
        QStringList placeholders;
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            placeholders << QStringLiteral("?");
        }
        reopenIfLost();
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("{call %1(%2)}").arg(name, placeholders.join(u',')))) {
            throw failure(query);
        }
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            const bool output = parameters[i].direction == platform::ado::adParamOutput;
            query.bindValue(static_cast<int>(i),
                            output ? QVariant(QMetaType::fromType<int>()) : parameters[i].value,
                            output ? QSql::Out : QSql::In);
        }
        if (!query.exec()) {
            throw failure(query);
        }
        query.finish();
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            if (parameters[i].direction == platform::ado::adParamOutput) {
                parameters[i].value = query.boundValue(static_cast<int>(i));
            }
        }
    }

  protected:
    // SQL Server's "Lock request time out period exceeded".
    bool busy(const QSqlError& error) const override {
        return error.nativeErrorCode() == QStringLiteral("1222");
    }

    // On SQL Server a statement waits for another session's lock as long as SQLite waits for a
    // busy database, unless the session was given a lock timeout already (-1: none).
    void prepareConnection() override {
        if (database().driver()->dbmsType() != QSqlDriver::MSSqlServer) {
            return;
        }
        QSqlQuery query(database());
        if (!query.exec(QStringLiteral("IF @@LOCK_TIMEOUT = -1 SET LOCK_TIMEOUT %1")
                            .arg(kSqliteBusyTimeoutMs))) {
            throw failure(query);
        }
    }
};

}  // namespace

std::unique_ptr<platform::ado::Session> OdbcProvider::open(const ConnectionString& connection) {
    return std::make_unique<OdbcSession>(connection);
}

void OdbcProvider::setUp(QSqlDatabase& database, const ConnectionString& connection) {
    database.setDatabaseName(connection.without(QStringLiteral("Provider")));
    database.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
}

}  // namespace data
