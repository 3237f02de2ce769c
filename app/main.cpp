#include "app/DesktopAnnouncement.h"
#include "app/Program.h"
#include "app/StandardDescriptors.h"
#include "platform/core/ActivityLog.h"
#include "platform/ui/Seams.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kNoDisplay =
    "tolvenas: no display to open the window on (DISPLAY is not set); "
    "run it under a virtual one with: xvfb-run -a tolvenas\n";

QtMessageHandler qtHandler = nullptr;

// While the application starts, Qt ends the process with abort() when no platform plugin can
// open the display it was given (DISPLAY names one that does not answer, QT_QPA_PLATFORM asks
// for one that is not there): that run had no display either, and ends with its status.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (qtHandler != nullptr) {
            qtHandler(type, context, message);
        } else {
            std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
        }
        return;
    }
    std::fputs(qPrintable(message + u'\n'), stderr);
    std::fputs(
        "tolvenas: the display could not be opened; run it under a virtual one with: "
        "xvfb-run -a tolvenas\n",
        stderr);
    std::_Exit(platform::kExitNoDisplay);
}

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
        std::fputs(kNoDisplay, stderr);
        return platform::kExitNoDisplay;
    }
    qtHandler = qInstallMessageHandler(endWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    program::prepareApplication();
    platform::startActivityLog();
    platform::logActivity(QStringLiteral("Inicio de Tolvenas %1%2")
                              .arg(QStringLiteral(TOLVENAS_VERSION),
                                   QApplication::arguments().contains(program::kDesktopOption)
                                       ? QStringLiteral(", desde el menú")
                                       : QString()));

    return program::run(QApplication::arguments().contains(program::kDesktopOption)
                            ? program::Announcement::Desktop
                            : program::Announcement::StandardOutput);
}
