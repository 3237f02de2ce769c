#pragma once

#include <QComboBox>
#include <QStringList>

// The texts of every entry of `combo`, in order.
inline QStringList entriesOf(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i) {
        entries << combo.itemText(i);
    }
    return entries;
}
