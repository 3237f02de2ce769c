#include "numbering/Composicion.h"

#include "numbering/Mask.h"

namespace numbering {

QString componer(const QString& mascara, std::int16_t anio, std::int16_t mes, const QString& tipo,
                 const FuenteContador& contador, int& step) {
    const std::int32_t anioContador = counterYear(mascara, anio, mes, step);
    // A mask without its number section is refused before a counter value is spent.
    step = 170;
    requireNumberSection(mascara);
    // Every failure the filling can have comes before a counter value is spent.
    fillMask(mascara, anio, mes, tipo, 0, step);
    const std::int32_t valor = contador(anioContador, step);
    return fillMask(mascara, anio, mes, tipo, valor, step);
}

}  // namespace numbering
