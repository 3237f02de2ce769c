#include "platform/core/Conversions.h"
#include "platform/core/Error.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace {

using platform::Error;

class ConversionsTest : public ::testing::Test {
  protected:
    void TearDown() override { QLocale::setDefault(savedLocale_); }

    // Changes the process-wide default locale, which the conversions read, so each row sets its
    // own before converting.
    static void useLocale(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }

  private:
    // Default-constructed, so it holds the default locale in force when the test began; TearDown
    // puts it back.
    QLocale savedLocale_;
};

// What a conversion gives: a value, or the number of the error it raises.
struct Outcome {
    // An error of 0 means the conversion must return value; any other number means it must throw
    // with that number.
    double value = 0;
    std::int32_t error = 0;
};

Outcome gives(double value) {
    return {value, 0};
}

Outcome fails(std::int32_t error) {
    return {0, error};
}

constexpr std::int32_t kMismatch = platform::runtime::kTypeMismatch;
constexpr std::int32_t kOverflow = platform::runtime::kOverflow;
constexpr std::int32_t kNull = platform::runtime::kInvalidUseOfNull;

// Runs convert once. A returned value passes only when no error was expected and it equals the
// expected value exactly. A thrown Error must carry the expected number and, when that is nonzero,
// the matching description. Any other exception escapes and fails the test.
template <typename Convert>
void expectOutcome(const char* what, Convert convert, const Outcome& expected) {
    static const std::map<std::int32_t, QString> descriptions = {
        {kMismatch, QStringLiteral("No coinciden los tipos")},
        {kOverflow, QStringLiteral("Desbordamiento")},
        {kNull, QStringLiteral("Uso no válido de Null")},
    };
    SCOPED_TRACE(what);
    try {
        const double value = convert();
        EXPECT_EQ(expected.error, 0) << "gave " << value;
        EXPECT_EQ(value, expected.value);
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), expected.error);
        if (expected.error != 0) {
            EXPECT_EQ(e.description(), descriptions.at(expected.error));
        }
    }
}

// One input under one locale, checked with isNumeric and the three numeric conversions. toInteger
// has the narrower range.
struct NumberCase {
    const char* locale;
    QVariant input;
    bool numeric;
    Outcome asDouble;
    Outcome asInteger;
    Outcome asLong;
};

