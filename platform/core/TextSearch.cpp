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

char16_t lowerAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}

// Whether the ASCII `text` contains the folded `word` once lowered: its folded form is the text
// in lower case. A word that is not ASCII is in no ASCII text.
bool containsLowered(QStringView text, QStringView word) {
    const qsizetype last = text.size() - word.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype k = 0;
        while (k < word.size() && lowerAscii(text[start + k].unicode()) == word[k].unicode()) {
            ++k;
        }
        if (k == word.size()) {
            return true;
        }
    }
    return false;
}

bool containsEveryWordLowered(QStringView ascii, const QStringList& words) {
    return std::all_of(words.cbegin(), words.cend(),
                       [&ascii](const QString& word) { return containsLowered(ascii, word); });
}

}  // namespace

QString foldForSearch(QStringView text) {
    if (isAscii(text)) {
        return text.toString().toLower();
    }
    QString withoutMarks = text.toString().normalized(QString::NormalizationForm_D);
    withoutMarks.removeIf(isMark);
    return withoutMarks.toCaseFolded();
}

QStringList searchWords(const QString& typed) {
    return foldForSearch(typed).simplified().split(u' ', Qt::SkipEmptyParts);
}

bool containsEveryWord(QStringView folded, const QStringList& words) {
    return std::all_of(words.cbegin(), words.cend(),
                       [&folded](const QString& word) { return folded.contains(word); });
}

void TextSearch::setEntries(TextList texts) {
    texts_ = std::move(texts);
    folded_ = TextList();
    foldedEntries_.clear();
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        const QStringView text = texts_.at(i);
        if (!isAscii(text)) {
            folded_.append(foldForSearch(text));
            foldedEntries_.push_back(i);
        }
    }
}

std::vector<qsizetype> TextSearch::matches(const QString& typed) const {
    const QStringList words = searchWords(typed);
    std::vector<qsizetype> found;
    if (words.isEmpty()) {
        return found;
    }
    // The folded entries come in list order: one walk through both.
    std::size_t folded = 0;
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        bool contained = false;
        if (folded < foldedEntries_.size() && foldedEntries_[folded] == i) {
            contained = containsEveryWord(folded_.at(static_cast<qsizetype>(folded)), words);
            ++folded;
        } else {
            contained = containsEveryWordLowered(texts_.at(i), words);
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
