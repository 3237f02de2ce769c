#pragma once

#include <QStringList>

// Bare processes the whole-folder and the memory measurements compare the program with.
namespace bench {

// tolvenas-bench folder-floor <query>...: the floor of one folder from a process's start to its
// end: on the database DAM_PARAMETERS configures, reads `queries` (the window's load) to the
// end, every value as text, then runs the statements of "Generar" (RawFolder). Prints the
// folder's number.
int runFolderFloor(const QStringList& queries);

// tolvenas-bench texts <query>...: holds every value `queries` read, as text, in one plain
// list; prints "loaded" and "bytes <their own size>".
int runPlainTexts(const QStringList& queries);

}  // namespace bench
