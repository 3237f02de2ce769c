#pragma once

#include "platform/core/TextList.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// `text` as searches compare it: accents dropped, case folded and the separators between
// digits dropped ("Díaz - 20-123" gives "diaz - 20123").
QString foldForSearch(QStringView text);

// The folded words of what the user typed, without empty ones; a separator at the edge of a
// number in a word goes too ("20-" looks for "20").
QStringList searchWords(const QString& typed);

// True when `folded` (a text folded by foldForSearch) contains every word of `words`.
bool containsEveryWord(QStringView folded, const QStringList& words);

// A list of texts searched by typed words. An ASCII text is compared as it stands, folded as
// the comparison goes; any other is folded once, when the list is set.
class TextSearch {
  public:
    void setEntries(TextList texts);

    qsizetype size() const { return texts_.size(); }
    QStringView text(qsizetype index) const { return texts_.at(index); }

    // The indices of the texts that contain every typed word without regard to case or accents,
    // in list order; none when nothing but blanks was typed.
    std::vector<qsizetype> matches(const QString& typed) const;

    // The index of the first text that is exactly `text`; -1 when there is none.
    qsizetype indexOf(const QString& text) const;

  private:
    TextList texts_;
    // The folded forms of the texts that are not ASCII, and the indices of those texts.
    TextList folded_;
    std::vector<qsizetype> foldedIndices_;
};

}  // namespace platform
