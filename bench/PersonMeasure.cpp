#include "Measurements.h"

#include "ChildProcess.h"
#include "Pairing.h"
#include "Person.h"
#include "XInput.h"

#include <stdexcept>

namespace bench {

namespace {

const QString kPopupPainted = QStringLiteral("search popup painted");

struct PersonRun {
    double ready = 0;
    double number = 0;
    double gone = 0;
    double exit = 0;
};

// Started, shown and ready; then the person picks a type and a client, pauses and presses
// "Generar". The press's clocks stop when the number's line is read, when the window is
// unmapped and when the process has ended.
PersonRun runPerson(const QString& parameterFile, XInput& keyboard, Subject subject) {
    StartedProgram program = startProgram(parameterFile, subject);
    waitUntilReady(program);
    const unsigned long window = keyboard.windowOf(program.process->pid());
    chooseInWindow(keyboard, window, subject);
    pauseAsAPerson(keyboard);
    UnmapWatch watch(window);
    const auto pressed = pressGenerar(keyboard);
    const Launched::Exit exit = program.process->wait();
    requireFolderWritten(*program.process);
    return {program.readySeconds(), secondsBetween(pressed, program.process->firstLineAt()),
            secondsBetween(pressed, watch.gone()), secondsBetween(pressed, exit.at)};
}

// The statements alone, connected and waiting: from the signal to the number's line read.
double runFloorFolder(const QString& parameterFile) {
    Launched floor(floorFolderPath(), {}, displayEnvironment(parameterFile), true);
    floor.waitFor(true, [](const QStringList& lines) { return !lines.isEmpty(); });
    const auto signalled = floor.send("go");
    floor.wait();
    floor.requireSuccess();
    return secondsBetween(signalled, floor.firstLineAt());
}

// Ready, the focus on the client list and a person's pause; then the key "a" through the X
// server until the search popup has painted with the matches.
double runFirstKeystroke(const QString& parameterFile, XInput& keyboard, Subject subject) {
    StartedProgram program = startProgram(parameterFile, subject);
    waitUntilReady(program);
    goToClients(keyboard, keyboard.windowOf(program.process->pid()), subject);
    pauseAsAPerson(keyboard);
    const auto typed = Clock::now();
    keyboard.key("a");
    const auto painted = program.process->waitFor(true, [](const QStringList& lines) {
        for (const QString& line : lines) {
            if (line.contains(kPopupPainted)) {
                return true;
            }
        }
        return false;
    });
    program.process->kill();
    return secondsBetween(typed, painted);
}

// The clients the window lists.
int clientsListed(const QString& parameterFile) {
    auto child = startChild(parameterFile, {QStringLiteral("queries")});
    return static_cast<int>(numberOf(outputLines(*child), QStringLiteral("clients")));
}

}  // namespace

QStringList windowLoadQueries(const QString& parameterFile) {
    auto child = startChild(parameterFile, {QStringLiteral("queries")});
    return valuesOf(outputLines(*child), QStringLiteral("query"));
}

PersonPairs measurePerson(const QString& parameterFile, int repetitions, XInput& keyboard) {
    PersonPairs pairs;
    pairs.clientsListed = clientsListed(parameterFile);
    for (int i = 0; i < repetitions; ++i) {
        PersonRun program;
        PersonRun plain;
        double floor = 0;
        if (i % 2 == 0) {
            program = runPerson(parameterFile, keyboard, Subject::Program);
            plain = runPerson(parameterFile, keyboard, Subject::Plain);
            floor = runFloorFolder(parameterFile);
        } else {
            floor = runFloorFolder(parameterFile);
            plain = runPerson(parameterFile, keyboard, Subject::Plain);
            program = runPerson(parameterFile, keyboard, Subject::Program);
        }
        pairs.windowReady.push_back({program.ready, plain.ready});
        pairs.generarToNumber.push_back({program.number, floor});
        pairs.generarToNumberPlain.push_back({program.number, plain.number});
        pairs.generarToGone.push_back({program.gone, plain.gone});
        pairs.generarToExit.push_back({program.exit, plain.exit});
    }
    return pairs;
}

std::vector<Pair> measureFirstKeystroke(const QString& parameterFile, int repetitions,
                                        XInput& keyboard) {
    std::vector<Pair> pairs;
    double program = 0;
    double plain = 0;
    runPaired(
        repetitions,
        [&] { program = runFirstKeystroke(parameterFile, keyboard, Subject::Program); },
        [&] { plain = runFirstKeystroke(parameterFile, keyboard, Subject::Plain); },
        [&] {
            pairs.push_back({program, plain});
        });
    return pairs;
}

}  // namespace bench
