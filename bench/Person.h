#pragma once

#include "Launch.h"

#include <QString>
#include <QStringList>

#include <memory>

// The real program and its floors as a person meets them, each in a fresh process on the X
// display: started, shown, chosen in and pressed through the keyboard.
namespace bench {

class XInput;

// The statements-only floor's executable beside tolvenas-bench in the build.
QString floorFolderPath();

// Who a person meets: the program itself, or the plain program doing the same job.
enum class Subject { Program, Plain };

// The environment of a process on the X display, on the database `parameterFile` configures,
// with the program's timing messages on.
QStringList displayEnvironment(const QString& parameterFile);

// A program started; `ready` is when it said that its window painted with its lists loaded
// (and, the program itself, that its list was prepared for searching).
struct StartedProgram {
    Subject subject = Subject::Program;
    std::unique_ptr<Launched> process;
    Clock::time_point ready;
    double readySeconds() const;
};
StartedProgram startProgram(const QString& parameterFile, Subject subject = Subject::Program);
// Waits until the started program is ready.
void waitUntilReady(StartedProgram& program);

// Raises the window and moves the focus from the type list to the client list by the keyboard.
void goToClients(XInput& keyboard, unsigned long window, Subject subject);
// Raises the window and picks the first type and the first client with the keyboard.
void chooseInWindow(XInput& keyboard, unsigned long window, Subject subject);
// What a person does before the next key: the keys sent so far handled by the X server, and a
// pause of a person's (300 ms), in which the program has done what they asked for.
void pauseAsAPerson(XInput& keyboard);

// Presses "Generar" (Enter, its window's default button) in the window that has the focus; the
// moment the key went out.
Clock::time_point pressGenerar(XInput& keyboard);

// Fails unless `process` ended well and wrote one folder number.
void requireFolderWritten(const Launched& process);

}  // namespace bench
