#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// Conversions as the program expects them from its run-time: texts are read in the
// user's locale (QLocale(), which follows the system unless a default is set), a fraction
// rounds to the nearest integer with halves to even, and failures raise platform::Error:
// 13 for a non-number, 6 for a value out of range, 94 for Null where a value is needed.
namespace platform {

// True for a number or a text that reads as a number in the user's locale: blanks around,
// a sign, the locale's grouping and decimal separators, an exponent. Null and "" are not.
bool isNumeric(const QVariant& value);

double toDouble(const QVariant& value);         // 13, 94
std::int16_t toInteger(const QVariant& value);  // 16-bit; 13, 6, 94
std::int32_t toLong(const QVariant& value);     // 32-bit; 13, 6, 94

// A value as text: integers in plain decimal, fractions with the locale's separator; 94 for Null.
QString toText(const QVariant& value);

// A value appended to text: as toText, but Null adds nothing.
QString concatText(const QVariant& value);

// True for a Null (or invalid) value.
bool isNull(const QVariant& value);

// `text` without the blanks (space characters) at its start and end; other white space stays.
QString trimBlanks(const QString& text);

}  // namespace platform
