#pragma once

#include "platform/core/TextList.h"

#include <QAbstractListModel>

namespace platform {

// The entries of a list box as one TextList: filled in one step, shown and edited as a list of
// plain texts (display and edit roles alike).
class TextListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    const TextList& texts() const { return texts_; }
    // Replaces every entry at once.
    void setTexts(TextList texts);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  private:
    TextList texts_;
};

}  // namespace platform
