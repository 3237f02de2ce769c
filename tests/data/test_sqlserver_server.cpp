// A T-SQL server that keeps the program waiting or closes its connection: the program's
// sessions give up in bounded time with the busy message, and open a closed connection again
// before their next statement.
#include "data/OdbcProvider.h"
#include "data/clManejo.h"
#include "platform/ado/QtSqlSession.h"
#include "support/ServerTest.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

class SqlServer : public ServerTest {
  protected:
    SqlServer() : ServerTest(Backend::SQLServer) {}
};

TEST_F(SqlServer, ALockedCounterGivesTheBusyMessageAndSpendsNothing) {
    // The program's sessions, waiting a third of a second instead of 15.
    platform::ado::registerProvider("ODBC", std::make_shared<data::OdbcProvider>(300));
    const auto restore = qScopeGuard(
        [] { platform::ado::registerProvider("ODBC", std::make_shared<data::OdbcProvider>()); });
    db->execute("insert into contador (tiponro, anio, numero) values (1, 26, 7)");
    {
        auto other = platform::ado::openSession(db->connectionString());
        other->execute("BEGIN TRANSACTION");
        other->execute("update contador set numero = numero where tiponro = 1 and anio = 26");

        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_EQ(failureOf([&] { reserveCounter(db->connectionString(), 1, 26); }),
                  platform::ado::kBusyDescription);
        // The counter the window shows when a type is chosen: SQL Server's readers wait for the
        // writer as long (busy), Babelfish's read the committed value at once.
        data::clManejo handler(db->connectionString());
        const QString shown = [&] {
            try {
                return read(handler, "select numero as v from contador");
            } catch (const platform::Error& e) {
                return e.description();
            }
        }();
        EXPECT_TRUE(shown == "7" || shown == platform::ado::kBusyDescription)
            << shown.toStdString();
        EXPECT_LT(elapsed.elapsed(), 10000);
    }
    EXPECT_EQ(db->scalar("select numero from contador").toInt(), 7);
    EXPECT_EQ(reserveCounter(db->connectionString(), 1, 26), 8);
}

TEST_F(SqlServer, AClosedConnectionIsOpenedAgainBeforeTheNextStatement) {
    data::clManejo handler(db->connectionString());
    EXPECT_EQ(read(handler, "select @@LOCK_TIMEOUT as v"), "15000");
    const QString insert =
        "insert into tolvenas (Numero, clienteId, clienteCUIT) values ('IVA-0001', 1, '20-1')";
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        db->execute("KILL " + read(handler, "select @@SPID as v"));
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
    EXPECT_EQ(read(handler, "select @@LOCK_TIMEOUT as v"), "15000");
}

}  // namespace
