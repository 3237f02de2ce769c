#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <vector>

namespace platform {

// Many short texts kept end to end in one buffer, with where each one ends: a list of 100,000
// names costs the names and an offset each, and is built and freed in a few allocations rather
// than one per text. Copies share the buffer until one of them changes.
class TextList {
  public:
    TextList() = default;
    TextList(std::initializer_list<QStringView> texts);
    explicit TextList(const QStringList& texts);

    qsizetype size() const { return static_cast<qsizetype>(ends_.size()); }
    bool isEmpty() const { return ends_.empty(); }
    // The text at `index` (0 ≤ index < size()), valid until the list changes. Inline: searches
    // call it for every text of long lists.
    QStringView at(qsizetype index) const {
        const qsizetype begin = beginOf(index);
        return {buffer_.constData() + begin, ends_[static_cast<std::size_t>(index)] - begin};
    }
    // The index of the first text equal to `text`; -1 when there is none.
    qsizetype indexOf(QStringView text) const;
    QStringList toStringList() const;

    // Appends one text made of `parts`, one after the other.
    void append(std::initializer_list<QStringView> parts);
    void append(QStringView text) { append({text}); }

    // Edits in the middle copy the texts after the edit.
    void insertEmpty(qsizetype index, qsizetype count);
    void remove(qsizetype index, qsizetype count);
    void replace(qsizetype index, QStringView text);

  private:
    qsizetype beginOf(qsizetype index) const {
        return index == 0 ? 0 : ends_[static_cast<std::size_t>(index - 1)];
    }

    QString buffer_;
    std::vector<qsizetype> ends_;
};

}  // namespace platform
