#pragma once

#include <QStringList>

// Bare processes the whole-folder and the memory measurements compare the program with.
namespace bench {

// tolvenas-bench folder-floor <query>...: the floor of one folder from a process's start to its
// end: on the database DAM_PARAMETERS configures, reads `queries` (the window's load) to the
// end, every value as text, then runs the statements of "Generar" (RawFolder). Prints the
// folder's number.
int runFolderFloor(const QStringList& queries);

// tolvenas-bench texts <query>...: holds the texts the window lists from what `queries` read
// in one plain list (a client row of identifier, tax number and name gives the entry shown,
// "<name> - <tax number>", and the hidden "<identifier>,<tax number>"; any other row its
// values); prints "loaded" and "bytes <their own size>".
int runPlainTexts(const QStringList& queries);

}  // namespace bench
