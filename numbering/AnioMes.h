#pragma once

#include <QString>

#include <functional>
#include <optional>

// The year and month as typed in the new-folder window, judged alike for "Generar", for "set"
// and for the counter shown beside the type.
namespace numbering {

// Why a typed year or month cannot number a folder.
enum class RechazoAnioMes {
    AnioNoNumerico,   // the year is no number
    MesFueraDeRango,  // a month typed as a number outside 1 to 12
    AnioNegativo,     // it would put a "-" inside the number or its counter year
    AnioNoCorto,      // under ##aniolargo##, a year that is not its last two digits
};

// True for a month from 1 to 12.
bool isMonth(double month);

// What is refused before the mask matters: a year that is no number, then a month typed as a
// number outside 1 to 12 (a month that is no number is left to its conversion).
std::optional<RechazoAnioMes> rechazoDeLoTecleado(const QString& anio, const QString& mes);

// What a mask refuses a numeric year for: under ##aniolargo## (`pideAnioCorto`, asked only for
// a year outside 0 to 99) a year that is not its last two digits; under any mask a negative
// year, rounded as its conversion rounds it (-0.4 is the year 0).
std::optional<RechazoAnioMes> rechazoDelAnio(const QString& anio,
                                             const std::function<bool()>& pideAnioCorto);

// True while the typed year and month are both numbers from 0 to 32767, so that they name a
// counter year; a half-typed one does not.
bool formanAnioContador(const QString& anio, const QString& mes);

}  // namespace numbering
