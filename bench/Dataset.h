#pragma once

#include <QString>

namespace bench {

inline constexpr int kOperationTypes = 100;

// Creates the schema on the database of `connectionString` and fills it in one transaction:
// the operation types, the number mask, `agents` agents holding role 2, and as many
// registered clients, half of them among those agents (so the window lists agents / 2).
void generateDataset(const QString& connectionString, int agents);

}  // namespace bench
