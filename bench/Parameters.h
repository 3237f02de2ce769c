#pragma once

#include <QString>

namespace bench {

// Writes a parameter file whose entity INTERNOS uses `connectionString`.
void writeParameterFile(const QString& path, const QString& connectionString);

// The connection string of INTERNOS in the parameter file DAM_PARAMETERS names.
QString configuredConnectionString();

}  // namespace bench
