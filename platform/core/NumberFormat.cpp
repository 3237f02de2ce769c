/*
 * Writes an integer into a digit pattern, or a date as a two-digit year or month. formatNumber
 * reads the pattern from its right end and fills digit places with the number's digits, one each.
 * The leftmost digit place takes every digit still left over.
 */
#include "platform/core/NumberFormat.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform {

namespace {

bool isDigitPlace(QChar c) {
    return c == u'0' || c == u'#';
}

}  // namespace

QString formatNumber(std::int64_t value, const QString& pattern) {
    const qsizetype firstDigitPlace =
        std::find_if(pattern.cbegin(), pattern.cend(), isDigitPlace) - pattern.cbegin();
    if (firstDigitPlace == pattern.size()) {
        return QString::number(value);
    }
    // The magnitude is taken in unsigned arithmetic so that the most negative value also works:
    // INT64_MIN gives 0 − 2^63, which wraps to 2^63.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    // Zero has no significant digits: "#" shows nothing for it, "0" shows a zero.
    const QString digits = magnitude == 0 ? QString() : QString::number(magnitude);

    // Fill the digit places from the right; the first one takes every digit left over.
    QString text;
    qsizetype digitsLeft = digits.size();
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern[i];
        if (!isDigitPlace(c)) {
            text.prepend(c);
        } else if (digitsLeft > 0) {
            // Example: 1234 in "#,##0" fills '0' with 4 and the two '#' with 3 and 2, copies ','
            // where it stands, and the first '#' takes the remaining "1", giving "1,234".
            const qsizetype taken = i == firstDigitPlace ? digitsLeft : 1;
            digitsLeft -= taken;
            text.prepend(QStringView(digits).sliced(digitsLeft, taken));
        } else if (c == u'0') {
            text.prepend(u'0');
        }
    }
    return value < 0 ? u'-' + text : text;
}

QString formatDate(const QDate& date, const QString& pattern) {
    if (pattern == u"YY") {
        // The year is taken modulo 100 and zero-padded to two digits.
        return QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'));
    }
    if (pattern == u"MM") {
        return QStringLiteral("%1").arg(date.month(), 2, 10, QChar(u'0'));
    }
    throw runtime::error(runtime::kInvalidCall);
}

}  // namespace platform
