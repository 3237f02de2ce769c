#pragma once

#include <QString>
#include <QVariant>

#include <array>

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

// concatText's text of a value, made only for a value that holds neither a text nor a signed
// integer: for those, a view of the value's own text (valid while the value lives) or of the
// integer's digits kept here. For lists read row by row.
class ConcatView {
  public:
    explicit ConcatView(const QVariant& value);
    ConcatView(const ConcatView&) = delete;
    ConcatView& operator=(const ConcatView&) = delete;

    QStringView text() const { return text_; }

  private:
    std::array<char16_t, 20> digits_;  // a 64-bit integer's sign and digits
    QString made_;
    QStringView text_;
};

// True for a Null (or invalid) value.
bool isNull(const QVariant& value);

// `text` without the blanks (space characters) at its start and end; other white space stays.
QString trimBlanks(const QString& text);
QStringView trimBlanks(QStringView text);

}  // namespace platform
