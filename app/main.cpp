#include "app/DesktopAnnouncement.h"
#include "app/Program.h"
#include "app/StandardDescriptors.h"
#include "platform/ui/Seams.h"

#include <QApplication>

#include <cstdio>

namespace {
bool hasDisplay() {
#ifdef Q_OS_WIN
    return true;  // a Windows session always has its desktop
#endif
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char** argv) {
    program::openClosedStandardDescriptors();
    program::ignoreBrokenPipes();
    if (!hasDisplay()) {
        std::fputs(
            "tolvenas: no display to open the window on (DISPLAY is not set); "
            "run it under a virtual one with: xvfb-run -a tolvenas\n",
            stderr);
        return platform::kExitNoDisplay;
    }
    QApplication app(argc, argv);
    program::prepareApplication();

    return program::run(QApplication::arguments().contains(program::kDesktopOption)
                            ? program::Announcement::Desktop
                            : program::Announcement::StandardOutput);
}
