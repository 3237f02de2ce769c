/*
 * Checks the mask functions against tables of worked cases. requireNumberSection must accept a
 * mask before counterYear and fillMask use it, and those two share one step variable that the
 * tests compare after each call. ComposesNumberAndCounterYear pairs each mask, year, month, type
 * text and counter with the counter year and the number expected. The failure tests go through
 * failureOf to read the error number and the step reached. The last tests pin the section check,
 * the single left-to-right pass of replacePlaceholder, and yearsAndMonthsOf, which goes back from
 * a counter year to the years and months that form it.
 */
#include "numbering/Mask.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace {

using numbering::counterYear;
using numbering::fillMask;
using numbering::requireNumberSection;

// One row of the table: counterYear is what counterYear must return for mask, year and month, and
// number is the text fillMask must build once tipo and counter are added.
struct Composition {
    const char* mask;
    std::int16_t year;
    std::int16_t month;
    const char* tipo;
    std::int32_t counter;
    std::int32_t counterYear;
    const char* number;
};

// Worked cases: "##anio####mes##" with year 14 and month 3 gives the counter year 143, the year's
// digits followed by the month without its zero, while the number shows the month as 03.
// "##numero##|00000|" with counter 123456 keeps all six digits, so the pattern pads but never
// cuts. Only the first ##numero##|...| is the section: in "##numero##|00|-##numero##|000|" both
// placeholders get 07 and the second "|000|" stays as text. A mask with neither year nor month has
// counter year 0.
const Composition kCompositions[] = {
    {"##tipo##-##aniolargo##-##numero##|0000|", 14, 3, "IVA", 15, 2014, "IVA-2014-0015"},
    {"##anio####mes##/##numero##|000|", 14, 3, "IVA", 7, 143, "1403/007"},
    {"##numero##|00000|/##anio##", 14, 3, "IVA", 123456, 14, "123456/14"},
    {"F##numero##||", 14, 3, "IVA", 42, 0, "F42"},
    {"##numero##|00|-##numero##|000|", 14, 3, "IVA", 7, 0, "07-07|000|"},
    {"##tipo##-##aniolargo##.##mes##-##numero##|0000|", 14, 3, "IVA", 15, 20143,
     "IVA-2014.03-0015"},

    // The month enters the counter year without its leading zero.
    {"##mes##-##numero##|000|", 14, 3, "", 7, 3, "03-007"},
    {"##anio####mes##/##numero##|000|", 14, 11, "", 7, 1411, "1411/007"},
    {"##anio##.##mes##/##numero##|0|", 1, 11, "", 5, 111, "1.11/5"},
    {"##anio##.##mes##/##numero##|0|", 11, 1, "", 5, 111, "11.01/5"},

    // Long year with month fits the counter year from October to December too.
    {"##aniolargo####mes##-##numero##|000|", 14, 10, "", 7, 201410, "201410-007"},
    {"##aniolargo####mes##-##numero##|000|", 99, 12, "", 7, 209912, "209912-007"},
    {"##aniolargo####mes##-##numero##|000|", 32767, 12, "", 7, 203276712, "203276712-007"},

    // Years are used as typed.
    {"##aniolargo##-##numero##|0000|", 2014, 3, "", 15, 202014, "202014-0015"},
    {"##anio####mes##/##numero##|000|", 2014, 3, "", 7, 20143, "201403/007"},
    {"##anio####mes##/##numero##|000|", 2014, 10, "", 7, 201410, "201410/007"},
    {"##anio##/##numero##|000|", 2014, 3, "", 7, 2014, "2014/007"},
    {"##aniolargo####mes##-##numero##|000|", 2014, 12, "", 7, 20201412, "20201412-007"},
    {"##aniolargo##-##numero##|0|", 5, 3, "", 7, 2005, "2005-7"},
    {"##aniolargo####mes##-##numero##|0|", 0, 3, "", 7, 20003, "200003-7"},
    {"##anio##-##numero##|0|", 5, 3, "", 7, 5, "5-7"},

    // Literal text: ##anio## beside ##aniolargo##, placeholders in another letter case.
    {"##aniolargo##/##anio##-##numero##|00|", 14, 3, "", 7, 2014, "2014/##anio##-07"},
    {"##ANIO##-##Mes##-##numero##||", 14, 3, "", 7, 0, "##ANIO##-##Mes##-7"},
    {"A|B-##numero##|00|", 14, 3, "", 7, 0, "A|B-07"},

    // Type text is inserted after month and year, before the counter.
    {"##tipo##-##numero##|0|", 14, 3, "", 7, 0, "-7"},
    {"##tipo##/##numero##|000|", 14, 3, "A##numero##B", 7, 0, "A007B/007"},
    {"##tipo##/##mes##/##numero##|000|", 14, 3, "A##mes####anio##", 7, 3,
     "A##mes####anio##/03/007"},

    // Every ##numero## receives the counter, the one before the section too.
    {"##numero##-##numero##|000|", 14, 3, "", 7, 0, "007-007"},
};

