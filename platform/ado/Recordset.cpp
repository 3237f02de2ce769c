/*
 * MemoryRows walks an in-memory table by a row index that starts at 0 and only grows. Recordset
 * wraps any RowSource and raises "object closed" when it has none. Fields resolves a name to a
 * column once; the Field it returns then reads whichever row is current.
 */
#include "platform/ado/Recordset.h"

#include "platform/ado/Errors.h"

#include "platform/core/Error.h"

namespace platform::ado {

namespace {
const QString kSource = QStringLiteral("ADODB.Recordset");
}

MemoryRows::MemoryRows(QStringList fields, QVector<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)) {}

bool MemoryRows::atEnd() const {
    return current_ >= rows_.size();
}

void MemoryRows::next() {
    ++current_;
}

int MemoryRows::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QVariant MemoryRows::value(int index) const {
    // QList::value gives an invalid QVariant for a column beyond a short row, but at(current_)
    // needs a current row, which Field::Value checks first.
    return rows_.at(current_).value(index);
}

Recordset::Recordset(std::unique_ptr<RowSource> rows) : rows_(std::move(rows)) {}

const RowSource& Recordset::open() const {
    // A default-constructed Recordset has no rows, so Eof, MoveNext and Fields all raise object
    // closed.
    if (!rows_) {
        throw errors::objectClosed(kSource);
    }
    return *rows_;
}

bool Recordset::Eof() const {
    return open().atEnd();
}

void Recordset::MoveNext() {
    // Moving from the end raises "no current record", so current_ never passes rows_.size().
    if (Eof()) {
        throw errors::noCurrentRecord(kSource);
    }
    rows_->next();
}

Field Recordset::Fields(const QString& name) const {
    const RowSource& rows = open();
    const int index = rows.indexOf(name);
    if (index < 0) {
        throw errors::itemNotFound(kSource);
    }
    return Field(rows, index);
}

QVariant Field::Value() const {
    if (rows_->atEnd()) {
        throw errors::noCurrentRecord(kSource);
    }
    return rows_->value(index_);
}

}  // namespace platform::ado
