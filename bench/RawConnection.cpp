/*
 * Opens a uniquely named Qt SQL connection for a connection string, choosing the engine from it,
 * and removes that connection on destruction. The constructor throws if no engine matches or the
 * open fails.
 */
#include "RawConnection.h"

#include "data/Engines.h"
#include "platform/ado/Provider.h"

#include <QSqlError>

#include <stdexcept>

namespace bench {

namespace {
QString newConnectionName() {
    static int counter = 0;
    // Each call gives a new name, such as bench-raw-1 and then bench-raw-2, so connections that
    // exist at the same time never share a Qt connection name.
    return QStringLiteral("bench-raw-%1").arg(++counter);
}
}  // namespace

RawConnection::RawConnection(const QString& connectionString) : name_(newConnectionName()) {
    const platform::ado::ConnectionString connection(connectionString);
    const data::Engine* engine = data::findEngine(connection);
    if (!engine) {
        throw std::runtime_error("no engine for " +
                                 connection.value(QStringLiteral("Provider")).toStdString());
    }
    database_ = data::addConnection(name_, *engine, connection);
    if (!database_.open()) {
        throw std::runtime_error(database_.lastError().text().toStdString());
    }
}

RawConnection::~RawConnection() {
    database_.close();
    // Drops this handle before removeDatabase, so the named connection is no longer held when Qt
    // removes it.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

}  // namespace bench
