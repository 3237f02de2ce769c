#pragma once

#include "platform/core/TextList.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// `text` as searches compare it: accents dropped and case folded ("Díaz" gives "diaz").
QString foldForSearch(QStringView text);

// The folded words of what the user typed, without empty ones.
QStringList searchWords(const QString& typed);

// True when `folded` (a text folded by foldForSearch) contains every word of `words`.
bool containsEveryWord(QStringView folded, const QStringList& words);

// A list of texts searched by typed words. A text that is not ASCII is folded once, when the
// list is set; an ASCII text, the usual one, is searched as it stands without regard to case,
// so it costs no copy.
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
    // The folded texts of the entries that are not ASCII, and those entries' indices, ascending.
    TextList folded_;
    std::vector<qsizetype> foldedEntries_;
};

}  // namespace platform
