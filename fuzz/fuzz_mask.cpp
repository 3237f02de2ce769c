// Mask composition over arbitrary masks, years, months, type texts and counters.
//
// Input: the type text (up to a backslash and one more byte, "\\" standing for a backslash),
// then the mask; the last bytes, read backwards, give the year and the month (16 bits each),
// the counter (32 bits), a marker byte and, when the marker is 0xFF, the length of a padding
// of "x" put in front of the mask to bring its positions near the 16-bit limit.

#include "fuzz/Check.h"
#include "numbering/Mask.h"
#include "platform/core/NumberFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint8_t kPaddingMarker = 0xFF;
constexpr int kPaddingMin = 32700;
constexpr int kPaddingMax = 32800;

// An accepted mask cut at its number section, from the first "##numero##|" and the first pipe
// after it.
struct Section {
    QString before;
    QString pattern;
    QString after;
};

Section sectionOf(const QString& mask) {
    const qsizetype opening = mask.indexOf(numbering::kNumeroSection);
    const qsizetype patternStart = opening + numbering::kNumeroSection.size();
    const qsizetype closing = mask.indexOf(u'|', patternStart);
    return {mask.left(opening), mask.mid(patternStart, closing - patternStart),
            mask.mid(closing + 1)};
}

bool isDigitPlaces(const QString& pattern) {
    return std::all_of(pattern.cbegin(), pattern.cend(),
                       [](QChar c) { return c == u'0' || c == u'#'; });
}

void checkCounterYear(const QString& mask, std::int16_t year, std::int16_t month) {
    const auto outcome = fuzz::attempt([&] { return numbering::counterYear(mask, year, month); });
    const bool hasAnioLargo = mask.contains(numbering::kAnioLargo);
    const bool hasAnio = mask.contains(numbering::kAnio);
    const bool hasMes = mask.contains(numbering::kMes);

    // A "-" inside the joined text: after "20", or in front of the month.
    const bool minusInside = (hasAnioLargo && year < 0) || (hasMes && month < 0);
    fuzz::check(outcome.succeeded() || outcome.error == platform::runtime::kOverflow ||
                    outcome.error == platform::runtime::kTypeMismatch,
                "counterYear raises only overflow or type mismatch");
    fuzz::check((outcome.error == platform::runtime::kTypeMismatch) == minusInside,
                "counterYear raises type mismatch exactly for a minus inside the text");
    if (!outcome.succeeded()) {
        return;
    }
    if (!hasAnioLargo && !hasAnio && !hasMes) {
        fuzz::check(*outcome.value == 0, "without year and month placeholders the year is 0");
    }
    if (hasAnio && !hasAnioLargo && !hasMes) {
        fuzz::check(*outcome.value == year, "with ##anio## alone the year is kept");
    }
}

// The counter written in a pattern made only of digit places reads back as the counter.
void checkCounterText(std::int32_t counter, const QString& pattern) {
    if (pattern.isEmpty() || !isDigitPlaces(pattern)) {
        return;
    }
    const QString written = platform::formatNumber(counter, pattern);
    const qsizetype zeros = pattern.count(u'0');
    fuzz::check(written.size() >= zeros, "every 0 of the pattern shows");
    if (written.isEmpty()) {
        fuzz::check(counter == 0 && zeros == 0, "only a zero in # places writes nothing");
        return;
    }
    bool ok = false;
    fuzz::check(written.toLongLong(&ok) == counter && ok, "the written counter reads back");
}

void checkFillMask(const QString& mask, std::int16_t year, std::int16_t month, const QString& tipo,
                   std::int32_t counter) {
    const bool accepted =
        fuzz::attempt([&] { return (numbering::requireNumberSection(mask), true); }).succeeded();
    const auto outcome =
        fuzz::attempt([&] { return numbering::fillMask(mask, year, month, tipo, counter); });

    fuzz::check(outcome.succeeded() || outcome.error == platform::runtime::kOverflow ||
                    outcome.error == platform::runtime::kInvalidCall,
                "fillMask raises only overflow or invalid call");
    if (!accepted) {
        return;
    }
    // Every position of a mask shorter than the 16-bit limit fits.
    fuzz::check(outcome.succeeded() || mask.size() >= std::numeric_limits<std::int16_t>::max(),
                "fillMask fills every accepted mask that fits 16-bit positions");
    const Section section = sectionOf(mask);
    checkCounterText(counter, section.pattern);
    if (!outcome.succeeded()) {
        return;
    }
    // With no "#" around the section, no placeholder but its "##numero##" is left to fill.
    if (!section.before.contains(u'#') && !section.after.contains(u'#')) {
        fuzz::check(
            *outcome.value ==
                section.before + platform::formatNumber(counter, section.pattern) + section.after,
            "the number section is cut out and receives the counter");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto year = provider.ConsumeIntegral<std::int16_t>();
    const auto month = provider.ConsumeIntegral<std::int16_t>();
    const auto counter = provider.ConsumeIntegral<std::int32_t>();
    const int padding = provider.ConsumeIntegral<std::uint8_t>() == kPaddingMarker
                            ? provider.ConsumeIntegralInRange(kPaddingMin, kPaddingMax)
                            : 0;
    const QString tipo = QString::fromStdString(provider.ConsumeRandomLengthString());
    const QString mask =
        QString(padding, u'x') + QString::fromStdString(provider.ConsumeRemainingBytesAsString());

    checkCounterYear(mask, year, month);
    checkFillMask(mask, year, month, tipo, counter);
    return 0;
}
