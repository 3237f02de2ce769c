#pragma once

#include "platform/ado/Provider.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace data {

// The database name the program's statements give the accounting tables.
inline const QString kAccountingDatabase = QStringLiteral("DAVOVODEZOVIDA");

// One database engine the program reaches: adding one is a row in engines(), a provider
// file, a schema script and a line in the tests' backend list.
struct Engine {
    // The name "Provider=" gives in a connection string (any case).
    QString name;
    // The Qt SQL driver and the settings a connection to the folder database takes from the
    // connection string.
    QString driver;
    void (*setUp)(QSqlDatabase& database, const platform::ado::ConnectionString& connection);
    std::shared_ptr<platform::ado::Provider> (*provider)();
    // Creates what must exist before the first connection; nullptr when nothing must.
    void (*create)(const platform::ado::ConnectionString& connection);
    // The folder database's schema and how a script is cut into what one call sends.
    QString schemaScript;
    QStringList (*batches)(const QString& script);
    // The accounting tables, for an accounting database that is new and empty (no script: the
    // office's own is never touched), and the query counting the tables it has.
    QString accountingScript;
    QString accountingTablesQuery;
    // True when the accounting database is there only where the connection attaches it.
    bool accountingAttached;
    // Counts the counter procedures generarContadorInterno (0 when missing).
    QString procedureQuery;
};

const std::vector<Engine>& engines();
// The engine the connection string's provider names; nullptr for none.
const Engine* findEngine(const platform::ado::ConnectionString& connection);

// A Qt SQL connection called `name` to the folder database, set up as `engine`'s sessions set
// theirs up (no attached databases) and not yet opened.
QSqlDatabase addConnection(const QString& name, const Engine& engine,
                           const platform::ado::ConnectionString& connection);

}  // namespace data
