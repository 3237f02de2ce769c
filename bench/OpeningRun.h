#pragma once

#include <QStringList>

// The two halves of the opening measurement, each in a process of its own so that every load
// is a first load in a fresh program, as it is for the user.
namespace bench {

// tolvenas-bench load: starts the program on the database DAM_PARAMETERS configures and times
// the new-folder window's first load (types and clients). Prints "seconds <s>",
// "clients <entries listed>" and the queries the load sent, one "query <text>" line each.
int runWindowLoad();

// tolvenas-bench floor <query>...: times `queries` read to the end, every value as text, on a
// connection of the same driver and without widgets. Prints "seconds <s>" and
// "rows <rows of the last query>".
int runFloor(const QStringList& queries);

}  // namespace bench
