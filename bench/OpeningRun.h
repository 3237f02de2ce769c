#pragma once

#include <QStringList>

namespace bench {

// tolvenas-bench queries: starts the program on the database DAM_PARAMETERS configures, lets
// the new-folder window load its types and clients through a handler that records what it
// asks, and prints "clients <entries listed>" and each query, one "query <text>" line each.
// The floors replay those queries.
int runWindowQueries();

}  // namespace bench
