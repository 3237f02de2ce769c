#pragma once

#include "Launch.h"

#include <QString>
#include <QStringList>

#include <memory>

// The real program and its floors as a person meets them, each in a fresh process on the X
// display: started, shown, chosen in and pressed through the keyboard.
namespace bench {

class XInput;

// The installed program's executable beside tolvenas-bench in the build, and the floors'.
QString programPath();
QString floorWindowPath();
QString floorFolderPath();

// The environment of a process on the X display, on the database `parameterFile` configures,
// with the program's timing messages on.
QStringList displayEnvironment(const QString& parameterFile);

// The program started; `ready` is when it said both that its window painted with its lists
// loaded and that its list was prepared for searching.
struct StartedProgram {
    std::unique_ptr<Launched> process;
    Clock::time_point ready;
    double readySeconds() const;
};
StartedProgram startProgram(const QString& parameterFile);
// Waits until the started program is ready.
void waitUntilReady(StartedProgram& program);

// Picks the first type and the first client in the program's window with the keyboard.
void chooseInWindow(XInput& keyboard, unsigned long window);

// Presses "Generar" (Enter, its window's default button); the moment the key went out.
Clock::time_point pressGenerar(XInput& keyboard, unsigned long window);

// Fails unless `process` ended well and wrote one folder number.
void requireFolderWritten(const Launched& process);

}  // namespace bench
