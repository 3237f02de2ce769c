/*
 * Opens PostgreSQL sessions through Qt's QPSQL driver. The provider's open builds a
 * PostgresSession: its ServerSession base applies setUp to the database before the constructor
 * calls open, and prepareConnection then limits lock waits on the new connection. SQL passes
 * through rewriteThreePartNames, so "DAVOVODEZOVIDA..AGENTES" reaches the server as the
 * schema-qualified "DAVOVODEZOVIDA.AGENTES". Procedures run as functions selected with positional
 * placeholders. Errors are sorted by SQLSTATE into duplicate keys and lock or timeout waits.
 */
#include "data/PostgresProvider.h"

#include "data/ServerSession.h"
#include "data/ThreePartNames.h"
#include "platform/ado/Command.h"

#include <QSqlQuery>

namespace data {

namespace {

using platform::ado::ConnectionString;
using platform::ado::Parameter;

const QString kSource = QStringLiteral("Tolvenas.PostgreSQL");
// The where clause yields a row, and so runs set_config, only while lock_timeout still has its
// default source; false keeps the setting for the whole session rather than the current
// transaction.
const QString kLimitLockWaits = QStringLiteral(
    "select set_config('lock_timeout', ?, false) from pg_settings "
    "where name = 'lock_timeout' and source = 'default'");

class PostgresSession : public ServerSession<PostgresProvider> {
  public:
    PostgresSession(const ConnectionString& connection, int lockTimeoutMs)
        : ServerSession(connection, kSource), lockTimeoutMs_(lockTimeoutMs) {
        // Opening here rather than in ServerSession means lockTimeoutMs_ is already set when
        // prepareConnection runs.
        open();
    }

    // SQLSTATE unique_violation.
    bool isDuplicateKey(const QSqlError& error) const override {
        return error.nativeErrorCode() == QStringLiteral("23505");
    }

    // Runs the function `name` with the input parameters in order; its result row fills the
    // output parameters in order.
    void callProcedure(const QString& name, QList<Parameter>& parameters) override {
        QStringList placeholders;
        // Output parameters get no placeholder: for (in a, out b, in c) the text is "select * from
        // name(?,?)".
        for (const Parameter& parameter : parameters) {
            if (parameter.direction != platform::ado::adParamOutput) {
                placeholders << QStringLiteral("?");
            }
        }
        callInOrder(QStringLiteral("select * from %1(%2)").arg(name, placeholders.join(u',')),
                    parameters);
    }

  protected:
    QString translate(const QString& sql) const override { return rewriteThreePartNames(sql); }

    // A lock_timeout the office set anywhere (its source is then not "default") stays.
    void prepareConnection() override {
        QSqlQuery query(database());
        if (!query.prepare(kLimitLockWaits)) {
            throw failure(query);
        }
        // Bound as text; without a unit PostgreSQL reads lock_timeout as milliseconds, so 15000
        // means 15 seconds.
        query.addBindValue(QString::number(lockTimeoutMs_));
        if (!query.exec()) {
            throw failure(query);
        }
    }

    // lock_timeout and statement_timeout, when the server or the user's settings set them.
    bool busy(const QSqlError& error) const override {
        const QString state = error.nativeErrorCode();
        return state == QStringLiteral("55P03") || state == QStringLiteral("57014");
    }

  private:
    int lockTimeoutMs_;
};

}  // namespace

std::unique_ptr<platform::ado::Session> PostgresProvider::open(const ConnectionString& connection) {
    return std::make_unique<PostgresSession>(connection, lockTimeoutMs_);
}

void PostgresProvider::setUp(QSqlDatabase& database, const ConnectionString& connection) {
    database.setHostName(connection.value(QStringLiteral("Host")));
    // Without Port the driver's default, or libpq's environment, decides the port.
    if (connection.contains(QStringLiteral("Port"))) {
        database.setPort(connection.value(QStringLiteral("Port")).toInt());
    }
    database.setDatabaseName(connection.value(QStringLiteral("Database")));
    database.setUserName(connection.value(QStringLiteral("User Id")));
    database.setPassword(connection.value(QStringLiteral("Password")));
    // libpq's connect_timeout is in seconds: an unreachable server fails after 10 seconds.
    database.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

}  // namespace data
