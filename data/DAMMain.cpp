/*
 * Keeps either the parsed parameter file or, without one, the embedded database's connection
 * string. LoadParameters must run first, and each getDataConnectionByEntity call builds a fresh
 * handler on the chosen string.
 */
#include "data/DAMMain.h"

#include "data/EmbeddedDatabase.h"
#include "data/Errors.h"
#include "data/clManejo.h"
#include "platform/core/ActivityLog.h"

#include <QDir>

namespace data {

void DAMMain::LoadParameters() {
    // Both are cleared so a reload never keeps the previous source.
    parameters_.reset();
    defaultConnectionString_.clear();
    if (const auto location = locateParameterFile()) {
        platform::logActivity(QStringLiteral("Archivo de parámetros: ") +
                              QDir::toNativeSeparators(location->path));
        parameters_ = ParameterFile::read(location->path, location->scope);
    } else {
        platform::logActivity(
            QStringLiteral("Sin archivo de parámetros: la base de datos incorporada"));
        defaultConnectionString_ = ensureEmbeddedDatabase();
    }
}

std::shared_ptr<platform::ComObject> DAMMain::getDataConnectionByEntity(const QString& entity) {
    const QString connectionString =
        parameters_ ? parameters_->connectionString(entity) : defaultConnectionString_;
    // The string is also empty before LoadParameters has run, since both sources start empty.
    if (connectionString.isEmpty()) {
        throw componentError(
            QStringLiteral("No hay conexión configurada para la entidad \"%1\".").arg(entity));
    }
    return std::make_shared<clManejo>(connectionString);
}

}  // namespace data
