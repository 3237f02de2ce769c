/*
 * Finds the INTERNOS connection the same way the program does. A located parameter file supplies
 * the connection string and the count of its lines; without a file, the embedded connection string
 * is used. The provider is then read from whichever string results.
 */
#include "tools/ConfiguredDatabase.h"

#include "data/EmbeddedDatabase.h"
#include "data/Errors.h"
#include "data/ParameterFile.h"
#include "platform/ado/Provider.h"

#include <QDir>

namespace tools {

ConfiguredDatabase ConfiguredDatabase::locate() {
    ConfiguredDatabase database;
    if (const auto location = data::locateParameterFile()) {
        database.parameterFile = location->path;
        const auto parameters = data::ParameterFile::read(location->path, location->scope);
        database.connectionString = parameters.connectionString(QStringLiteral("INTERNOS"));
        database.connectionStringLines =
            parameters.connectionStringLines(QStringLiteral("INTERNOS"));
        // A parameter file that exists but names no INTERNOS connection raises an error instead of
        // falling back to the embedded default.
        if (database.connectionString.isEmpty()) {
            throw data::componentError(
                QStringLiteral("No hay conexión configurada para la entidad \"INTERNOS\" en %1.")
                    .arg(QDir::toNativeSeparators(location->path)));
        }
    } else {
        // parameterFile stays empty here, so origin() reports the embedded default.
        database.connectionString = data::embeddedConnectionString();
    }
    database.provider = platform::ado::ConnectionString(database.connectionString)
                            .value(QStringLiteral("Provider"));
    return database;
}

QString ConfiguredDatabase::origin() const {
    return parameterFile.isEmpty() ? QStringLiteral("none, the embedded default")
                                   : QDir::toNativeSeparators(parameterFile);
}

}  // namespace tools
