#include "support/TestDatabase.h"

#include "data/Component.h"
#include "data/Schema.h"
#include "platform/ado/Command.h"
#include "platform/ado/Provider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

class SqliteTestDatabase : public TestDatabase {
  public:
    SqliteTestDatabase() {
        connectionString_ =
            QStringLiteral("Provider=SQLite;Data Source=%1;Attach DAVOVODEZOVIDA=%2")
                .arg(dir_.filePath(QStringLiteral("internos.db")),
                     dir_.filePath(QStringLiteral("contable.db")));
        data::initializeDatabase(connectionString_);
    }

  private:
    QTemporaryDir dir_;
};

// A database of its own on the shared test server, dropped afterwards.
class PostgresTestDatabase : public TestDatabase {
  public:
    explicit PostgresTestDatabase(const QString& server) : server_(server) {
        static int counter = 0;
        name_ =
            QStringLiteral("tolvenas_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        platform::ado::openSession(server_)->execute(QStringLiteral("CREATE DATABASE ") + name_);
        connectionString_ =
            QString(server_).replace(QRegularExpression(QStringLiteral("Database=[^;]*")),
                                     QStringLiteral("Database=") + name_);
        data::initializeDatabase(connectionString_);
    }

    ~PostgresTestDatabase() override {
        platform::ado::openSession(server_)->execute(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    }

  private:
    QString server_;
    QString name_;
};

}  // namespace

std::unique_ptr<TestDatabase> TestDatabase::create(Backend backend) {
    data::registerComponent();
    if (backend == Backend::SQLite) {
        return std::make_unique<SqliteTestDatabase>();
    }
    const QString server = qEnvironmentVariable("TOLVENAS_TEST_POSTGRES");
    if (server.isEmpty()) {
        return nullptr;
    }
    return std::make_unique<PostgresTestDatabase>(server);
}

void TestDatabase::execute(const QString& statement) const {
    platform::ado::openSession(connectionString_)->execute(statement);
}

QVariant TestDatabase::scalar(const QString& query) const {
    auto session = platform::ado::openSession(connectionString_);
    auto rows = session->query(query);
    return rows->atEnd() ? QVariant() : rows->value(0);
}

const char* backendName(Backend backend) {
    return backend == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

int reserveCounter(const QString& connectionString, const QVariant& tiponro, int anio) {
    using namespace platform::ado;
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
