#pragma once

#include "platform/core/Steps.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace numbering {

// The longest folder number the databases store (the folder number column).
inline constexpr qsizetype kLargoMaximoNumero = 1000;

// Errors of a composition refused before a counter value is spent.
inline constexpr std::int32_t kAnioLargoNoValido = 54332;
inline constexpr std::int32_t kNumeroNoGuardable = 54333;

// The warning for a year ##aniolargo## cannot stand for.
inline const QString kAnioLargoNoValidoTexto = QStringLiteral(
    "Debe ingresar un año valido: la mascara usa ##aniolargo##, ingrese las dos ultimas cifras "
    "del año (0 a 99)");

// The counter value for a counter year; runs as steps of the composition.
using FuenteContador =
    std::function<std::int32_t(std::int32_t anioContador, platform::StepMark step)>;

// The folder number of `mascara` (steps 30 to 460 of the composition): the counter year, the
// checks that come before a counter value is spent, the value `contador` gives (the reservation
// for "Generar", the stored counter plus one for a preview), the filled mask. Refused before
// the counter: a mask without number section, ##aniolargo## with a year outside 0 to 99, and a
// number the folder column cannot keep or print on one line (kNumeroNoGuardable, naming the type).
QString componer(const QString& mascara, std::int16_t anio, std::int16_t mes, const QString& tipo,
                 const FuenteContador& contador, platform::StepMark step = {});

// How a message names the type `tipo`: in quotes, or "(sin tipo)" when there is none.
QString nombreDelTipo(const QString& tipo);

// Raises kNumeroNoGuardable when `numero` of the type `tipo` is longer than the folder column or
// holds a line break.
void revisarNumero(const QString& numero, const QString& tipo);

// Raises the error "Generar" would raise for `mascara` whatever the type, year and month: no
// number section, a position beyond what a mask may hold, a number longer than the column or
// with a line break.
void revisarMascara(const QString& mascara);

}  // namespace numbering
