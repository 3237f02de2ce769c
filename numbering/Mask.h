#pragma once

#include "platform/core/Steps.h"

#include <QList>
#include <QString>

#include <cstdint>

// The folder-number mask: literal text with the placeholders below and one number section
// "##numero##|pattern|". Functions that run as steps of the number composition mark the step
// they are at on the caller's counter, when given one, so that a failure is reported with the
// right step (platform::StepMark).
namespace numbering {

inline const QString kAnio = QStringLiteral("##anio##");
inline const QString kAnioLargo = QStringLiteral("##aniolargo##");
inline const QString kMes = QStringLiteral("##mes##");
inline const QString kTipo = QStringLiteral("##tipo##");
inline const QString kNumero = QStringLiteral("##numero##");
inline const QString kNumeroSection = QStringLiteral("##numero##|");

// Error raised for a mask without a number section (no "##numero##|" or no closing "|").
inline constexpr std::int32_t kMalformedMask = 54331;

// Positions of the number section, counted from 1 as 16-bit values (0: not found).
struct NumberSection {
    std::int16_t P = 0;  // first "##numero##|"
    std::int16_t S = 0;  // first position after its pipe
    std::int16_t Q = 0;  // the closing "|", searched from S
};

// True when the mask has "##numero##|" and a closing pipe after it.
bool hasNumberSection(const QString& mask);

// True when a further "##numero##|" follows the number section: the composition cuts out only
// the first section, so the others' pipes and patterns stay in the number.
bool hasSecondNumberSection(const QString& mask);

// Raises kMalformedMask unless the mask has its number section.
void requireNumberSection(const QString& mask);

// True for a year ##aniolargo## can stand for: its last two digits, 0 to 99 (2000 to 2099).
bool isShortYear(double year);

// The counter year under which the counter of this mask, year and month is kept (steps 30
// to 150 of the composition): year and month texts joined as the mask's year and month
// placeholders ask, read as a number; ##aniolargo## stands for 2000 plus the year. Overflow (6)
// when it does not fit 32 bits, type mismatch (13) when a negative part puts a "-" inside the text.
std::int32_t counterYear(const QString& mask, std::int16_t year, std::int16_t month,
                         platform::StepMark step = {});

// A year and month as typed in the window.
struct YearMonth {
    std::int16_t year = 0;
    std::int16_t month = 1;
    bool operator==(const YearMonth&) const = default;
};

// The years and months "Generar" accepts (a year of 0 to 99 under ##aniolargo##, a month of 1
// to 12) whose counter year under `mask` is `wanted`: usually one; two where the year and
// month texts join alike (year 1, month 11 and year 11, month 1); none for a counter year
// "Generar" never forms. Where the mask holds no year or no month, they are 0 and 1.
QList<YearMonth> yearsAndMonthsOf(const QString& mask, std::int32_t wanted);

// The folder number: the mask with its number section cut out and its placeholders filled
// (steps 320 to 450 of the composition). Overflow (6) when a position in the mask goes beyond
// 16 bits; invalid call (5) when the number section has no closing pipe.
QString fillMask(const QString& mask, std::int16_t year, std::int16_t month, const QString& tipo,
                 std::int32_t counter, platform::StepMark step = {});

// Replaces every occurrence of `placeholder`, left to right; inserted text is not searched.
QString replacePlaceholder(const QString& text, const QString& placeholder, const QString& value);

}  // namespace numbering
