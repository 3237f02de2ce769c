#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace numbering {

// The counter value for a counter year; runs as steps of the composition.
using FuenteContador = std::function<std::int32_t(std::int32_t anioContador, int& step)>;

// The folder number of `mascara` (steps 30 to 450 of the composition): the counter year, the
// checks that come before a counter value is spent, the value `contador` gives (the reservation
// for "Generar", the stored counter plus one for a preview), the filled mask.
QString componer(const QString& mascara, std::int16_t anio, std::int16_t mes, const QString& tipo,
                 const FuenteContador& contador, int& step);

}  // namespace numbering
