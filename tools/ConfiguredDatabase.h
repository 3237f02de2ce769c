#pragma once

#include <QString>

namespace tools {

// The database of the entity INTERNOS, found the way the program finds it.
struct ConfiguredDatabase {
    QString connectionString;
    QString parameterFile;  // empty for the embedded default
    QString provider;

    // Raises when the parameter file cannot be read or names no INTERNOS connection.
    static ConfiguredDatabase locate();

    // Where the configuration comes from, for a person: the file, or the embedded default.
    QString origin() const;
};

}  // namespace tools
