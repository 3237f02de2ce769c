/*
 * Builds one fresh database per test with the program's schema. SQLite uses files in a temporary
 * folder, while PostgreSQL and SQL Server get newly created databases on a server named by an
 * environment variable, dropped again in the destructors. `create()` registers the data component
 * and picks the backend, returning null when the server variable is unset or empty. The SQL Server
 * kind also holds a lock file shared across processes while its database lives. Free helpers run
 * statements on sessions of their own, seed window data, write the parameter file and reserve
 * counters through the stored procedure.
 */
#include "support/TestDatabase.h"

#include "data/Component.h"
#include "data/Schema.h"
#include "platform/ado/Command.h"
#include "platform/ado/Provider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

class SqliteTestDatabase : public TestDatabase {
  public:
    SqliteTestDatabase() {
        // Two files in the temporary folder, the second attached as DAVOVODEZOVIDA. Both are
        // removed with `dir_` when the database object goes away.
        connectionString_ =
            QStringLiteral("Provider=SQLite;Data Source=%1;Attach DAVOVODEZOVIDA=%2")
                .arg(dir_.filePath(QStringLiteral("internos.db")),
                     dir_.filePath(QStringLiteral("contable.db")));
        data::initializeDatabase(connectionString_);
    }

  private:
    QTemporaryDir dir_;
};

