#pragma once

#include "platform/core/Error.h"
#include "platform/core/ObjectRegistry.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// The record set members the program uses: end-of-data test, move to the next row and the
// fields, looked up by name without regard to case.
namespace platform::ado {

// Where the rows of a record set come from.
class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual bool atEnd() const = 0;
    virtual void next() = 0;
    // Column index of `name` (any case), -1 when there is none.
    virtual int indexOf(const QString& name) const = 0;
    virtual QVariant value(int index) const = 0;
};

// Rows held in memory: a disconnected record set.
class MemoryRows : public RowSource {
  public:
    MemoryRows(QStringList fields, QVector<QVariantList> rows);
    bool atEnd() const override;
    void next() override;
    int indexOf(const QString& name) const override;
    QVariant value(int index) const override;

  private:
    QStringList fields_;
    QVector<QVariantList> rows_;
    qsizetype current_ = 0;
};

// A column of a record set: its value is the current row's, so a field looked up once serves
// every row. Valid while its record set is.
class Field {
  public:
    Field(const RowSource& rows, int index) : rows_(&rows), index_(index) {}
    // Raises "no current record" past the last row.
    QVariant Value() const;

  private:
    const RowSource* rows_;
    int index_;
};

class Recordset : public ComObject {
  public:
    Recordset() = default;  // new and not opened
    explicit Recordset(std::unique_ptr<RowSource> rows);

    // True once past the last row (the ADO member EOF; that name is taken by a C macro).
    bool Eof() const;
    void MoveNext();
    Field Fields(const QString& name) const;

  private:
    const RowSource& open() const;
    std::unique_ptr<RowSource> rows_;
};

}  // namespace platform::ado
