/*
 * Builds, but does not throw, the three record-set, command and connection errors; the callers
 * throw them with their own source.
 */
#include "platform/ado/Errors.h"

namespace platform::ado::errors {

Error itemNotFound(const QString& source) {
    return Error(kItemNotFound, source,
                 QStringLiteral("No se encontró el elemento en la colección que corresponde con "
                                "el nombre o el ordinal solicitado."));
}

Error noCurrentRecord(const QString& source) {
    return Error(kNoCurrentRecord, source,
                 QStringLiteral("BOF o EOF es True, o el registro actual se eliminó; la "
                                "operación solicitada requiere un registro actual."));
}

Error objectClosed(const QString& source) {
    return Error(
        kObjectClosed, source,
        QStringLiteral("No se permite realizar esta operación si el objeto está cerrado."));
}

}  // namespace platform::ado::errors
