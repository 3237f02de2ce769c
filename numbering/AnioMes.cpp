/*
 * Judges a typed year and month in three ways: what is refused before any mask matters, what a
 * mask refuses for a numeric year, and whether both texts can name a counter year. rechazoDelAnio
 * takes the mask question as a callback, so the mask is consulted only for a year isShortYear
 * rejects.
 */
#include "numbering/AnioMes.h"

#include "numbering/Mask.h"
#include "platform/core/Conversions.h"

#include <cmath>
#include <limits>

namespace numbering {

bool isMonth(double month) {
    return month >= 1 && month <= 12;
}

std::optional<RechazoAnioMes> rechazoDeLoTecleado(const QString& anio, const QString& mes) {
    if (!platform::isNumeric(anio)) {
        return RechazoAnioMes::AnioNoNumerico;
    }
    // A month that is no number passes this check: "13" is refused, "ab" is not.
    if (platform::isNumeric(mes) && !isMonth(platform::toDouble(mes))) {
        return RechazoAnioMes::MesFueraDeRango;
    }
    return std::nullopt;
}

std::optional<RechazoAnioMes> rechazoDelAnio(const QString& anio,
                                             const std::function<bool()>& pideAnioCorto) {
    const double valor = platform::toDouble(anio);
    if (isShortYear(valor)) {
        return std::nullopt;
    }
    if (pideAnioCorto()) {
        return RechazoAnioMes::AnioNoCorto;
    }
    if (std::nearbyint(valor) < 0) {
        return RechazoAnioMes::AnioNegativo;
    }
    return std::nullopt;
}

bool formanAnioContador(const QString& anio, const QString& mes) {
    const auto cabe = [](const QString& texto) {
        if (!platform::isNumeric(texto)) {
            return false;
        }
        const double valor = platform::toDouble(texto);
        // The bound is 32767, the std::int16_t maximum, so both values fit the 16-bit year and
        // month the composition takes.
        return valor >= 0 && valor <= std::numeric_limits<std::int16_t>::max();
    };
    return cabe(anio) && cabe(mes);
}

}  // namespace numbering
