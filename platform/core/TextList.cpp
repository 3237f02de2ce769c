/*
 * Stores every text end to end in buffer_, and keeps in ends_ the buffer offset where each text
 * ends. A text begins where the one before it ends, or at 0 for the first text. Every edit keeps
 * ends_ non-decreasing and its last value equal to buffer_.size().
 */
#include "platform/core/TextList.h"

#include <algorithm>

namespace platform {

TextList::TextList(std::initializer_list<QStringView> texts) {
    for (const QStringView text : texts) {
        append(text);
    }
}

TextList::TextList(const QStringList& texts) {
    ends_.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        append(text);
    }
}

qsizetype TextList::indexOf(QStringView text) const {
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i) == text) {
            return i;
        }
    }
    return -1;
}

QStringList TextList::toStringList() const {
    QStringList texts;
    texts.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        texts << at(i).toString();
    }
    return texts;
}

void TextList::append(std::initializer_list<QStringView> parts) {
    qsizetype length = 0;
    for (const QStringView part : parts) {
        length += part.size();
    }
    // One growth for all the parts (resize grows the capacity geometrically), then the copies.
    const qsizetype start = buffer_.size();
    buffer_.resize(start + length);
    QChar* out = buffer_.data() + start;
    for (const QStringView part : parts) {
        out = std::copy(part.begin(), part.end(), out);
    }
    ends_.push_back(buffer_.size());
}

void TextList::insertEmpty(qsizetype index, qsizetype count) {
    const qsizetype at = beginOf(index);
    // The count new ends all equal the start of the text at index, so each new text is empty and
    // the buffer is left unchanged.
    ends_.insert(ends_.begin() + index, static_cast<std::size_t>(count), at);
}

void TextList::remove(qsizetype index, qsizetype count) {
    const qsizetype begin = beginOf(index);
    // Example: for "ab","c","def", ends_ is [2,3,6]. remove(0,2) cuts the 3 characters "abc" and
    // leaves ends_ as [6−3] = [3].
    const qsizetype removed = beginOf(index + count) - begin;
    buffer_.remove(begin, removed);
    const auto first = ends_.begin() + index;
    ends_.erase(first, first + count);
    std::for_each(ends_.begin() + index, ends_.end(),
                  [removed](qsizetype& end) { end -= removed; });
}

void TextList::replace(qsizetype index, QStringView text) {
    const qsizetype begin = beginOf(index);
    const qsizetype oldSize = ends_[static_cast<std::size_t>(index)] - begin;
    buffer_.replace(begin, oldSize, text.data(), text.size());
    // Example: replacing "c" in [2,3,6] with "xyz" makes grown 2. The end of "c" and every later
    // end shift by it, giving [2,5,8].
    const qsizetype grown = text.size() - oldSize;
    std::for_each(ends_.begin() + index, ends_.end(), [grown](qsizetype& end) { end += grown; });
}

}  // namespace platform