// Creates a database of its own on `server` (its name into `name`) with the program's schema;
// its connection string.
QString createOwnDatabase(const QString& server, QString& name) {
    static int counter = 0;
    // For process 4242 making its third database, this gives `tolvenas_4242_3`: the pid separates
    // processes, and the counter separates databases within one process.
    name = QStringLiteral("tolvenas_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // Created through a session on the server's own connection string, before that string is
    // pointed at the new database.
    platform::ado::openSession(server)->execute(QStringLiteral("CREATE DATABASE ") + name);
    // Each `Database=...` entry becomes `Database=tolvenas_4242_3`, for example.
    const QString connectionString = QString(server).replace(
        QRegularExpression(QStringLiteral("Database=[^;]*")), QStringLiteral("Database=") + name);
    data::initializeDatabase(connectionString);
    return connectionString;
}

// A database of its own on the shared test server, dropped afterwards.
class PostgresTestDatabase : public TestDatabase {
  public:
    explicit PostgresTestDatabase(const QString& server) : server_(server) {
        connectionString_ = createOwnDatabase(server_, name_);
    }

    ~PostgresTestDatabase() override {
        // Uses a new session on the server string. `WITH (FORCE)` makes PostgreSQL end sessions
        // still connected to the database.
        platform::ado::openSession(server_)->execute(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    }

  private:
    QString server_;
    QString name_;
};

// Holds the T-SQL server's accounting database alone, across the test processes that run at
// once: the server has one DAVOVODEZOVIDA, as an office has. Nested holds in one process share.
class AccountingHold {
  public:
    explicit AccountingHold(const QString& server) {
        // Only the first hold in a process takes the lock. The count rises first, so a failed lock
        // must lower it again.
        if (holders_++ > 0) {
            return;
        }
        lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(
            QStringLiteral("tolvenas-sqlserver-%1.lock").arg(qHash(server), 0, 16)));
        lock_->setStaleLockTime(0);  // held as long as a test runs; a dead holder frees it
        // `QLockFile::lock()` waits until any other process releases the file.
        if (!lock_->lock()) {
            --holders_;
            throw std::runtime_error("cannot hold the accounting database's lock file");
        }
    }
    ~AccountingHold() {
        // The last hold in the process releases the lock file.
        if (--holders_ == 0) {
            lock_.reset();
        }
    }
    AccountingHold(const AccountingHold&) = delete;
    AccountingHold& operator=(const AccountingHold&) = delete;

  private:
    static inline int holders_ = 0;
    static inline std::unique_ptr<QLockFile> lock_;
};

// A folder database of its own on the shared T-SQL server, dropped afterwards; the accounting
// tables are found empty.
class SqlServerTestDatabase : public TestDatabase {
  public:
    explicit SqlServerTestDatabase(const QString& server)
        : server_(QStringLiteral("Provider=ODBC;") + server), hold_(server_) {
        connectionString_ = createOwnDatabase(server_, name_);
        // The accounting tables are shared on the server, so they are emptied while the hold is
        // taken.
        execute(QStringLiteral("DELETE FROM DAVOVODEZOVIDA..AGENTES"));
        execute(QStringLiteral("DELETE FROM DAVOVODEZOVIDA..ROLES_AUTORIZADOS"));
    }

    ~SqlServerTestDatabase() override {
        try {
            platform::ado::openSession(server_)->execute(
                QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
        } catch (const platform::Error&) {
            // A session the test left open keeps it; the server is thrown away afterwards.
        }
    }

  private:
    QString server_;
    AccountingHold hold_;
    QString name_;
};

}  // namespace

std::unique_ptr<TestDatabase> TestDatabase::create(Backend backend) {
    data::registerComponent();
    switch (backend) {
        case Backend::SQLite:
            return std::make_unique<SqliteTestDatabase>();
        case Backend::PostgreSQL: {
            const QString server = qEnvironmentVariable("TOLVENAS_TEST_POSTGRES");
            // Null when the variable is unset or empty; `BackendTest` turns that into a skip.
            return server.isEmpty() ? nullptr : std::make_unique<PostgresTestDatabase>(server);
        }
        case Backend::SQLServer: {
            const QString server = qEnvironmentVariable("TOLVENAS_SQLSERVER");
            return server.isEmpty() ? nullptr : std::make_unique<SqlServerTestDatabase>(server);
        }
    }
    return nullptr;
}

void TestDatabase::execute(const QString& statement) const {
    platform::ado::openSession(connectionString_)->execute(statement);
}

QVariant TestDatabase::scalar(const QString& query) const {
    auto session = platform::ado::openSession(connectionString_);
    auto rows = session->query(query);
    // The first column of the first row, or a null QVariant when the query returns no rows.
    return rows->atEnd() ? QVariant() : rows->value(0);
}

const char* backendName(Backend backend) {
    switch (backend) {
        case Backend::SQLite:
            return "SQLite";
        case Backend::PostgreSQL:
            return "PostgreSQL";
        case Backend::SQLServer:
            return "SQLServer";
    }
    return "";
}

int reserveCounter(const QString& connectionString, const QVariant& tiponro, int anio) {
    using namespace platform::ado;
    // The command runs on a connection of its own, opened here and handed over through
    // `setActiveConnection`.
    auto connection = std::make_shared<Connection>();
    connection->setConnectionString(connectionString);
    connection->Open();
    Command command;
    command.setActiveConnection(connection);
    command.CommandType = adCmdStoredProc;
    command.CommandText = QStringLiteral("generarContadorInterno");
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@tiponro"), adInteger, adParamInput, 0, tiponro));
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@anio"), adInteger, adParamInput, 0, anio));
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@ultimonumero"), adInteger, adParamOutput, 0));
    command.Execute();
    // After `Execute`, the output parameter is read back by name and converted to int.
    return command.parameters()(QStringLiteral("@ultimonumero")).value.toInt();
}

void seedWindowData(const TestDatabase& db, const QString& mascara, const QStringList& clientes) {
    db.execute(QStringLiteral("insert into contadortipo (tiponro, descripcion) values (1, 'IVA')"));
    db.execute(QStringLiteral("insert into tablasistema (propiedad, valor) values "
                              "('mascara_interno', '%1')")
                   .arg(mascara));
    QStringList agentes;
    QStringList roles;
    for (int id = 1; id <= clientes.size(); ++id) {
        // With `clientes` {"Uno", "Dos"}, this builds (1, '20-1', 'Uno'), (2, '20-2', 'Dos') and
        // roles (1, 2), (2, 2).
        agentes << QStringLiteral("(%1, '20-%1', '%2')").arg(id).arg(clientes[id - 1]);
        roles << QStringLiteral("(%1, 2)").arg(id);
    }
    db.execute(QStringLiteral("insert into DAVOVODEZOVIDA..AGENTES (generadorid, "
                              "Documento_Numero, NOMBRE) values ") +
               agentes.join(QStringLiteral(", ")));
    db.execute(QStringLiteral("insert into DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) "
                              "values ") +
               roles.join(QStringLiteral(", ")));
}

QString writeParameterFile(const QString& folder, const QString& connectionString) {
    const QString path = QDir(folder).filePath(QStringLiteral("parameters.ini"));
    QFile file(path);
    // A failed open or write throws `std::runtime_error` naming the path.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(
            (QStringLiteral("[INTERNOS]\nConnectionString=") + connectionString + u'\n').toUtf8()) <
            0) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    // Whatever the umask: a file others can write is refused.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}
