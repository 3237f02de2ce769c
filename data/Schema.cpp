#include "data/Schema.h"

#include "data/Errors.h"
#include "platform/ado/Provider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace data {

namespace {

using platform::ado::ConnectionString;

QString resourceText(const QString& name) {
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw componentError(QStringLiteral("Falta el script %1.").arg(name));
    }
    return QString::fromUtf8(file.readAll());
}

void runScript(platform::ado::Session& session, const QString& script) {
    for (const QString& statement : scriptStatements(script)) {
        session.execute(statement);
    }
}

// SQLite creates a database file when it first opens it.
void createSqliteFile(const QString& path) {
    if (path.isEmpty() || QFile::exists(path)) {
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString name = QStringLiteral("tolvenas-create");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open()) {
            throw componentError(QStringLiteral("No se puede crear la base de datos \"%1\".")
                                     .arg(QDir::toNativeSeparators(path)));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool isProvider(const ConnectionString& connection, const QString& name) {
    return connection.value(QStringLiteral("Provider")).compare(name, Qt::CaseInsensitive) == 0;
}

// The accounting alias the schema scripts and the program's statements name.
const QString kAccounting = QStringLiteral("DAVOVODEZOVIDA");

bool isEmpty(platform::ado::Session& session, const QString& countQuery) {
    auto rows = session.query(countQuery);
    return rows->atEnd() || rows->value(0).toLongLong() == 0;
}

// The folder database gets its tables and a write-ahead log; the accounting database is the
// office's own and is left as it is, unless it is new and empty.
void initializeSqlite(const ConnectionString& connection) {
    createSqliteFile(connection.value(QStringLiteral("Data Source")));
    const auto attached = connection.withPrefix(QStringLiteral("attach "));
    for (const QString& path : attached) {
        createSqliteFile(path);
    }
    auto session = platform::ado::openSession(connection.text());
    session->execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    runScript(*session, resourceText(QStringLiteral("sqlite.sql")));
    if (attached.contains(QStringLiteral("attach ") + kAccounting.toLower()) &&
        isEmpty(*session,
                QStringLiteral("select count(*) from %1.sqlite_master").arg(kAccounting))) {
        runScript(*session, resourceText(QStringLiteral("sqlite-contable.sql")));
    }
}

void initializePostgres(const QString& connectionString) {
    auto session = platform::ado::openSession(connectionString);
    session->execute(resourceText(QStringLiteral("postgresql.sql")));
    if (isEmpty(*session, QStringLiteral("select count(*) from information_schema.tables "
                                         "where table_schema = lower('%1')")
                              .arg(kAccounting))) {
        session->execute(resourceText(QStringLiteral("postgresql-contable.sql")));
    }
}

}  // namespace

QStringList scriptStatements(const QString& script) {
    QStringList statements;
    QString current;
    for (const QString& line : script.split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("--"))) {
            continue;
        }
        current += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) {
        statements << current.trimmed();
    }
    return statements;
}

QStringList sqlServerBatches(const QString& script) {
    QStringList batches;
    QString current;
    for (const QString& line : script.split(u'\n')) {
        if (line.trimmed().compare(QStringLiteral("GO"), Qt::CaseInsensitive) == 0) {
            if (!current.trimmed().isEmpty()) {
                batches << current.trimmed();
            }
            current.clear();
        } else {
            current += line + u'\n';
        }
    }
    if (!current.trimmed().isEmpty()) {
        batches << current.trimmed();
    }
    return batches;
}

void initializeDatabase(const QString& connectionString) {
    const ConnectionString connection(connectionString);
    if (isProvider(connection, QStringLiteral("SQLite"))) {
        initializeSqlite(connection);
    } else if (isProvider(connection, QStringLiteral("PostgreSQL"))) {
        initializePostgres(connectionString);
    } else if (isProvider(connection, QStringLiteral("ODBC"))) {
        auto session = platform::ado::openSession(connectionString);
        for (const QString& batch :
             sqlServerBatches(resourceText(QStringLiteral("sqlserver.sql")))) {
            session->execute(batch);
        }
    } else {
        throw componentError(
            QStringLiteral("No se puede crear el esquema para el proveedor \"%1\".")
                .arg(connection.value(QStringLiteral("Provider"))));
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
    session->execute(QStringLiteral("BEGIN TRANSACTION"));
    try {
        runScript(*session, resourceText(QStringLiteral("demo.sql")));
        session->execute(QStringLiteral("COMMIT"));
    } catch (const platform::Error&) {
        session->execute(QStringLiteral("ROLLBACK"));
        throw;
    }
    return true;
}

}  // namespace data
