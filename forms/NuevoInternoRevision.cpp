#include "forms/NuevoInternoRevision.h"

#include "forms/NuevoInternoTextos.h"
#include "forms/basTolvenas.h"
#include "numbering/Composicion.h"
#include "numbering/MascaraInterno.h"
#include "platform/core/Conversions.h"

#include <cmath>

namespace nuevoInterno {

bool mesFueraDeRango(const QString& texto) {
    if (!platform::isNumeric(texto)) {
        return false;
    }
    const double mes = platform::toDouble(texto);
    return mes < 1 || mes > 12;
}

std::optional<QString> rechazoDelAnio(const QString& texto) {
    const double anio = platform::toDouble(texto);
    if (anio >= 0 && anio <= 99) {
        return std::nullopt;
    }
    if (mascara::pideAnioCorto(basTolvenas::manejo)) {
        return numbering::kAnioLargoNoValidoTexto;
    }
    // Rounded as the year's conversion rounds it: -0.4 is the year 0.
    if (std::nearbyint(anio) < 0) {
        return kAnioNoValido;
    }
    return std::nullopt;
}

}  // namespace nuevoInterno
