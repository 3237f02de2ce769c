/*
 * Drives the program and the plain program as a person would. Each starts as its own process with
 * timing messages on, and readiness is awaited through the log lines that say its window is ready.
 * The window is then moved through and pressed by keys sent through XInput. The ready markers, the
 * tab counts and the executables' paths differ by Subject, so each step takes it.
 */
#include "Person.h"

#include "ChildProcess.h"
#include "XInput.h"

#include <QCoreApplication>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

// These are matched as substrings of any output line; the program needs both its painted line and
// its prepared line, the plain program only the plain painted line.
const QString kPainted = QStringLiteral("tolvenas.timing: new-folder window painted");
const QString kPrepared = QStringLiteral("prepared for searching");
const QString kPlainPainted = QStringLiteral("tolvenas.timing: window painted");

// From the type list, which has the focus when the window opens, to the client list: the
// program's window has its buttons, the year and the month on the way; the plain one the year
// and the month. No popup opens on the way, so no window holds the keyboard.
void tabToClients(XInput& keyboard, Subject subject) {
    const int tabs = subject == Subject::Program ? 6 : 3;
    for (int i = 0; i < tabs; ++i) {
        keyboard.key("Tab");
    }
}

bool said(const QStringList& lines, const QString& text) {
    for (const QString& line : lines) {
        if (line.contains(text)) {
            return true;
        }
    }
    return false;
}

QString executable(Subject subject) {
    // Both paths are relative to the bench's own directory: the program one level up under app,
    // the plain program beside it.
    return QCoreApplication::applicationDirPath() + (subject == Subject::Program
                                                         ? QStringLiteral("/../app/tolvenas")
                                                         : QStringLiteral("/tolvenas-bench-plain"));
}

}  // namespace

QString floorFolderPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tolvenas-bench-floor-folder");
}

QStringList displayEnvironment(const QString& parameterFile) {
    QProcessEnvironment environment = childEnvironment(parameterFile, true);
    // Turns on the info messages of tolvenas.timing, which carry the ready markers, and sends
    // logging to the error output.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("tolvenas.timing.info=true"));
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    return environment.toStringList();
}

double StartedProgram::readySeconds() const {
    // Seconds from the process's start to the marker, e.g. started at 0.2 s and ready at 1.7 s
    // give 1.5.
    return std::chrono::duration<double>(ready - process->started()).count();
}

StartedProgram startProgram(const QString& parameterFile, Subject subject) {
    StartedProgram program;
    program.subject = subject;
    program.process = std::make_unique<Launched>(executable(subject), QStringList(),
                                                 displayEnvironment(parameterFile));
    return program;
}

void waitUntilReady(StartedProgram& program) {
    if (program.subject == Subject::Program) {
        program.ready = program.process->waitFor(true, [](const QStringList& lines) {
            return said(lines, kPainted) && said(lines, kPrepared);
        });
    } else {
        program.ready = program.process->waitFor(
            true, [](const QStringList& lines) { return said(lines, kPlainPainted); });
    }
}

void goToClients(XInput& keyboard, unsigned long window, Subject subject) {
    keyboard.raiseAndFocus(window);
    tabToClients(keyboard, subject);
}

void chooseInWindow(XInput& keyboard, unsigned long window, Subject subject) {
    keyboard.raiseAndFocus(window);
    // Down picks the first type and, on the client list, the first client.
    keyboard.key("Down");
    tabToClients(keyboard, subject);
    keyboard.key("Down");
}

void pauseAsAPerson(XInput& keyboard) {
    keyboard.sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

Clock::time_point pressGenerar(XInput& keyboard) {
    // The time is taken before the key goes out, so the waits measured include its delivery.
    const auto pressed = Clock::now();
    keyboard.key("Return");
    return pressed;
}

void requireFolderWritten(const Launched& process) {
    process.requireSuccess();
    const QStringList lines = process.outputLines();
    // Exactly one non-blank output line is required; otherwise the message carries both outputs,
    // with lines joined by '|'.
    if (lines.size() != 1 || lines.front().trimmed().isEmpty()) {
        throw std::runtime_error("no folder number written: " + lines.join(u'|').toStdString() +
                                 " " + process.errorLines().join(u'|').toStdString());
    }
}

}  // namespace bench
