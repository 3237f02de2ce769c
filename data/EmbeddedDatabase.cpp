/*
 * Builds the SQLite connection string for two database files in the user's writable data folder,
 * the second attached under the accounting name, and runs the schema set-up when either file is
 * missing.
 */
#include "data/EmbeddedDatabase.h"

#include "data/Schema.h"

#include <QFile>
#include <QStandardPaths>

namespace data {

namespace {
QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tolvenas");
}
}  // namespace

QString embeddedConnectionString() {
    return QStringLiteral(
               "Provider=SQLite;Data Source=%1/internos.db;Attach DAVOVODEZOVIDA=%1/contable.db")
        .arg(folder());
}

QString ensureEmbeddedDatabase() {
    const QString connectionString = embeddedConnectionString();
    // Both files must exist; if only one is missing, initializeDatabase still runs.
    if (!QFile::exists(folder() + QStringLiteral("/internos.db")) ||
        !QFile::exists(folder() + QStringLiteral("/contable.db"))) {
        initializeDatabase(connectionString);
    }
    return connectionString;
}

}  // namespace data
