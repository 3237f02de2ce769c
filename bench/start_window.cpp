// tolvenas-bench-start: the program's own start-up, as its main runs it, up to the loaded
// new-folder window; then prints "loaded", lets the window finish what it does when idle (the
// client list's search texts) and ends. scripts/bench times it from the spawn to that line,
// because the real program gives no sign when its window has loaded, and takes its peak memory.
#include "BenchSeams.h"
#include "LoadedWindow.h"

#include "app/Program.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    program::prepareApplication();
    BenchSeams seams;
    int status = 0;
    try {
        startAndWaitForWindow(seams);
        std::puts("loaded");
        std::fflush(stdout);
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvenas-bench-start: %s\n", e.what());
        status = 1;
    }
    program::release();
    return status;
}
