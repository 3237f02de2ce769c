#include "RawConnection.h"

#include "data/SqliteProvider.h"
#include "platform/ado/Provider.h"

#include <QSqlError>

#include <stdexcept>

namespace bench {

namespace {
QString newConnectionName() {
    static int counter = 0;
    return QStringLiteral("bench-raw-%1").arg(++counter);
}
}  // namespace

RawConnection::RawConnection(const QString& connectionString) : name_(newConnectionName()) {
    const platform::ado::ConnectionString connection(connectionString);
    const QString provider = connection.value(QStringLiteral("Provider"));
    sqlite_ = provider.compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) == 0;
    if (sqlite_) {
        database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database_.setDatabaseName(connection.value(QStringLiteral("Data Source")));
        database_.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(data::kSqliteBusyTimeoutMs));
    } else if (provider.compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0) {
        database_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        database_.setHostName(connection.value(QStringLiteral("Host")));
        if (connection.contains(QStringLiteral("Port"))) {
            database_.setPort(connection.value(QStringLiteral("Port")).toInt());
        }
        database_.setDatabaseName(connection.value(QStringLiteral("Database")));
        database_.setUserName(connection.value(QStringLiteral("User Id")));
        database_.setPassword(connection.value(QStringLiteral("Password")));
    } else {
        throw std::runtime_error("no raw connection for provider " + provider.toStdString());
    }
    if (!database_.open()) {
        throw std::runtime_error(database_.lastError().text().toStdString());
    }
}

RawConnection::~RawConnection() {
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

}  // namespace bench
