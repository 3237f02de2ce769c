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
    OdbcSession(const ConnectionString& connection, int lockTimeoutMs)
        : ServerSession(connection, kSource), lockTimeoutMs_(lockTimeoutMs) {
        open();
    }

    // A SQL Server connection serves one statement at a time: the rows are read at once, so
    // that a record set still open leaves it free for the next statement.
    std::unique_ptr<platform::ado::RowSource> query(const QString& sql,
                                                    const QVariantList& values) override {
        return platform::ado::readAllRows(run(sql, values));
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

    // One batch that runs the procedure with its inputs bound and selects its outputs: output
    // parameters bound through ODBC come back empty from some drivers (FreeTDS with Babelfish),
    // a result row from every one.
    void callProcedure(const QString& name, QList<Parameter>& parameters) override {
        QStringList declarations;
        QStringList arguments;
        QStringList outputs;
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            if (parameters[i].direction != platform::ado::adParamOutput) {
                arguments << QStringLiteral("?");
                continue;
            }
            if (parameters[i].type != platform::ado::adInteger) {
                throw failure(QStringLiteral("El parámetro de salida %1 no es un entero.")
                                  .arg(parameters[i].name));
            }
            const QString variable = QStringLiteral("@salida%1").arg(i);
            declarations << variable + QStringLiteral(" int");
            arguments << variable + QStringLiteral(" OUTPUT");
            outputs << variable;
        }
        QString batch = QStringLiteral("SET NOCOUNT ON; ");
        if (!declarations.isEmpty()) {
            batch += QStringLiteral("DECLARE ") + declarations.join(QStringLiteral(", ")) +
                     QStringLiteral("; ");
        }
        batch += QStringLiteral("EXEC %1 %2;").arg(name, arguments.join(QStringLiteral(", ")));
        if (!outputs.isEmpty()) {
            batch += QStringLiteral(" SELECT ") + outputs.join(QStringLiteral(", ")) + u';';
        }
        callInOrder(batch, parameters);
    }

  protected:
    // The server's messages have numbers; the driver's own (a connection gone) have 0.
    bool fromServer(const QSqlError& error) const override {
        const QString code = error.nativeErrorCode().section(u';', 0, 0);
        return !code.isEmpty() && code != QStringLiteral("0");
    }

    // SQL Server's "Lock request time out period exceeded"; Babelfish gives its lock time-out
    // a number it shares with other failures, and PostgreSQL's words.
    bool busy(const QSqlError& error) const override {
        return error.nativeErrorCode() == QStringLiteral("1222") ||
               error.databaseText().contains(QStringLiteral("due to lock timeout"));
    }

    // Unless the session was given a lock timeout already (-1: none).
    void prepareConnection() override {
        if (database().driver()->dbmsType() != QSqlDriver::MSSqlServer) {
            return;
        }
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.exec(
                QStringLiteral("IF @@LOCK_TIMEOUT = -1 SET LOCK_TIMEOUT %1").arg(lockTimeoutMs_))) {
            throw failure(query);
        }
    }

  private:
    int lockTimeoutMs_;
};

}  // namespace

std::unique_ptr<platform::ado::Session> OdbcProvider::open(const ConnectionString& connection) {
    return std::make_unique<OdbcSession>(connection, lockTimeoutMs_);
}

void OdbcProvider::setUp(QSqlDatabase& database, const ConnectionString& connection) {
    database.setDatabaseName(connection.without(QStringLiteral("Provider")));
    database.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
}

}  // namespace data
