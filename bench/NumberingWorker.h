#pragma once

namespace bench {

// tolvenas-bench worker program|raw <folders>, on the database DAM_PARAMETERS configures.
// Prepares, prints "ready", waits for a line on its input, creates `folders` folders, and
// prints "done". Any failure ends it with status 1 and the reason on its error output.

// Through the program: the loaded new-folder window and its "Generar" (mask lookup, counter
// reserved on a connection of its own, folder inserted), the window kept loaded in between.
int runProgramWorker(int folders);

// The same statements through the same driver without the program: the mask query, the
// counter statement on a fresh connection, the insert.
int runRawWorker(int folders);

}  // namespace bench
