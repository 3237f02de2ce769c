#include "platform/core/TextSearch.h"

#include <algorithm>

namespace platform {

namespace {

bool isAscii(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isMark(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// What may stand between the digit groups of a number: "20-12345678-3", "20.123.456",
// "20 123 456", "1/2".
bool isDigitSeparator(QChar c) {
    return c == u'-' || c == u'.' || c == u'/' || c == u' ';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Drops from `text`, in place, every separator for which `drop(before, after)` holds; `before`
// and `after` are the neighbouring characters, a null QChar at either end.
template <typename Drop>
void dropSeparators(QString& text, Drop drop) {
    QChar* data = text.data();
    const qsizetype length = text.size();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = data[i];
        if (isDigitSeparator(c) &&
            drop(kept > 0 ? data[kept - 1] : QChar(), i + 1 < length ? data[i + 1] : QChar())) {
            continue;
        }
        data[kept++] = c;
    }
    text.truncate(kept);
}

QString foldCaseAndAccents(QStringView text) {
    if (isAscii(text)) {
        return text.toString().toLower();
    }
    QString withoutMarks = text.toString().normalized(QString::NormalizationForm_D);
    withoutMarks.removeIf(isMark);
    return withoutMarks.toCaseFolded();
}

}  // namespace

QString foldForSearch(QStringView text) {
    QString folded = foldCaseAndAccents(text);
    // "20-12345678-3" is kept as "20123456783": a number is found however its groups are
    // written or typed.
    dropSeparators(folded,
                   [](QChar before, QChar after) { return isDigit(before) && isDigit(after); });
    return folded;
}

QStringList searchWords(const QString& typed) {
    QStringList words = foldCaseAndAccents(typed).simplified().split(u' ', Qt::SkipEmptyParts);
    // Within a word, a separator next to a digit goes when its other side is a digit or the
    // word's end: "20-123" and "20-" look for "20123" and "20", as the texts keep them, while
    // "acme-3" keeps its hyphen.
    for (QString& word : words) {
        dropSeparators(word, [](QChar before, QChar after) {
            const auto digitOrEnd = [](QChar c) { return c.isNull() || isDigit(c); };
            return digitOrEnd(before) && digitOrEnd(after) && (isDigit(before) || isDigit(after));
        });
    }
    return words;
}

bool containsEveryWord(QStringView folded, const QStringList& words) {
    return std::all_of(words.cbegin(), words.cend(),
                       [&folded](const QString& word) { return folded.contains(word); });
}

void TextSearch::setEntries(TextList texts) {
    texts_ = std::move(texts);
    folded_ = TextList();
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        folded_.append(foldForSearch(texts_.at(i)));
    }
}

std::vector<qsizetype> TextSearch::matches(const QString& typed) const {
    const QStringList words = searchWords(typed);
    std::vector<qsizetype> found;
    if (words.isEmpty()) {
        return found;
    }
    for (qsizetype i = 0; i < folded_.size(); ++i) {
        if (containsEveryWord(folded_.at(i), words)) {
            found.push_back(i);
        }
    }
    return found;
}

qsizetype TextSearch::indexOf(const QString& text) const {
    return texts_.indexOf(text);
}

}  // namespace platform
