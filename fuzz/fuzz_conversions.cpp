// Locale number conversions over arbitrary text (the whole input, as UTF-8), read in es_AR
// and in en_US.

#include "fuzz/Check.h"
#include "platform/core/Conversions.h"

#include <QLocale>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using platform::runtime::kOverflow;
using platform::runtime::kTypeMismatch;

// What the conversions make of one text in one locale.
struct Reading {
    bool numeric = false;
    fuzz::Outcome<double> number;
    fuzz::Outcome<std::int32_t> longValue;
    fuzz::Outcome<std::int16_t> integerValue;

    // Two readings are equal only when every value and every error number match; this is used for
    // texts without separators.
    bool operator==(const Reading& other) const {
        return numeric == other.numeric && number.value == other.number.value &&
               number.error == other.number.error && longValue.value == other.longValue.value &&
               longValue.error == other.longValue.error &&
               integerValue.value == other.integerValue.value &&
               integerValue.error == other.integerValue.error;
    }
};

// The only error numbers any conversion may raise.
bool isConversionError(std::int32_t number) {
    return number == kOverflow || number == kTypeMismatch;
}

// `rounded` is `value` rounded to the nearest integer, a half to the even neighbour.
bool isRoundedHalfToEven(double value, double rounded) {
    // For example, 2.5 to 2 gives distance 0.5 and 2 is even, so true; 2.5 to 3 is false; 2.4 to 2
    // is true.
    const double distance = std::abs(rounded - value);
    return distance < 0.5 || (distance == 0.5 && std::fmod(rounded, 2.0) == 0.0);
}

// `value` rounds to an integer beyond [low, high].
bool roundsBeyond(double value, double low, double high) {
    // Half-way limits count as beyond. For 16 bits the upper limit is 32767.5, which rounds half
    // to even to 32768; a toInteger that fails on 32767.4 breaks the check.
    return value >= high + 0.5 || value <= low - 0.5;
}

Reading read(const QVariant& text) {
    Reading reading;
    reading.numeric = platform::isNumeric(text);
    // Each conversion runs in its own attempt, so one that raises does not keep the others from
    // being read.
    reading.number = fuzz::attempt([&] { return platform::toDouble(text); });
    reading.longValue = fuzz::attempt([&] { return platform::toLong(text); });
    reading.integerValue = fuzz::attempt([&] { return platform::toInteger(text); });

    fuzz::check(reading.numeric == reading.number.succeeded(),
                "isNumeric holds exactly when toDouble succeeds");
    fuzz::check(reading.number.succeeded() || isConversionError(reading.number.error),
                "toDouble raises only overflow or type mismatch");
    fuzz::check(reading.longValue.succeeded() || isConversionError(reading.longValue.error),
                "toLong raises only overflow or type mismatch");
    fuzz::check(reading.integerValue.succeeded() || isConversionError(reading.integerValue.error),
                "toInteger raises only overflow or type mismatch");
    if (!reading.number.succeeded()) {
        fuzz::check(reading.longValue.error == reading.number.error &&
                        reading.integerValue.error == reading.number.error,
                    "toLong and toInteger fail as toDouble does");
        return reading;
    }

    const double value = *reading.number.value;
    if (reading.longValue.succeeded()) {
        // For example, 2.5 must give 2 and 3.5 must give 4.
        fuzz::check(isRoundedHalfToEven(value, *reading.longValue.value),
                    "toLong rounds half to even");
    } else {
        fuzz::check(roundsBeyond(value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()),
                    "toLong overflows only beyond 32 bits");
    }
    if (reading.integerValue.succeeded()) {
        // Compared as 32-bit values, so toInteger must return exactly what toLong did.
        fuzz::check(reading.longValue.value == *reading.integerValue.value,
                    "toInteger agrees with toLong");
    } else {
        fuzz::check(roundsBeyond(value, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()),
                    "toInteger overflows only beyond 16 bits");
    }

    // The text must give back the identical double, not just a close one, since readBack.value is
    // compared with ==.
    const auto written = fuzz::attempt([&] { return platform::toText(value); });
    fuzz::check(written.succeeded(), "a double is written as text");
    const auto readBack = fuzz::attempt([&] { return platform::toDouble(*written.value); });
    fuzz::check(readBack.value == value, "a double written as text reads back the same");
    return reading;
}

Reading readIn(const QLocale& locale, const QVariant& text) {
    // Sets the process-wide default locale, which stays in place after return; the second readIn
    // replaces what the first one set.
    QLocale::setDefault(locale);
    const auto written = fuzz::attempt([&] { return platform::toText(text); });
    // A failing toText leaves no value, which also breaks this check.
    fuzz::check(written.value == text.toString(), "toText keeps a text as it is");
    return read(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so both locales are built once for all inputs of the run.
    static const QLocale spanishArgentina(QLocale::Spanish, QLocale::Argentina);
    static const QLocale englishUnitedStates(QLocale::English, QLocale::UnitedStates);

    // The whole input is decoded, zero bytes included, since the size is passed.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QVariant value(text);
    const Reading spanish = readIn(spanishArgentina, value);
    const Reading english = readIn(englishUnitedStates, value);

    // Signs and the exponent are the same in both locales; only "," and "." differ.
    if (!text.contains(u',') && !text.contains(u'.')) {
        fuzz::check(spanish == english, "a text without separators reads the same in both");
    }
    // libFuzzer expects 0 from every run.
    return 0;
}
