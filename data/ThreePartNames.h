#pragma once

#include <QString>

namespace data {

// Rewrites SQL Server's "database..table" names to "database.table" outside quoted
// literals; every other character is left as it is.
QString rewriteThreePartNames(const QString& sql);

}  // namespace data
