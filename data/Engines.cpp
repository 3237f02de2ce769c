/*
 * Holds the fixed table of supported engines. Each row pairs a Qt driver, set-up and provider
 * factories, schema scripts with the function that cuts them into batches, and the queries that
 * count accounting tables and the counter procedure. findEngine matches a connection string's
 * Provider value against that table, ignoring case. addConnection registers a named Qt connection
 * with the chosen engine's driver and applies its set-up. The table is a function-local static
 * built on first use, so the pointers findEngine returns stay valid for the program's run.
 */
#include "data/Engines.h"

#include "data/OdbcProvider.h"
#include "data/PostgresProvider.h"
#include "data/Schema.h"
#include "data/SqliteProvider.h"

namespace data {

namespace {

// Adapts each provider's default constructor to the plain function pointer that Engine::provider
// needs.
template <typename P>
std::shared_ptr<platform::ado::Provider> make() {
    return std::make_shared<P>();
}

// The PostgreSQL splitter: the whole script goes to the server in one call.
QStringList wholeScript(const QString& script) {
    return {script};
}

}  // namespace

const std::vector<Engine>& engines() {
    static const std::vector<Engine> all = {
        {QStringLiteral("SQLite"), SqliteProvider::driver, &SqliteProvider::setUp,
         &make<SqliteProvider>, &SqliteProvider::createFiles, QStringLiteral("sqlite.sql"),
         &scriptStatements, QStringLiteral("sqlite-contable.sql"),
         QStringLiteral("select count(*) from %1.sqlite_master").arg(kAccountingDatabase), true,
         QStringLiteral(
             "select count(*) from procedimientos where nombre = 'generarContadorInterno'")},
        {QStringLiteral("PostgreSQL"), PostgresProvider::driver, &PostgresProvider::setUp,
         &make<PostgresProvider>, nullptr, QStringLiteral("postgresql.sql"), &wholeScript,
         QStringLiteral("postgresql-contable.sql"),
         QStringLiteral("select count(*) from information_schema.tables "
                        "where table_schema = lower('%1')")
             .arg(kAccountingDatabase),
         false,
         QStringLiteral("select count(*) from pg_proc where proname = 'generarcontadorinterno'")},
        {QStringLiteral("ODBC"), OdbcProvider::driver, &OdbcProvider::setUp, &make<OdbcProvider>,
         nullptr, QStringLiteral("sqlserver.sql"), &sqlServerBatches,
         QStringLiteral("sqlserver-contable.sql"),
         // An accounting database that is not there counts as one with tables: not created.
         QStringLiteral("IF DB_ID('%1') IS NULL SELECT 1 ELSE EXEC(N'SELECT count(*) FROM "
                        "%1.INFORMATION_SCHEMA.TABLES')")
             .arg(kAccountingDatabase),
         false,
         QStringLiteral(
             "select count(*) from sys.procedures where name = 'generarContadorInterno'")},
    };
    return all;
}

const Engine* findEngine(const platform::ado::ConnectionString& connection) {
    const QString name = connection.value(QStringLiteral("Provider"));
    // The first match wins; an empty Provider value matches none of the three names and gives
    // nullptr.
    for (const Engine& engine : engines()) {
        if (engine.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &engine;
        }
    }
    return nullptr;
}

QSqlDatabase addConnection(const QString& name, const Engine& engine,
                           const platform::ado::ConnectionString& connection) {
    // addDatabase replaces any existing connection of the same name; the connection comes back set
    // up but not opened.
    QSqlDatabase database = QSqlDatabase::addDatabase(engine.driver, name);
    engine.setUp(database, connection);
    return database;
}

}  // namespace data
