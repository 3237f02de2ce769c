#include "Measurements.h"

#include "ChildProcess.h"
#include "Person.h"
#include "XInput.h"

#include <stdexcept>

namespace bench {

namespace {

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

struct ProgramRun {
    double ready = 0;
    double generarToExit = 0;
};

// The program started, shown and prepared; then the person picks a type and a client and
// presses "Generar".
ProgramRun runProgram(const QString& parameterFile, XInput& keyboard) {
    StartedProgram program = startProgram(parameterFile);
    waitUntilReady(program);
    const unsigned long window = keyboard.windowOf(program.process->pid());
    chooseInWindow(keyboard, window);
    const auto pressed = pressGenerar(keyboard, window);
    const Launched::Exit exit = program.process->wait();
    requireFolderWritten(*program.process);
    return {program.readySeconds(), secondsBetween(pressed, exit.at)};
}

double runFloorWindow(const QString& parameterFile, const QStringList& queries) {
    Launched floor(floorWindowPath(), queries, displayEnvironment(parameterFile));
    const auto painted = floor.waitFor(
        false, [](const QStringList& lines) { return lines.contains(QStringLiteral("painted")); });
    floor.kill();
    return secondsBetween(floor.started(), painted);
}

double runFloorFolder(const QString& parameterFile) {
    Launched floor(floorFolderPath(), {}, displayEnvironment(parameterFile), true);
    floor.waitFor(false, [](const QStringList& lines) { return !lines.isEmpty(); });
    const auto signalled = floor.send("go");
    const Launched::Exit exit = floor.wait();
    floor.requireSuccess();
    return secondsBetween(signalled, exit.at);
}

}  // namespace

QStringList windowLoadQueries(const QString& parameterFile) {
    auto child = startChild(parameterFile, {QStringLiteral("queries")});
    return valuesOf(outputLines(*child), QStringLiteral("query"));
}

PersonPairs measurePerson(const QString& parameterFile, int repetitions, XInput& keyboard) {
    auto child = startChild(parameterFile, {QStringLiteral("queries")});
    const QStringList lines = outputLines(*child);
    const QStringList queries = valuesOf(lines, QStringLiteral("query"));
    PersonPairs pairs;
    pairs.clientsListed = static_cast<int>(numberOf(lines, QStringLiteral("clients")));
    for (int i = 0; i < repetitions; ++i) {
        ProgramRun program;
        double floorWindow = 0;
        double floorFolder = 0;
        if (i % 2 == 0) {
            program = runProgram(parameterFile, keyboard);
            floorWindow = runFloorWindow(parameterFile, queries);
            floorFolder = runFloorFolder(parameterFile);
        } else {
            floorFolder = runFloorFolder(parameterFile);
            floorWindow = runFloorWindow(parameterFile, queries);
            program = runProgram(parameterFile, keyboard);
        }
        pairs.windowReady.push_back({program.ready, floorWindow});
        pairs.generarToExit.push_back({program.generarToExit, floorFolder});
    }
    return pairs;
}

}  // namespace bench
