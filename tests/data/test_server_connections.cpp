/*
 * Runs the data handler clManejo and reserveCounter against real and unreachable database servers.
 * Counters are reserved over ODBC on SQL Server, and a duplicate folder number is rejected with
 * kDuplicateKey. Connection failures must keep the password out of their text. A PostgreSQL
 * connection string takes its missing keys from libpq's environment. The server-backed tests skip
 * when TestDatabase::create yields no database, and the failure tests aim at port 1 on the local
 * host.
 */
#include "data/clManejo.h"
#include "platform/ado/Command.h"
#include "platform/ado/ErrorNumbers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ado;

// The ODBC path to a T-SQL server: the procedure's output, the same counter through another
// connection, the handler's statements and a duplicate folder number.
TEST(Odbc, CallsTheCounterProcedureWithAnOutputParameter) {
    auto db = TestDatabase::create(Backend::SQLServer);
    if (!db) {
        GTEST_SKIP() << "SQL Server is not available (see scripts/with-sqlserver)";
    }
    const QString odbc = db->connectionString();
    // Each pair of the last two arguments has a counter of its own. 4/26 gives 1 and then 2, 4/27
    // starts again at 1, and 4/26 carries on at 3.
    EXPECT_EQ(reserveCounter(odbc, 4, 26), 1);
    EXPECT_EQ(reserveCounter(odbc, 4, 26), 2);
    EXPECT_EQ(reserveCounter(odbc, 4, 27), 1);
    EXPECT_EQ(reserveCounter(odbc, 4, 26), 3);

    data::clManejo handler(odbc);
    handler.SQL("insert into tolvenas (Numero, clienteId, clienteCUIT) values ('A-1',5,'20-1')");
    handler.Ejecutar();
    std::shared_ptr<Recordset> rs;
    handler.SQL("select Numero from tolvenas");
    ASSERT_TRUE(handler.CrearRs(rs));
    EXPECT_EQ(rs->Fields("numero").Value().toString(), "A-1");

    // Same Numero as before with a different client. The insert must be rejected with
    // kDuplicateKey, not stored.
    handler.SQL("insert into tolvenas (Numero, clienteId, clienteCUIT) values ('A-1',6,'20-2')");
    try {
        handler.Ejecutar();
        ADD_FAILURE() << "a second folder with the same number was stored";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), kDuplicateKey) << e.description().toStdString();
    }
}

TEST(Odbc, UnreachableServerIsAClearErrorWithoutThePassword) {
    TestDatabase::create(Backend::SQLite);
    const QString unreachable = QStringLiteral(
        "Provider=ODBC;Driver={FreeTDS};Server=127.0.0.1;Port=1;Database=internos;UID=sa;"
        "PWD=Secreto99;TDS_Version=7.4");
    try {
        data::clManejo handler(unreachable);
        ADD_FAILURE() << "connected";
    } catch (const platform::Error& e) {
        // Errors from the ODBC path carry the source Tolvenas.ODBC.
        EXPECT_EQ(e.source(), QStringLiteral("Tolvenas.ODBC"));
        EXPECT_FALSE(e.description().isEmpty());
        // The full what() text is checked as well, not only the description.
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains("Secreto99")) << e.what();
    }
}

// Whatever the password is (one letter, the user's name), the message reads the same as with
// any other password: nothing in it is masked because it happens to match.
TEST(ServerConnections, FailureMessagesNeverDependOnThePassword) {
    TestDatabase::create(Backend::SQLite);
    const QString unreachable[] = {
        QStringLiteral("Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=tolvenas;"
                       "User Id=tolvenas;Password=%1"),
        QStringLiteral("Provider=ODBC;Driver={FreeTDS};Server=127.0.0.1;Port=1;"
                       "Database=internos;UID=tolvenas;PWD=%1;TDS_Version=7.4"),
    };
    // Yields the source and description joined by a bar, or "connected". Comparing these whole
    // strings catches any difference in the text.
    const auto failure = [](const QString& connectionString) {
        try {
            data::clManejo handler(connectionString);
        } catch (const platform::Error& e) {
            return e.source() + u'|' + e.description();
        }
        return QStringLiteral("connected");
    };
    for (const QString& connectionString : unreachable) {
        SCOPED_TRACE(connectionString.toStdString());
        const QString reference = failure(connectionString.arg("Zq9-kW2-pL7"));
        EXPECT_FALSE(reference.contains("Zq9-kW2-pL7"));
        for (const char* password : {"o", "n", "e", "1", "tolvenas"}) {
            // With the password "tolvenas", which is also the user and database name, masking its
            // occurrences would hide those names too. With "o" it would cut letters out of
            // ordinary words. Each password must therefore give exactly the reference text.
            EXPECT_EQ(failure(connectionString.arg(password)), reference) << password;
        }
    }
}

}  // namespace

namespace {

// Keys left out of a PostgreSQL connection string come from libpq's environment.
TEST(PostgresDefaults, MissingHostPortAndUserComeFromTheEnvironment) {
    auto db = TestDatabase::create(Backend::PostgreSQL);
    if (!db) {
        GTEST_SKIP() << "PostgreSQL is not available (see scripts/with-postgres)";
    }
    const platform::ado::ConnectionString pg(db->connectionString());
    qputenv("PGHOST", pg.value("Host").toUtf8());
    qputenv("PGPORT", pg.value("Port").toUtf8());
    qputenv("PGUSER", pg.value("User Id").toUtf8());
    // Only Provider and Database are given. Host, port and user come from the PG variables set
    // above from the test database's own connection string.
    data::clManejo handler("Provider=PostgreSQL;Database=" + pg.value("Database"));
    std::shared_ptr<platform::ado::Recordset> rs;
    handler.SQL("select count(*) as n from contador");
    EXPECT_TRUE(handler.CrearRs(rs));
    // The variables are cleared so later tests connect without them.
    qunsetenv("PGHOST");
    qunsetenv("PGPORT");
    qunsetenv("PGUSER");
}

}  // namespace
