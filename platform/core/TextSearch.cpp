#include "platform/core/TextSearch.h"

#include <algorithm>

namespace platform {

namespace {

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isMark(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

}  // namespace

QString foldForSearch(const QString& text) {
    if (isAscii(text)) {
        return text.toLower();
    }
    QString withoutMarks = text.normalized(QString::NormalizationForm_D);
    withoutMarks.removeIf(isMark);
    return withoutMarks.toCaseFolded();
}

QStringList searchWords(const QString& typed) {
    return foldForSearch(typed).simplified().split(u' ', Qt::SkipEmptyParts);
}

bool containsEveryWord(const QString& folded, const QStringList& words) {
    return std::all_of(words.cbegin(), words.cend(),
                       [&folded](const QString& word) { return folded.contains(word); });
}

void TextSearch::setEntries(const QStringList& texts) {
    texts_.assign(texts.cbegin(), texts.cend());
    folded_.clear();
    folded_.reserve(texts_.size());
    for (const QString& text : texts_) {
        folded_.push_back(foldForSearch(text));
    }
}

std::vector<qsizetype> TextSearch::matches(const QString& typed) const {
    const QStringList words = searchWords(typed);
    std::vector<qsizetype> found;
    if (words.isEmpty()) {
        return found;
    }
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        if (containsEveryWord(folded_[i], words)) {
            found.push_back(static_cast<qsizetype>(i));
        }
    }
    return found;
}

qsizetype TextSearch::indexOf(const QString& text) const {
    const auto found = std::find(texts_.cbegin(), texts_.cend(), text);
    return found == texts_.cend() ? -1 : static_cast<qsizetype>(found - texts_.cbegin());
}

}  // namespace platform
