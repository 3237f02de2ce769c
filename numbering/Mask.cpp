/*
 * Builds folder numbers from a mask and checks the mask's number section. counterYear turns a
 * typed year and month into the number the counter is kept under, joining their texts as the
 * mask's year and month placeholders ask. yearsAndMonthsOf runs that mapping backwards by trying
 * candidate years and months. fillMask cuts the first "##numero##|pattern|" down to "##numero##",
 * then fills month, year, type and finally the counter, formatted with the pattern. Positions are
 * kept as 1-based 16-bit values, and any value that does not fit raises an overflow.
 */
#include "numbering/Mask.h"

#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"

#include <limits>

namespace numbering {

namespace {

// Positions and lengths in the mask are 16-bit values.
std::int16_t toPosition(qsizetype value) {
    // The value is refused rather than truncated, so a mask longer than 32767 characters fails
    // instead of yielding wrapped positions.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw platform::runtime::error(platform::runtime::kOverflow);
    }
    return static_cast<std::int16_t>(value);
}

// Position (from 1) of the first `needle` at or after position `from`; 0 when there is none.
std::int16_t findFrom(const QString& text, const QString& needle, std::int16_t from) {
    // indexOf counts from 0 and returns -1 when nothing is found, so adding 1 yields 0 for "not
    // found". In "A-##numero##|" the needle sits at index 2 and is reported as position 3.
    return toPosition(text.indexOf(needle, from - 1) + 1);
}

QString decimal(std::int16_t value) {
    return QString::number(value);
}

}  // namespace

bool isShortYear(double year) {
    return year >= 0 && year <= 99;
}

namespace {

// The text ##aniolargo## stands for: "20" and the year, two digits for a year of this century
// (5 is 2005). The composition refuses other years before it gets here.
QString longYearText(std::int16_t year) {
    // A year outside 0..99 keeps all its digits: 123 gives "20" + "123" = "20123".
    return QStringLiteral("20") +
           (isShortYear(year) ? platform::formatNumber(year, QStringLiteral("00")) : decimal(year));
}

}  // namespace

bool hasNumberSection(const QString& mask) {
    const qsizetype opening = mask.indexOf(kNumeroSection);
    // The closing pipe is searched after the whole "##numero##|", so the section's own pipe never
    // counts as the closing one; a mask holding only "##numero##|" is refused.
    return opening >= 0 && mask.indexOf(QLatin1Char('|'), opening + kNumeroSection.size()) >= 0;
}

bool hasSecondNumberSection(const QString& mask) {
    const qsizetype opening = mask.indexOf(kNumeroSection);
    const qsizetype closing =
        opening < 0 ? -1 : mask.indexOf(QLatin1Char('|'), opening + kNumeroSection.size());
    // The search starts after the closing pipe, so the first section's pattern is not taken for a
    // second section.
    return closing >= 0 && mask.indexOf(kNumeroSection, closing + 1) >= 0;
}

void requireNumberSection(const QString& mask) {
    if (hasNumberSection(mask)) {
        return;
    }
    throw platform::Error(
        kMalformedMask, QStringLiteral("Formato Mascara"),
        QStringLiteral("La mascara para autonumerico no tiene el formato del numero.\r\n\r\n"
                       "El numero se indica con ##numero##|0000| (falta \"##numero##|\" o la "
                       "barra \"|\" que cierra el formato)."));
}

std::int32_t counterYear(const QString& mask, std::int16_t year, std::int16_t month,
                         platform::StepMark step) {
    // Each stage marks its step before running, so a throw is reported with the stage it came
    // from.
    step = 30;
    std::int32_t result = year;
    QString yearText = decimal(year);
    const QString monthText = decimal(month);

    step = 40;
    const bool hasAnioLargo = mask.contains(kAnioLargo);
    const bool hasAnio = mask.contains(kAnio);

    step = 50;
    // With no year placeholder, the year text becomes "0". With only ##mes## and month 3, the
    // texts join to "03", which is read as the number 3.
    if (!hasAnioLargo && !hasAnio) {
        step = 60;
        yearText = decimal(0);
        result = 0;
    }

    step = 80;
    if (hasAnioLargo) {
        step = 90;
        const QString longYear = longYearText(year);
        result = platform::toLong(longYear);
        step = 100;
        if (mask.contains(kMes)) {
            step = 110;
            // The month is not padded here. Year 5, month 3 gives "2005" + "3" = "20053".
            result = platform::toLong(longYear + monthText);
        }
    } else {
        step = 140;
        if (mask.contains(kMes)) {
            step = 150;
            // Under ##anio##, year 1 with month 11 and year 11 with month 1 both join to "111".
            // This is why one counter year can come from two inputs.
            result = platform::toLong(yearText + monthText);
        }
    }
    return result;
}

