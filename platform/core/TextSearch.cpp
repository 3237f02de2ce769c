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

// Appends `text` folded to `folded`. An ASCII text, the usual one, is lowered into `scratch`
// (reused from text to text) without a string of its own.
void appendFolded(TextList& folded, QStringView text, QString& scratch) {
    scratch.resize(text.size());
    QChar* out = scratch.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80) {
            folded.append(foldForSearch(text));
            return;
        }
        *out++ = QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    }
    folded.append(scratch);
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
    QString scratch;
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        appendFolded(folded_, texts_.at(i), scratch);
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
