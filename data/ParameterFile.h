#pragma once

#include "data/ParameterLookup.h"

#include <QMap>
#include <QString>

namespace data {

// The component's parameter file: one section per entity, each with its ConnectionString.
//
//   [INTERNOS]
//   ConnectionString=Provider=SQLite;Data Source=/path/internos.db;Attach
//   DAVOVODEZOVIDA=/path/contable.db
class ParameterFile {
  public:
    // Reads `path`; raises when it cannot be read, or when it holds a password that users
    // other than `scope` allows can read.
    static ParameterFile read(const QString& path, ParameterScope scope = ParameterScope::User);
    static ParameterFile parse(const QString& text);

    // The connection string of `entity` (any case); empty when the entity is not there.
    QString connectionString(const QString& entity) const;

  private:
    bool holdsPassword() const;

    QMap<QString, QString> connectionStrings_;  // upper-case entity -> connection string
};

}  // namespace data
