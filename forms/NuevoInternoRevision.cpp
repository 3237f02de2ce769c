/*
 * Turns each year-and-month rejection into the warning text the new-folder window shows.
 */
#include "forms/NuevoInternoRevision.h"

#include "forms/NuevoInternoTextos.h"
#include "numbering/Composicion.h"

namespace nuevoInterno {

QString aviso(numbering::RechazoAnioMes rechazo) {
    switch (rechazo) {
        case numbering::RechazoAnioMes::MesFueraDeRango:
            return kMesNoValido;
        case numbering::RechazoAnioMes::AnioNoCorto:
            return numbering::kAnioLargoNoValidoTexto;
        case numbering::RechazoAnioMes::AnioNoNumerico:
        // A non-numeric year and a negative year both fall through to the general invalid-year
        // text.
        case numbering::RechazoAnioMes::AnioNegativo:
            break;
    }
    return kAnioNoValido;
}

}  // namespace nuevoInterno
