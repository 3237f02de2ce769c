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
