#pragma once

#include "data/ParameterLookup.h"

#include <QMap>
#include <QString>

namespace data {

// The component's parameter file: one section per entity, each with its ConnectionString.
// Lines starting with ";" or "#" are comments, and so is the rest of a section's line after
// its "]".
//
//   [INTERNOS] ; this workstation
//   ConnectionString=Provider=SQLite;Data Source=/path/internos.db;Attach
//   DAVOVODEZOVIDA=/path/contable.db
class ParameterFile {
  public:
    // Reads `path`; raises when it cannot be read, or when it holds a password that users
    // other than `scope` allows can read.
    static ParameterFile read(const QString& path, ParameterScope scope = ParameterScope::User);
    static ParameterFile parse(const QString& text);

    // The connection string of `entity` (any case); empty when the entity is not there. Of
    // several ConnectionString lines, the last one.
    QString connectionString(const QString& entity) const;
    // How many ConnectionString lines `entity` has (any case), in all of its sections.
    int connectionStringLines(const QString& entity) const;

    // A parameter file is a few hundred bytes: a file beyond this is not one, and is refused
    // before it is read.
    static constexpr qint64 kLargestFile = 1024 * 1024;

  private:
    bool holdsPassword() const;

    QMap<QString, QString> connectionStrings_;  // upper-case entity -> connection string
    QMap<QString, int> lines_;                  // upper-case entity -> ConnectionString lines
};

}  // namespace data
