#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform {

// Writes an integer in a numeric pattern. "0" is a digit that always shows (padding with
// zeros, never cutting digits off), "#" a digit that shows only when the number has it,
// any other character is copied where it stands; digits beyond the pattern go in front of
// its first digit place, and a minus sign in front of everything. An empty pattern, or one
// without digit places, writes plain decimal.
QString formatNumber(std::int64_t value, const QString& pattern);

// Today's date as the program shows it: "YY" gives the two-digit year, "MM" the two-digit
// month; any other pattern fails with the run-time's invalid-call error (5).
QString formatDate(const QDate& date, const QString& pattern);

}  // namespace platform