// counterYear and fillMask run on the same step variable, and the step after fillMask is expected
// to be 450 for every row, whatever counterYear left in it.
TEST(Mask, ComposesNumberAndCounterYear) {
    for (const Composition& c : kCompositions) {
        const QString mask = QString::fromUtf8(c.mask);
        SCOPED_TRACE(testing::Message() << c.mask << " year " << c.year << " month " << c.month);
        int step = 0;
        EXPECT_NO_THROW(requireNumberSection(mask));
        EXPECT_EQ(counterYear(mask, c.year, c.month, step), c.counterYear);
        EXPECT_EQ(fillMask(mask, c.year, c.month, QString::fromUtf8(c.tipo), c.counter, step),
                  QString::fromUtf8(c.number));
        EXPECT_EQ(step, 450);
    }
}

// The error a call raises, with the step the call had reached.
struct Failure {
    std::int32_t number;
    int step;
};

// Starts the call with a step of 0 and returns the error number with the step as it stood when
// platform::Error was thrown. A call that returns normally gives nullopt, and any other exception
// passes through.
std::optional<Failure> failureOf(const std::function<void(int&)>& call) {
    int step = 0;
    try {
        call(step);
    } catch (const platform::Error& e) {
        return Failure{e.number(), step};
    }
    return std::nullopt;
}

// A negative year is refused only where ##aniolargo## reads it, a negative month wherever ##mes##
// is present, and year and month of 32767 overflow. The step depends on the mask: the same
// negative month fails at 110 after ##aniolargo## but at 150 after ##anio## or alone.
TEST(Mask, CounterYearFailsAtItsStep) {
    struct Case {
        const char* mask;
        std::int16_t year;
        std::int16_t month;
        std::int32_t error;
        int step;
    };
    const Case cases[] = {
        {"##aniolargo##-##numero##|0|", -5, 3, platform::runtime::kTypeMismatch, 90},
        {"##aniolargo####mes##-##numero##|0|", 14, -3, platform::runtime::kTypeMismatch, 110},
        {"##aniolargo####mes##-##numero##|0|", 32767, 32767, platform::runtime::kOverflow, 110},
        {"##anio####mes##-##numero##|0|", 32767, 32767, platform::runtime::kOverflow, 150},
        {"##anio####mes##-##numero##|0|", 14, -3, platform::runtime::kTypeMismatch, 150},
        {"##mes##-##numero##|0|", 14, -3, platform::runtime::kTypeMismatch, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " year " << c.year << " month " << c.month);
        const auto failure = failureOf(
            [&](int& step) { counterYear(QString::fromUtf8(c.mask), c.year, c.month, step); });
        // ASSERT ends this case before failure-> is read when the call did not throw.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->number, c.error);
        EXPECT_EQ(failure->step, c.step);
    }
}

// A missing closing pipe or a missing section fails at 430 with kInvalidCall. A section placed
// beyond the 16-bit range fails at 330, and a closing pipe beyond or on its last position fails at
// 340 or 350, all three with kOverflow.
TEST(Mask, FillFailsAtItsStep) {
    struct Case {
        const char* what;
        QString mask;
        std::int32_t error;
        int step;
    };
    const QString section = numbering::kNumeroSection;
    const Case cases[] = {
        {"no closing pipe", QStringLiteral("##numero##|0000"), platform::runtime::kInvalidCall,
         430},
        {"no section", QStringLiteral("##anio##-##numero##"), platform::runtime::kInvalidCall, 430},
        {"section beyond 16 bits", QString(32767, u'x') + section + QStringLiteral("0|"),
         platform::runtime::kOverflow, 330},
        {"closing pipe beyond 16 bits", section + QString(32756, u'0') + QStringLiteral("|"),
         platform::runtime::kOverflow, 340},
        {"closing pipe last 16-bit position", section + QString(32755, u'0') + QStringLiteral("|"),
         platform::runtime::kOverflow, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto failure = failureOf([&](int& step) { fillMask(c.mask, 14, 3, {}, 7, step); });
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->number, c.error);
        EXPECT_EQ(failure->step, c.step);
    }
}

