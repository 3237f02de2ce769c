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

void initializeSqlite(const ConnectionString& connection) {
    createSqliteFile(connection.value(QStringLiteral("Data Source")));
    const auto attached = connection.withPrefix(QStringLiteral("attach "));
    for (const QString& path : attached) {
        createSqliteFile(path);
    }
    auto session = platform::ado::openSession(connection.text());
    session->execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (auto it = attached.constBegin(); it != attached.constEnd(); ++it) {
        session->execute(
            QStringLiteral("PRAGMA %1.journal_mode=WAL").arg(it.key().mid(7).trimmed()));
    }
    runScript(*session, resourceText(QStringLiteral("sqlite.sql")));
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
        platform::ado::openSession(connectionString)
            ->execute(resourceText(QStringLiteral("postgresql.sql")));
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
    if (!session->query(QStringLiteral("select tiponro from contadortipo"))->atEnd()) {
        return false;
    }
    runScript(*session, resourceText(QStringLiteral("demo.sql")));
    return true;
}

}  // namespace data
