#pragma once

#include <QIODevice>

// The run of the program: start-up, the event loop, and what it reports when it ends.
namespace program {

// Sets up the application just created as the program needs it: its name, no end when the
// last window closes (the windows end the run), and the data-access component registered.
void prepareApplication();

// Loads the start-up window; false when the start-up already ended the program.
bool start();

// What the run leaves for scripts: the number of the folder it created, alone on a line on
// `out`. When that number cannot be written, says so on `err` and returns
// kExitNumberNotWritten; otherwise returns `status`.
int reportResult(int status, QIODevice& out, QIODevice& err);

// Releases every window and object of the run, the handler and the manager included, while
// the application still exists.
void release();

// How the run tells the number of a folder it created: on standard output only, or also to
// the person at the desktop (started from the desktop menu).
enum class Announcement { StandardOutput, Desktop };

// The whole run inside an existing application: start-up, the event loop, the report on the
// standard output and error (and the desktop), and the release. Returns the exit status.
int run(Announcement announcement = Announcement::StandardOutput);

}  // namespace program
