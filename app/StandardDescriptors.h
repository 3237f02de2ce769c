#pragma once

// Descriptors 0, 1 and 2 of a process started with one of them closed: whatever the process
// opens next (a file, the display connection) would take its place, and the folder number
// written to standard output would land there.
namespace program {

// Opens /dev/null on each of the three that is closed. Runs before anything opens a file.
void openClosedStandardDescriptors();

}  // namespace program
