#include "Person.h"

#include "ChildProcess.h"
#include "XInput.h"

#include <QCoreApplication>

#include <stdexcept>

namespace bench {

namespace {

const QString kPainted = QStringLiteral("tolvenas.timing: new-folder window painted");
const QString kPrepared = QStringLiteral("prepared for searching");

bool said(const QStringList& lines, const QString& text) {
    for (const QString& line : lines) {
        if (line.contains(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString programPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../app/tolvenas");
}

QString floorWindowPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tolvenas-bench-floor-window");
}

QString floorFolderPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tolvenas-bench-floor-folder");
}

QStringList displayEnvironment(const QString& parameterFile) {
    QProcessEnvironment environment = childEnvironment(parameterFile, true);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("tolvenas.timing.info=true"));
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    return environment.toStringList();
}

double StartedProgram::readySeconds() const {
    return std::chrono::duration<double>(ready - process->started()).count();
}

StartedProgram startProgram(const QString& parameterFile) {
    StartedProgram program;
    program.process =
        std::make_unique<Launched>(programPath(), QStringList(), displayEnvironment(parameterFile));
    return program;
}

void waitUntilReady(StartedProgram& program) {
    program.ready = program.process->waitFor(true, [](const QStringList& lines) {
        return said(lines, kPainted) && said(lines, kPrepared);
    });
}

void chooseInWindow(XInput& keyboard, unsigned long window) {
    keyboard.focus(window);
    // The type list has the focus when the window opens: Down picks its first type; six times
    // Tab go on through the buttons, the year and the month to the client list, where Down
    // picks the first client. No popup opens, so no window holds the keyboard.
    keyboard.key("Down");
    for (int i = 0; i < 6; ++i) {
        keyboard.key("Tab");
    }
    keyboard.key("Down");
    keyboard.sync();
}

Clock::time_point pressGenerar(XInput& keyboard, unsigned long window) {
    keyboard.focus(window);
    const auto pressed = Clock::now();
    keyboard.key("Return");
    return pressed;
}

void requireFolderWritten(const Launched& process) {
    process.requireSuccess();
    const QStringList lines = process.outputLines();
    if (lines.size() != 1 || lines.front().trimmed().isEmpty()) {
        throw std::runtime_error("no folder number written: " + lines.join(u'|').toStdString() +
                                 " " + process.errorLines().join(u'|').toStdString());
    }
}

}  // namespace bench
