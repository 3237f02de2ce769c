#pragma once

#include "numbering/AnioMes.h"

#include <QString>

// How the new-folder window words the year and month checks of numbering/AnioMes.h, which
// "Generar" and "set" make alike.
namespace nuevoInterno {

// The warning shown for `rechazo`.
QString aviso(numbering::RechazoAnioMes rechazo);

}  // namespace nuevoInterno
