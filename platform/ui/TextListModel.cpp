/*
 * Adapts a TextList to Qt's flat list model. data and setData answer only the display and edit
 * roles of existing top-level rows in column 0. Every change of content or size is bracketed by
 * the matching begin and end notifications, so attached views stay in step.
 */
#include "platform/ui/TextListModel.h"

namespace platform {

namespace {

bool isTextRole(int role) {
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// Boxes ask for the text of no entry (an invalid index) whenever none is selected.
bool isEntry(const QModelIndex& index, qsizetype count) {
    return index.isValid() && !index.parent().isValid() && index.column() == 0 &&
           index.row() < count;
}

}  // namespace

void TextListModel::setTexts(TextList texts) {
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!isEntry(index, texts_.size()) || !isTextRole(role)) {
        return {};
    }
    return texts_.at(index.row()).toString();
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isEntry(index, texts_.size()) || !isTextRole(role)) {
        return false;
    }
    texts_.replace(index.row(), value.toString());
    // Both roles are reported because they read the same text.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool TextListModel::insertRows(int row, int count, const QModelIndex& parent) {
    // row may equal rowCount, which appends: with 3 rows, insertRows(3, 2) adds rows 3 and 4.
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount()) {
        return false;
    }
    beginInsertRows(parent, row, row + count - 1);
    texts_.insertEmpty(row, count);
    endInsertRows();
    return true;
}

bool TextListModel::removeRows(int row, int count, const QModelIndex& parent) {
    // The whole range must lie inside the list: with 3 rows, removeRows(2, 2) is refused because 2
    // + 2 > 3.
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    texts_.remove(row, count);
    endRemoveRows();
    return true;
}

}  // namespace platform
