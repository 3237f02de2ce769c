// A PostgreSQL server that keeps the program waiting or closes its connection: the program's
// sessions give up in bounded time with the busy message, and open a closed connection again
// before their next statement.
#include "data/Engines.h"
#include "data/PostgresProvider.h"
#include "data/clManejo.h"
#include "platform/ado/QtSqlSession.h"
#include "support/ServerTest.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using platform::ado::ConnectionString;

class PostgresServer : public ServerTest {
  protected:
    PostgresServer() : ServerTest(Backend::PostgreSQL) {}
};

TEST_F(PostgresServer, SessionsWaitForALockAsLongAsSqliteUnlessTheOfficeSetALimit) {
    const struct {
        const char* pgoptions;  // null: none
        const char* lockTimeout;
    } cases[] = {
        {nullptr, "15s"},
        {"-c lock_timeout=250", "250ms"},
        {"-c lock_timeout=0", "0"},  // no limit, chosen by the office
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pgoptions ? c.pgoptions : "none");
        if (c.pgoptions) {
            qputenv("PGOPTIONS", c.pgoptions);
        }
        data::clManejo handler(db->connectionString());
        qunsetenv("PGOPTIONS");
        EXPECT_EQ(read(handler, "select current_setting('lock_timeout') as v"), c.lockTimeout);
    }
}

TEST_F(PostgresServer, ALockedCounterTableGivesTheBusyMessageAndSpendsNothing) {
    // The program's sessions, waiting a third of a second instead of 15.
    platform::ado::registerProvider("PostgreSQL", std::make_shared<data::PostgresProvider>(300));
    const auto restore = qScopeGuard([] {
        platform::ado::registerProvider("PostgreSQL", std::make_shared<data::PostgresProvider>());
    });
    db->execute("insert into contador (tiponro, anio, numero) values (1, 26, 7)");
    const ConnectionString connection(db->connectionString());
    {
        QSqlDatabase other =
            data::addConnection("other-workstation", *data::findEngine(connection), connection);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec("begin"));
        ASSERT_TRUE(lock.exec("lock table contador in access exclusive mode"));

        QElapsedTimer elapsed;
        elapsed.start();
        data::clManejo handler(db->connectionString());
        EXPECT_EQ(failureOf([&] { reserveCounter(db->connectionString(), 1, 26); }),
                  platform::ado::kBusyDescription);
        // The counter the window shows when a type is chosen.
        EXPECT_EQ(failureOf([&] { read(handler, "select numero as v from contador"); }),
                  platform::ado::kBusyDescription);
        EXPECT_LT(elapsed.elapsed(), 10000);
        ASSERT_TRUE(lock.exec("rollback"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other-workstation");
    EXPECT_EQ(db->scalar("select numero from contador").toInt(), 7);
    EXPECT_EQ(reserveCounter(db->connectionString(), 1, 26), 8);
}

TEST_F(PostgresServer, AClosedConnectionIsOpenedAgainBeforeTheNextStatement) {
    data::clManejo handler(db->connectionString());
    const QString insert =
        "insert into tolvenas (Numero, clienteId, clienteCUIT) values ('IVA-0001', 1, '20-1')";
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        db->execute("select pg_terminate_backend(" + read(handler, "select pg_backend_pid() as v") +
                    ")");
        handler.SQL(insert);
        const QString failure = failureOf([&] { handler.Ejecutar(); });
        EXPECT_TRUE(failure.startsWith(platform::ado::kConnectionLostDescription))
            << failure.toStdString();
        // The failed statement was not run again.
        EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 0);
        EXPECT_EQ(read(handler, "select count(*) as v from tolvenas"), "0");
    }
    handler.SQL(insert);
    handler.Ejecutar();
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 1);
    // The connection opened again waits for locks as the first one did.
    EXPECT_EQ(read(handler, "select current_setting('lock_timeout') as v"), "15s");
}

}  // namespace