// Each rejected mask lacks ##numero##| with a closing pipe after it. The failing forms are a pipe
// only before the placeholder, a missing second pipe, another letter case, or an empty mask. All
// fail with kMalformedMask, source "Formato Mascara" and a description naming the section.
TEST(Mask, RequireNumberSectionRejectsMasksWithoutIt) {
    for (const char* mask : {"##anio##-0000", "##numero##-0000", "##numero##|0000",
                             "|0000|##numero##|", "##NUMERO##|00|", ""}) {
        SCOPED_TRACE(mask);
        try {
            requireNumberSection(QString::fromUtf8(mask));
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), numbering::kMalformedMask);
            EXPECT_EQ(e.source(), QStringLiteral("Formato Mascara"));
            EXPECT_TRUE(e.description().contains(QStringLiteral("##numero##|")));
        }
    }
}

// An empty pattern between the pipes is enough, and pipes elsewhere in the mask, before the
// section or after it, do not disturb it.
TEST(Mask, RequireNumberSectionAcceptsEmptyPatternAndPipesAround) {
    for (const char* mask : {"F##numero##||", "A|B##numero##|0|", "##numero##|0|/##anio##|"}) {
        SCOPED_TRACE(mask);
        EXPECT_NO_THROW(requireNumberSection(QString::fromUtf8(mask)));
    }
}

// Replacement runs once from left to right and resumes after each inserted value. So the inserted
// "x##mes##" stays as text, and in "##mes##mes##" the trailing "mes##" is no match once the first
// placeholder is used.
TEST(Mask, ReplacePlaceholderDoesNotSearchInsertedText) {
    using numbering::kMes;
    using numbering::replacePlaceholder;
    EXPECT_EQ(replacePlaceholder(QStringLiteral("a##mes##"), kMes, QStringLiteral("x##mes##")),
              QStringLiteral("ax##mes##"));
    EXPECT_EQ(replacePlaceholder(QStringLiteral("##mes##mes##"), kMes, QStringLiteral("1")),
              QStringLiteral("1mes##"));
}

}  // namespace

namespace {

// The years and months whose counter year is a given one, as "Generar" forms it.
TEST(YearsAndMonths, AreTheOnesWhoseCounterYearIsGiven) {
    using numbering::YearMonth;
    // With "##anio####mes##", 111 is formed both by year 11 month 1 and by year 1 month 11, so
    // both pairs come back. A mask without ##mes## returns month 1, and one without a year returns
    // year 0. With ##aniolargo##, 202026 would need the year 2026, which that placeholder refuses,
    // so nothing is found.
    const struct {
        const char* mask;
        std::int32_t counterYear;
        QList<YearMonth> found;
    } cases[] = {
        {"##tipo##-##aniolargo##-##numero##|0000|", 2026, {{26, 1}}},
        {"##aniolargo##.##mes##-##numero##|0000|", 20263, {{26, 3}}},
        {"##aniolargo##.##mes##-##numero##|0000|", 202611, {{26, 11}}},
        {"##anio##-##numero##|0000|", 2026, {{2026, 1}}},
        {"##anio####mes##-##numero##|0000|", 263, {{26, 3}}},
        {"##anio####mes##-##numero##|0000|", 111, {{11, 1}, {1, 11}}},
        {"##mes##-##numero##|0000|", 7, {{0, 7}}},
        {"F##numero##||", 0, {{0, 1}}},
        // Never formed: a year ##aniolargo## refuses, a month beyond 12.
        {"##aniolargo##-##numero##|0000|", 202026, {}},
        {"##mes##-##numero##|0000|", 13, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.counterYear));
        EXPECT_EQ(numbering::yearsAndMonthsOf(QString::fromUtf8(c.mask), c.counterYear), c.found);
    }
}

}  // namespace
