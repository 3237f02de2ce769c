#pragma once

#include <QString>

#include <optional>

// The year and month checks that "Generar" makes before it spends a counter value; "set" makes
// the same ones, so that it never stores a counter "Generar" cannot use.
namespace nuevoInterno {

// A month typed as a number outside 1 to 12; text that is no number is left to the conversion.
bool mesFueraDeRango(const QString& texto);

// The warning for a numeric year text the stored mask cannot number: under ##aniolargo## a
// year that is not its last two digits; under any mask a negative year, which would put a "-"
// inside the number or its counter year. None when the year is fine.
std::optional<QString> rechazoDelAnio(const QString& texto);

}  // namespace nuevoInterno