QList<YearMonth> yearsAndMonthsOf(const QString& mask, std::int32_t wanted) {
    QList<std::int32_t> years;
    if (mask.contains(kAnioLargo)) {
        for (std::int32_t year = 0; year <= 99; ++year) {
            years.append(year);
        }
    } else if (mask.contains(kAnio)) {
        // The year alone, or the year's digits before the month's one or two.
        years = {wanted, wanted / 10, wanted / 100, 0};
    } else {
        years = {0};
    }
    // Without ##mes## only month 1 is tried, the value the window's month takes then.
    const std::int16_t lastMonth = mask.contains(kMes) ? 12 : 1;
    QList<YearMonth> found;
    for (const std::int32_t year : years) {
        // Candidates from a negative or very large wanted value that do not fit 16 bits are
        // skipped before the narrowing cast.
        if (year < 0 || year > std::numeric_limits<std::int16_t>::max()) {
            continue;
        }
        for (std::int16_t month = 1; month <= lastMonth; ++month) {
            const YearMonth candidate{static_cast<std::int16_t>(year), month};
            try {
                if (counterYear(mask, candidate.year, month) == wanted &&
                    !found.contains(candidate)) {
                    found.append(candidate);
                }
            } catch (const platform::Error&) {
                // A year and month whose counter year cannot be formed number nothing.
            }
        }
    }
    return found;
}

QString fillMask(const QString& mask, std::int16_t year, std::int16_t month, const QString& tipo,
                 std::int32_t counter, platform::StepMark step) {
    step = 320;
    QString number = mask;

    step = 330;
    NumberSection section;
    // For "A-##numero##|0000|": P is 3, S is 3 + 11 = 14, and Q is 18, the pipe found from S.
    section.P = findFrom(number, kNumeroSection, 1);

    step = 340;
    section.S = toPosition(section.P + kNumeroSection.size());
    section.Q = findFrom(number, QStringLiteral("|"), section.S);

    step = 350;
    // Keeps the text up to the end of "##numero##" (12 characters in the example) and everything
    // after the closing pipe, leaving "A-##numero##".
    number = mask.left(toPosition(section.P - 1 + kNumero.size())) +
             mask.mid(toPosition(section.Q + 1) - 1);

    step = 360;
    // Each placeholder is filled in turn on the text already filled. The counter goes in last,
    // into the "##numero##" that the cut left.
    number = replacePlaceholder(number, kMes, platform::formatNumber(month, QStringLiteral("00")));

    step = 370;
    // Only one year placeholder is filled: when ##aniolargo## is present, ##anio## is left as it
    // stands.
    if (mask.contains(kAnioLargo)) {
        step = 380;
        number = replacePlaceholder(number, kAnioLargo, longYearText(year));
    } else {
        step = 400;
        number = replacePlaceholder(number, kAnio, decimal(year));
    }

    step = 420;
    number = replacePlaceholder(number, kTipo, tipo);

    step = 430;
    const std::int16_t patternLength = toPosition(section.Q - section.S);
    // When no closing pipe exists, Q is 0 and the length goes negative (0 - 14 in the example),
    // which raises the invalid-call error.
    if (patternLength < 0) {
        throw platform::runtime::error(platform::runtime::kInvalidCall);
    }
    // S - 1 turns the 1-based start into Qt's 0-based index; in the example this takes "0000".
    const QString pattern = mask.mid(section.S - 1, patternLength);

    step = 440;
    number = replacePlaceholder(number, kNumero, platform::formatNumber(counter, pattern));

    step = 450;
    return number;
}

QString replacePlaceholder(const QString& text, const QString& placeholder, const QString& value) {
    QString result = text;
    // The match is case-sensitive, so "##MES##" is left untouched.
    return result.replace(placeholder, value, Qt::CaseSensitive);
}

}  // namespace numbering
