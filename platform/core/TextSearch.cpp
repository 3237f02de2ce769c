#include "platform/core/TextSearch.h"

#include <algorithm>

namespace platform {

namespace {

bool isAscii(QStringView text) {
    char16_t any = 0;
    for (const QChar c : text) {
        any |= c.unicode();
    }
    return any < 0x80;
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

namespace {

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// True when the character at `i` of an ASCII text is a separator that its folded form drops:
// one between two digits.
bool droppedAt(const char16_t* text, qsizetype length, qsizetype i) {
    return isDigitSeparator(QChar(text[i])) && i > 0 && isDigit(QChar(text[i - 1])) &&
           i + 1 < length && isDigit(QChar(text[i + 1]));
}

// `folded.contains(word)` for the folded form of an ASCII text, read from the text as it
// stands: letters lowered and separators between digits skipped as they come.
bool asciiContains(QStringView text, QStringView word) {
    const char16_t* t = text.utf16();
    const char16_t* w = word.utf16();
    const qsizetype length = text.size();
    const qsizetype wordLength = word.size();
    for (qsizetype start = 0; start < length; ++start) {
        if (asciiLower(t[start]) != w[0] || droppedAt(t, length, start)) {
            continue;
        }
        qsizetype matched = 1;
        for (qsizetype i = start + 1; matched < wordLength && i < length; ++i) {
            if (droppedAt(t, length, i)) {
                continue;
            }
            if (asciiLower(t[i]) != w[matched]) {
                break;
            }
            ++matched;
        }
        if (matched == wordLength) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TextSearch::setEntries(TextList texts) {
    texts_ = std::move(texts);
    folded_ = TextList();
    foldedIndices_.clear();
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        const QStringView text = texts_.at(i);
        if (!isAscii(text)) {
            foldedIndices_.push_back(i);
            folded_.append(foldForSearch(text));
        }
    }
}

std::vector<qsizetype> TextSearch::matches(const QString& typed) const {
    const QStringList words = searchWords(typed);
    std::vector<qsizetype> found;
    if (words.isEmpty()) {
        return found;
    }
    // A word that is not ASCII once folded is in no ASCII text.
    const bool asciiWords = std::all_of(words.cbegin(), words.cend(),
                                        [](const QString& word) { return isAscii(word); });
    // Room for every text at once: a short word matches most of a long list, and growing the
    // result step by step would copy it again and again.
    found.reserve(static_cast<std::size_t>(texts_.size()));
    std::size_t nextFolded = 0;
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        bool contained = false;
        if (nextFolded < foldedIndices_.size() && foldedIndices_[nextFolded] == i) {
            contained = containsEveryWord(folded_.at(static_cast<qsizetype>(nextFolded)), words);
            ++nextFolded;
        } else if (asciiWords) {
            const QStringView text = texts_.at(i);
            contained = std::all_of(words.cbegin(), words.cend(), [text](const QString& word) {
                return asciiContains(text, word);
            });
        }
        if (contained) {
            found.push_back(i);
        }
    }
    return found;
}

qsizetype TextSearch::indexOf(const QString& text) const {
    return texts_.indexOf(text);
}

}  // namespace platform
