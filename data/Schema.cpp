/*
 * Builds and fills a database from SQL scripts kept as Qt resources under ":/sql/".
 * initializeDatabase finds the Engine for the connection string, lets it create missing files,
 * runs its schema script, and runs the accounting script only when the accounting database is
 * reachable and its tables are empty. loadDemoData runs demo.sql statement by statement in one
 * transaction, and only when four tables, one of them in the accounting database, hold no rows.
 * cutScript is the shared splitter behind scriptStatements (pieces end at ";") and
 * sqlServerBatches (pieces end at "GO").
 */
#include "data/Schema.h"

#include "data/Engines.h"
#include "data/Errors.h"
#include "platform/ado/Provider.h"

#include <QFile>

namespace data {

namespace {

using platform::ado::ConnectionString;

QString resourceText(const QString& name) {
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A missing resource is a build problem, reported as a component error naming the script.
        throw componentError(QStringLiteral("Falta el script %1.").arg(name));
    }
    return QString::fromUtf8(file.readAll());
}

void runScript(platform::ado::Session& session, const Engine& engine, const QString& name) {
    for (const QString& batch : engine.batches(resourceText(name))) {
        session.execute(batch);
    }
}

bool isEmpty(platform::ado::Session& session, const QString& countQuery) {
    auto rows = session.query(countQuery);
    // A count query that returns no row counts as empty, the same as a count of 0.
    return rows->atEnd() || rows->value(0).toLongLong() == 0;
}

// The pieces of `script`: `take(line, current)` adds the line to the current piece as it
// belongs there and says whether the piece ends with it. Blank pieces are left out.
template <typename Take>
QStringList cutScript(const QString& script, Take take) {
    QStringList pieces;
    QString current;
    // Each piece is trimmed before it is kept, and a piece that is only blanks or newlines is
    // dropped.
    const auto close = [&] {
        if (!current.trimmed().isEmpty()) {
            pieces << current.trimmed();
        }
        current.clear();
    };
    for (const QString& line : script.split(u'\n')) {
        if (take(line, current)) {
            close();
        }
    }
    // Text after the last terminator still becomes a piece, for example a final batch with no "GO"
    // after it.
    close();
    return pieces;
}

bool reachesAccounting(const Engine& engine, const ConnectionString& connection) {
    // Without an accounting script there is nothing to create; an engine that attaches the
    // accounting database also needs the connection to attach it, looked up by its lower-case
    // name.
    return !engine.accountingScript.isEmpty() &&
           (!engine.accountingAttached ||
            connection.attachments().contains(kAccountingDatabase.toLower()));
}

}  // namespace

QStringList scriptStatements(const QString& script) {
    return cutScript(script, [](const QString& line, QString& current) {
        // Only whole comment lines are skipped; a "--" after code stays in the statement text.
        if (line.trimmed().startsWith(QStringLiteral("--"))) {
            return false;
        }
        current += line + u'\n';
        if (!line.trimmed().endsWith(u';')) {
            return false;
        }
        // Trimming first puts the ";" last so chop removes it: "insert into t values (1);" becomes
        // "insert into t values (1)".
        current = current.trimmed();
        current.chop(1);
        return true;
    });
}

QStringList sqlServerBatches(const QString& script) {
    return cutScript(script, [](const QString& line, QString& current) {
        // The "GO" line itself never enters a batch, and "go" or " Go " also ends one.
        if (line.trimmed().compare(QStringLiteral("GO"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        current += line + u'\n';
        return false;
    });
}

// The folder database gets its tables (and, on SQLite, a write-ahead log); the accounting
// database is the office's own and is left as it is, unless it is new and empty.
void initializeDatabase(const QString& connectionString) {
    const ConnectionString connection(connectionString);
    const Engine* engine = findEngine(connection);
    if (engine == nullptr) {
        throw componentError(
            QStringLiteral("No se puede crear el esquema para el proveedor \"%1\".")
                .arg(connection.value(QStringLiteral("Provider"))));
    }
    // Engines with no create step expect their database to exist already.
    if (engine->create != nullptr) {
        engine->create(connection);
    }
    auto session = platform::ado::openSession(connectionString);
    runScript(*session, *engine, engine->schemaScript);
    // The emptiness check runs after the schema script, on the same session.
    if (reachesAccounting(*engine, connection) &&
        isEmpty(*session, engine->accountingTablesQuery)) {
        runScript(*session, *engine, engine->accountingScript);
    }
}

bool loadDemoData(const QString& connectionString) {
    auto session = platform::ado::openSession(connectionString);
    // Reading the accounting database first also attaches it outside the transaction.
    const bool hasData =
        !isEmpty(*session, QStringLiteral("select count(*) from DAVOVODEZOVIDA..AGENTES")) ||
        !isEmpty(*session, QStringLiteral("select count(*) from contadortipo")) ||
        !isEmpty(*session, QStringLiteral("select count(*) from tablasistema")) ||
        !isEmpty(*session, QStringLiteral("select count(*) from tolvenas"));
    if (hasData) {
        return false;
    }
    // The transaction is begun by plain SQL on the session, so every statement of demo.sql runs
    // inside it.
    session->execute(QStringLiteral("BEGIN TRANSACTION"));
    try {
        for (const QString& statement :
             scriptStatements(resourceText(QStringLiteral("demo.sql")))) {
            session->execute(statement);
        }
        session->execute(QStringLiteral("COMMIT"));
    } catch (const platform::Error&) {
        // Rolled back before the error is rethrown, so a half-loaded demo leaves no rows behind.
        session->execute(QStringLiteral("ROLLBACK"));
        throw;
    }
    return true;
}

}  // namespace data