TEST_F(ConversionsTest, ReadsNumbersInTheUserLocale) {
    const double inf = std::numeric_limits<double>::infinity();
    // In es_AR "12,7" is 12.7 and rounds to 13, and "1.5" is 15 because the dot groups digits.
    // "1.234.567" fits toLong but overflows toInteger, whose rows accept 32767.4 and -32768.5 and
    // reject 32767.5 and -32768.6. Non-numbers raise a type mismatch and Null raises invalid use
    // of Null. true converts to -1.
    const NumberCase cases[] = {
        // es_AR: "." groups, "," is the decimal separator.
        {"es_AR", QStringLiteral("1234"), true, gives(1234), gives(1234), gives(1234)},
        {"es_AR", QStringLiteral("  -12\t"), true, gives(-12), gives(-12), gives(-12)},
        {"es_AR", QStringLiteral("+7"), true, gives(7), gives(7), gives(7)},
        {"es_AR", QStringLiteral("12,7"), true, gives(12.7), gives(13), gives(13)},
        {"es_AR", QStringLiteral(",5"), true, gives(0.5), gives(0), gives(0)},
        {"es_AR", QStringLiteral("5,"), true, gives(5), gives(5), gives(5)},
        {"es_AR", QStringLiteral("1.234.567"), true, gives(1234567), fails(kOverflow),
         gives(1234567)},
        {"es_AR", QStringLiteral("1.5"), true, gives(15), gives(15), gives(15)},
        {"es_AR", QStringLiteral("1,5E2"), true, gives(150), gives(150), gives(150)},
        {"es_AR", QStringLiteral("25e-1"), true, gives(2.5), gives(2), gives(2)},
        // Halves go to the even neighbour, before the range is checked.
        {"es_AR", QStringLiteral("3,5"), true, gives(3.5), gives(4), gives(4)},
        {"es_AR", QStringLiteral("-2,5"), true, gives(-2.5), gives(-2), gives(-2)},
        {"es_AR", QStringLiteral("32767,4"), true, gives(32767.4), gives(32767), gives(32767)},
        {"es_AR", QStringLiteral("32767,5"), true, gives(32767.5), fails(kOverflow), gives(32768)},
        {"es_AR", QStringLiteral("-32768,5"), true, gives(-32768.5), gives(-32768), gives(-32768)},
        {"es_AR", QStringLiteral("-32768,6"), true, gives(-32768.6), fails(kOverflow),
         gives(-32769)},
        {"es_AR", QStringLiteral("2147483647,5"), true, gives(2147483647.5), fails(kOverflow),
         fails(kOverflow)},
        {"es_AR", QStringLiteral("-2.147.483.648"), true, gives(-2147483648.0), fails(kOverflow),
         gives(-2147483648.0)},
        // Not numbers.
        {"es_AR", QStringLiteral(""), false, fails(kMismatch), fails(kMismatch), fails(kMismatch)},
        {"es_AR", QStringLiteral("   "), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"es_AR", QStringLiteral("12abc"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"es_AR", QStringLiteral(".5"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"es_AR", QStringLiteral("1,2,3"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"es_AR", QStringLiteral("1e"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"es_AR", QStringLiteral("- 1"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"es_AR", QStringLiteral("inf"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        // Beyond a double: not numeric, and an overflow; too small reads as 0.
        {"es_AR", QStringLiteral("1e400"), false, fails(kOverflow), fails(kOverflow),
         fails(kOverflow)},
        {"es_AR", QStringLiteral("-1e400"), false, fails(kOverflow), fails(kOverflow),
         fails(kOverflow)},
        {"es_AR", QStringLiteral("1e-400"), true, gives(0), gives(0), gives(0)},
        // en_US: the separators swap roles.
        {"en_US", QStringLiteral("1,234"), true, gives(1234), gives(1234), gives(1234)},
        {"en_US", QStringLiteral("1.5"), true, gives(1.5), gives(2), gives(2)},
        {"en_US", QStringLiteral("1,5E2"), true, gives(1500), gives(1500), gives(1500)},
        {"en_US", QStringLiteral("12,7"), true, gives(127), gives(127), gives(127)},
        {"en_US", QStringLiteral("1.234,5"), false, fails(kMismatch), fails(kMismatch),
         fails(kMismatch)},
        {"de_DE", QStringLiteral("1.234,5"), true, gives(1234.5), gives(1234), gives(1234)},
        // Values that are numbers already.
        {"es_AR", 40000, true, gives(40000), fails(kOverflow), gives(40000)},
        {"es_AR", 2.5, true, gives(2.5), gives(2), gives(2)},
        {"es_AR", qlonglong(3000000000), true, gives(3e9), fails(kOverflow), fails(kOverflow)},
        {"es_AR", inf, true, gives(inf), fails(kOverflow), fails(kOverflow)},
        {"es_AR", true, true, gives(-1), gives(-1), gives(-1)},
        {"es_AR", false, true, gives(0), gives(0), gives(0)},
        {"es_AR", QDate(2026, 3, 1), false, fails(kMismatch), fails(kMismatch), fails(kMismatch)},
        // Null, as an empty value and as a database Null of a type.
        {"es_AR", QVariant(), false, fails(kNull), fails(kNull), fails(kNull)},
        {"es_AR", QVariant(QMetaType::fromType<QString>()), false, fails(kNull), fails(kNull),
         fails(kNull)},
    };
    // The same text reads differently per locale, e.g. "1,5E2" is 150 in es_AR but 1500 in en_US.
    // Integer results are widened to double so one check serves all three.
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.input.toString().toStdString());
        useLocale(c.locale);
        EXPECT_EQ(platform::isNumeric(c.input), c.numeric);
        expectOutcome(
            "toDouble", [&] { return platform::toDouble(c.input); }, c.asDouble);
        expectOutcome(
            "toInteger", [&] { return double(platform::toInteger(c.input)); }, c.asInteger);
        expectOutcome(
            "toLong", [&] { return double(platform::toLong(c.input)); }, c.asLong);
    }
}

// One value and its expected text in a locale. With no text, concatText and ConcatView must give
// an empty string and toText must throw.
struct TextCase {
    const char* locale;
    QVariant input;
    std::optional<QString> text;  // nothing: Null, error 94
};

TEST_F(ConversionsTest, WritesValuesAsText) {
    // Rows show the locale's decimal separator, exponent form for very large or small magnitudes
    // ("1E+20", "-1,5E-07"), -0 written as "0", 0.1f as "0,1", true as "True", and 64-bit limits
    // written in full.
    const TextCase cases[] = {
        {"es_AR", 12.7, QStringLiteral("12,7")},
        {"en_US", 12.7, QStringLiteral("12.7")},
        {"es_AR", 1234567.0, QStringLiteral("1234567")},
        {"es_AR", -0.0, QStringLiteral("0")},
        {"es_AR", 1e20, QStringLiteral("1E+20")},
        {"es_AR", -1.5e-7, QStringLiteral("-1,5E-07")},
        {"es_AR", 0.0001, QStringLiteral("0,0001")},
        {"es_AR", 0.1f, QStringLiteral("0,1")},
        {"es_AR", -1234567, QStringLiteral("-1234567")},
        {"es_AR", qlonglong(-9000000000), QStringLiteral("-9000000000")},
        {"es_AR", 0, QStringLiteral("0")},
        {"es_AR", std::numeric_limits<qlonglong>::min(), QStringLiteral("-9223372036854775808")},
        {"es_AR", std::numeric_limits<qlonglong>::max(), QStringLiteral("9223372036854775807")},
        {"es_AR", std::numeric_limits<qulonglong>::max(), QStringLiteral("18446744073709551615")},
        {"es_AR", QVariant::fromValue<short>(-7), QStringLiteral("-7")},
        {"es_AR", QStringLiteral(" as is "), QStringLiteral(" as is ")},
        {"es_AR", true, QStringLiteral("True")},
        {"es_AR", QVariant(), std::nullopt},
        {"es_AR", QVariant(QMetaType::fromType<int>()), std::nullopt},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.input.toString().toStdString());
        useLocale(c.locale);
        // Both an empty QVariant and a typed one with no value, such as the int row, count as
        // Null.
        EXPECT_EQ(platform::isNull(c.input), !c.text.has_value());
        EXPECT_EQ(platform::concatText(c.input), c.text.value_or(QString()));
        // The same text without one made for it, as lists read it.
        EXPECT_EQ(platform::ConcatView(c.input).text(), c.text.value_or(QString()));
        if (c.text) {
            EXPECT_EQ(platform::toText(c.input), *c.text);
        } else {
            // Returning normally records a failure; a throw must be Error kNull with its
            // description.
            try {
                platform::toText(c.input);
                ADD_FAILURE() << "toText of Null did not fail";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), kNull);
                EXPECT_EQ(e.description(), QStringLiteral("Uso no válido de Null"));
            }
        }
    }
}

// Equality is exact, so toText must write enough digits for values like 0.1 + 0.2 and the double
// just above 1.0, which need more digits than a short decimal gives.
TEST_F(ConversionsTest, TextOfADoubleReadsBackAsTheSameDouble) {
    for (const char* locale : {"es_AR", "en_US"}) {
        useLocale(locale);
        for (const double value : {12.7, 0.1 + 0.2, -123456.789, 1e20, 1.5e-7, 999999999999999.5,
                                   std::nextafter(1.0, 2.0)}) {
            const QString text = platform::toText(value);
            SCOPED_TRACE(testing::Message() << locale << " " << text.toStdString());
            EXPECT_TRUE(platform::isNumeric(text));
            EXPECT_EQ(platform::toDouble(text), value);
        }
    }
}

}  // namespace
