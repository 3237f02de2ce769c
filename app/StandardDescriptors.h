#pragma once

// Descriptors 0, 1 and 2 of a process started with one of them closed: whatever the process
// opens next (a file, the display connection) would take its place, and the folder number
// written to standard output would land there.
namespace program {

// Opens /dev/null on each of the three that is closed. Runs before anything opens a file.
void openClosedStandardDescriptors();

// A reader of standard output that went away makes the write fail, to be reported like any
// other failed write, instead of ending the process by SIGPIPE before it can say so.
void ignoreBrokenPipes();

}  // namespace program
