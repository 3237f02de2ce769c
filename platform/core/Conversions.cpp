#include "platform/core/Conversions.h"

#include "platform/core/Error.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

// Decisions where the run-time's behaviour leaves room:
// - A Boolean is a number: true is -1 and false is 0; as text it is "True" or "False".
// - In a text, group separators may stand anywhere in the integer part after its first digit,
//   so in es_AR (where "." groups) "1.5" reads as 15.
// - A text beyond the range of a double is not numeric, and converting it is an overflow (6);
//   one too small for a double reads as 0.
// - Values of any other type (dates, byte arrays, ...) are neither numbers nor text: 13.
namespace platform {

namespace {

bool isIntegerType(int typeId) {
    switch (typeId) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool isUnsignedType(int typeId) {
    switch (typeId) {
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::ULong:
        case QMetaType::UShort:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool isRealType(int typeId) {
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// A number as written in a text: sign, digits around the decimal point, and exponent.
struct WrittenNumber {
    bool negative = false;
    QByteArray integerDigits;
    QByteArray fractionDigits;
    std::int64_t exponent = 0;
};

// Far beyond any double, yet safe to add text lengths to.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

// Reads a text in the default locale's number format; nothing when the text is not a number.
class NumberReader {
  public:
    explicit NumberReader(const QString& text) : text_(QStringView(text).trimmed()) {}

    std::optional<WrittenNumber> read() {
        WrittenNumber number;
        number.negative = takeSign();
        number.integerDigits = takeDigits();
        while (!number.integerDigits.isEmpty() && take(locale_.groupSeparator())) {
            number.integerDigits += takeDigits();
        }
        if (take(locale_.decimalPoint())) {
            number.fractionDigits = takeDigits();
        }
        if (number.integerDigits.isEmpty() && number.fractionDigits.isEmpty()) {
            return std::nullopt;
        }
        if (take(u"e") || take(u"E")) {
            const bool negativeExponent = takeSign();
            const QByteArray exponentDigits = takeDigits();
            if (exponentDigits.isEmpty()) {
                return std::nullopt;
            }
            for (const char digit : exponentDigits) {
                number.exponent = std::min(number.exponent * 10 + (digit - '0'), kExponentLimit);
            }
            number.exponent = negativeExponent ? -number.exponent : number.exponent;
        }
        if (pos_ != text_.size()) {
            return std::nullopt;
        }
        return number;
    }

  private:
    bool take(QStringView token) {
        if (token.isEmpty() || !text_.sliced(pos_).startsWith(token)) {
            return false;
        }
        pos_ += token.size();
        return true;
    }

    // True for a minus sign.
    bool takeSign() {
        if (take(locale_.negativeSign()) || take(u"-")) {
            return true;
        }
        if (!take(locale_.positiveSign())) {
            take(u"+");
        }
        return false;
    }

    QByteArray takeDigits() {
        QByteArray digits;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
            digits += char(text_[pos_].unicode());
            ++pos_;
        }
        return digits;
    }

    const QLocale locale_;
    const QStringView text_;
    qsizetype pos_ = 0;
};

// Power of ten of the first significant digit.
std::int64_t leadingDigitPower(const WrittenNumber& number) {
    const QByteArray digits = number.integerDigits + number.fractionDigits;
    const auto firstSignificant =
        std::find_if(digits.cbegin(), digits.cend(), [](char digit) { return digit != '0'; });
    return number.integerDigits.size() - 1 - (firstSignificant - digits.cbegin()) + number.exponent;
}

// The value written; infinite beyond the range of a double.
double valueOf(const WrittenNumber& number) {
    const QByteArray plain = number.integerDigits + '.' + number.fractionDigits + 'e' +
                             QByteArray::number(qlonglong(number.exponent));
    double magnitude = 0;
    if (std::from_chars(plain.cbegin(), plain.cend(), magnitude).ec != std::errc()) {
        magnitude = leadingDigitPower(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

// The text's value; nothing when the text is not a number (infinite when it is too large).
std::optional<double> textValue(const QString& text) {
    const std::optional<WrittenNumber> number = NumberReader(text).read();
    if (!number) {
        return std::nullopt;
    }
    return valueOf(*number);
}

double numberFrom(const QVariant& value) {
    if (isNull(value)) {
        throw runtime::error(runtime::kInvalidUseOfNull);
    }
    const int typeId = value.typeId();
    if (typeId == QMetaType::Bool) {
        return value.toBool() ? -1.0 : 0.0;
    }
    if (isRealType(typeId)) {
        return value.toDouble();
    }
    if (isUnsignedType(typeId)) {
        return double(value.toULongLong());
    }
    if (isIntegerType(typeId)) {
        return double(value.toLongLong());
    }
    if (typeId == QMetaType::QString) {
        const std::optional<double> number = textValue(value.toString());
        if (!number) {
            throw runtime::error(runtime::kTypeMismatch);
        }
        if (!std::isfinite(*number)) {
            throw runtime::error(runtime::kOverflow);
        }
        return *number;
    }
    throw runtime::error(runtime::kTypeMismatch);
}

double roundHalfToEven(double value) {
    if (std::abs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return std::round(value);
}

template <typename Integer>
Integer roundedToRange(const QVariant& value) {
    const double rounded = roundHalfToEven(numberFrom(value));
    if (!(rounded >= double(std::numeric_limits<Integer>::min()) &&
          rounded <= double(std::numeric_limits<Integer>::max()))) {
        throw runtime::error(runtime::kOverflow);
    }
    return static_cast<Integer>(rounded);
}

// Shortest text that reads back as the same value: plain digits from 1e-4 up to 1e15,
// otherwise a mantissa and a signed exponent ("1E+20", "1,5E-07").
template <typename Real>
QString realText(Real value) {
    if (value == 0) {
        return QStringLiteral("0");
    }
    const bool plainDigits = std::abs(value) >= Real(1e-4) && std::abs(value) < Real(1e15);
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      plainDigits ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    text.replace(u'e', u'E');
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

}  // namespace

bool isNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

bool isNumeric(const QVariant& value) {
    if (isNull(value)) {
        return false;
    }
    const int typeId = value.typeId();
    if (typeId == QMetaType::QString) {
        const std::optional<double> number = textValue(value.toString());
        return number && std::isfinite(*number);
    }
    return typeId == QMetaType::Bool || isRealType(typeId) || isIntegerType(typeId);
}

double toDouble(const QVariant& value) {
    return numberFrom(value);
}

std::int16_t toInteger(const QVariant& value) {
    return roundedToRange<std::int16_t>(value);
}

std::int32_t toLong(const QVariant& value) {
    return roundedToRange<std::int32_t>(value);
}

QString toText(const QVariant& value) {
    if (isNull(value)) {
        throw runtime::error(runtime::kInvalidUseOfNull);
    }
    const int typeId = value.typeId();
    if (typeId == QMetaType::QString) {
        return value.toString();
    }
    if (typeId == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    if (typeId == QMetaType::Float) {
        return realText(value.toFloat());
    }
    if (typeId == QMetaType::Double) {
        return realText(value.toDouble());
    }
    if (isUnsignedType(typeId)) {
        return QString::number(value.toULongLong());
    }
    if (isIntegerType(typeId)) {
        return QString::number(value.toLongLong());
    }
    throw runtime::error(runtime::kTypeMismatch);
}

QString concatText(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        return value.toString();  // a null text gives the empty text, as Null does
    }
    return isNull(value) ? QString() : toText(value);
}

ConcatView::ConcatView(const QVariant& value) {
    const int typeId = value.typeId();
    if (typeId == QMetaType::QString) {
        text_ = *static_cast<const QString*>(value.constData());
    } else if (isIntegerType(typeId) && !isUnsignedType(typeId) && !isNull(value)) {
        const qlonglong number = value.toLongLong();
        // The magnitude as unsigned, so that the smallest number has one too.
        qulonglong magnitude =
            number < 0 ? 0 - static_cast<qulonglong>(number) : static_cast<qulonglong>(number);
        auto start = digits_.end();
        do {
            *--start = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (number < 0) {
            *--start = u'-';
        }
        text_ = QStringView(start, digits_.end());
    } else {
        made_ = concatText(value);
        text_ = made_;
    }
}

QStringView trimBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ') {
        ++start;
    }
    while (end > start && text[end - 1] == u' ') {
        --end;
    }
    return text.sliced(start, end - start);
}

QString trimBlanks(const QString& text) {
    const QStringView trimmed = trimBlanks(QStringView(text));
    // A text without blanks around is shared, not copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

}  // namespace platform
