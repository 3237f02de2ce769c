/*
 * Judges a typed counter value in three checks, returning either a rejection reason or the
 * whole-number text to store.
 */
#include "numbering/ValorContador.h"

#include "platform/core/Conversions.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace contador {

ValorTecleado valorTecleado(const QString& texto) {
    if (!platform::isNumeric(texto)) {
        return {RechazoValor::NoNumerico, {}};
    }
    // floor cuts toward minus infinity: 3.7 becomes 3, and -0.5 becomes -1, which is refused as
    // negative.
    const double valor = std::floor(platform::toDouble(texto));
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(valor >= double(std::numeric_limits<std::int32_t>::min()) &&
          valor <= double(std::numeric_limits<std::int32_t>::max()))) {
        return {RechazoValor::FueraDeRango, {}};
    }
    if (valor < 0) {
        return {RechazoValor::Negativo, {}};
    }
    // The 'f' format with 0 decimals prints every digit: 2147483647 rather than Qt's default
    // "2.14748e+09".
    return {std::nullopt, QString::number(valor, 'f', 0)};
}

}  // namespace contador
