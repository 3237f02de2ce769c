/*
 * Checks formatNumber, which writes a 64-bit integer through a pattern, and formatDate, which
 * accepts only two patterns. "0" places pad with zeros, while "#" places add no padding and write
 * nothing for zero. Other pattern characters stay in place, e.g. 7 with "A-000" gives "A-007".
 * Extra digits spill to the left rather than being cut, so 123456 with "00-00" gives "1234-56". A
 * minus sign goes before the whole result.
 */
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct PatternCase {
    std::int64_t value;
    const char* pattern;
    const char* text;
};

// A pattern without 0 or # such as "abc" gives the bare number, and the smallest int64 is written
// in full.
TEST(NumberFormatTest, WritesIntegersInPatterns) {
    const PatternCase cases[] = {
        {7, "00000", "00007"},
        {42, "000000", "000042"},
        {1234567, "000000", "1234567"},
        {123456, "0000", "123456"},
        {-5, "000000", "-000005"},
        {0, "000", "000"},
        {42, "", "42"},
        {-42, "", "-42"},
        {42, "abc", "42"},
        {7, "#", "7"},
        {0, "#", ""},
        {0, "#0", "0"},
        {1234, "#", "1234"},
        {5, "##00", "05"},
        {7, "A-000", "A-007"},
        {-7, "A-000", "-A-007"},
        {123456, "00-00", "1234-56"},
        {5, "00-00", "00-05"},
        {12, "[000]", "[012]"},
        {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854775808"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.pattern << "\"");
        EXPECT_EQ(platform::formatNumber(c.value, QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.text));
    }
}

TEST(NumberFormatTest, WritesTwoDigitYearAndMonth) {
    EXPECT_EQ(platform::formatDate(QDate(2026, 3, 9), QStringLiteral("YY")), QStringLiteral("26"));
    EXPECT_EQ(platform::formatDate(QDate(2005, 12, 1), QStringLiteral("YY")), QStringLiteral("05"));
    EXPECT_EQ(platform::formatDate(QDate(2000, 1, 1), QStringLiteral("YY")), QStringLiteral("00"));
    EXPECT_EQ(platform::formatDate(QDate(2026, 3, 9), QStringLiteral("MM")), QStringLiteral("03"));
    EXPECT_EQ(platform::formatDate(QDate(2026, 12, 9), QStringLiteral("MM")), QStringLiteral("12"));
}

// Matching is case-sensitive: "yy" is refused just like "YYYY", "DD" and the empty pattern, each
// with invalid call.
TEST(NumberFormatTest, OtherDatePatternsAreAnInvalidCall) {
    for (const char* pattern : {"", "YYYY", "yy", "DD"}) {
        SCOPED_TRACE(pattern);
        try {
            platform::formatDate(QDate(2026, 3, 9), QString::fromUtf8(pattern));
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::runtime::kInvalidCall);
        }
    }
}

}  // namespace
