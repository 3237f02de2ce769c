/*
 * Measures how waits grow when several people press "Generar" at once. For each count it runs that
 * many programs, plain programs or statements-only floors together. It checks that the counters
 * handed out 1..people without gaps, and gathers each process's wait to its number and to its end.
 * Runs alternate their order by repetition, and per-repetition medians are paired for comparison.
 */
#include "Measurements.h"

#include "Person.h"
#include "RawConnection.h"
#include "XInput.h"

#include <memory>

namespace bench {

namespace {

// Seconds per process, in the order the processes were given.
struct Waits {
    std::vector<double> toNumber;
    std::vector<double> toExit;
};

// Each one's wait from its press (`presses`, in the order of `processes`) to its number's line
// and to its end, all read as they come.
Waits waitsOf(const std::vector<std::unique_ptr<Launched>>& processes,
              const std::vector<Clock::time_point>& presses) {
    std::vector<Launched*> all;
    for (const auto& process : processes) {
        all.push_back(process.get());
    }
    // Every process has ended before the first one is checked or timed.
    waitAll(all);
    Waits waits;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        processes[i]->requireSuccess();
        waits.toNumber.push_back(secondsBetween(presses[i], processes[i]->firstLineAt()));
        // Both waits start from the press at the same index as the process.
        waits.toExit.push_back(secondsBetween(presses[i], processes[i]->wait().at));
    }
    return waits;
}

// `people` programs (or plain programs) on the X display, each ready and chosen in, all
// pressing "Generar" one right after the other: the focus moves to each window in turn, which
// is not raised, and Enter goes out.
Waits programPeople(const QString& parameterFile, int people, XInput& keyboard, Subject subject) {
    std::vector<StartedProgram> programs;
    for (int i = 0; i < people; ++i) {
        // All programs start before any is awaited, so their start-ups overlap.
        programs.push_back(startProgram(parameterFile, subject));
    }
    std::vector<unsigned long> windows;
    for (StartedProgram& program : programs) {
        waitUntilReady(program);
        windows.push_back(keyboard.windowOf(program.process->pid()));
        chooseInWindow(keyboard, windows.back(), subject);
    }
    // One pause for all, after the last choice, so every window has handled its keys before the
    // first press.
    pauseAsAPerson(keyboard);
    std::vector<Clock::time_point> presses;
    for (const unsigned long window : windows) {
        // Presses follow one another without pauses, so the numbering requests overlap.
        keyboard.focus(window);
        presses.push_back(pressGenerar(keyboard));
    }
    std::vector<std::unique_ptr<Launched>> processes;
    for (StartedProgram& program : programs) {
        // Ownership moves out of the StartedProgram records so that waitsOf gets the same Launched
        // type the floors use.
        processes.push_back(std::move(program.process));
    }
    Waits waits = waitsOf(processes, presses);
    for (const auto& process : processes) {
        requireFolderWritten(*process);
    }
    return waits;
}

// The same number of statements-only floors, each connected and waiting, all signalled.
Waits floorPeople(const QString& parameterFile, int people) {
    std::vector<std::unique_ptr<Launched>> floors;
    const QStringList environment = displayEnvironment(parameterFile);
    for (int i = 0; i < people; ++i) {
        floors.push_back(
            std::make_unique<Launched>(floorFolderPath(), QStringList(), environment, true));
    }
    for (auto& floor : floors) {
        // A floor's first output line means it is connected and waiting for "go".
        floor->waitFor(true, [](const QStringList& lines) { return !lines.isEmpty(); });
    }
    std::vector<Clock::time_point> signalled;
    for (auto& floor : floors) {
        signalled.push_back(floor->send("go"));
    }
    return waitsOf(floors, signalled);
}

}  // namespace

std::vector<PeopleStep> measurePeople(const QString& parameterFile, const QString& connectionString,
                                      const std::vector<int>& counts, int repetitions,
                                      XInput& keyboard) {
    RawConnection check(connectionString);
    std::vector<PeopleStep> steps;
    for (const int people : counts) {
        PeopleStep step;
        step.people = people;
        // Each run starts every counter at 1 and must hand out exactly 1..people.
        const auto checked = [&](const QString& who, auto run) {
            clearFolders(check);
            Waits waits = run();
            requireGapFreeNumbers(check, people,
                                  QStringLiteral("%1, %2 people").arg(who).arg(people));
            return waits;
        };
        const auto program = [&] {
            return checked(QStringLiteral("program"), [&] {
                return programPeople(parameterFile, people, keyboard, Subject::Program);
            });
        };
        const auto plain = [&] {
            return checked(QStringLiteral("plain program"), [&] {
                return programPeople(parameterFile, people, keyboard, Subject::Plain);
            });
        };
        const auto floor = [&] {
            return checked(QStringLiteral("floor"),
                           [&] { return floorPeople(parameterFile, people); });
        };
        for (int i = 0; i < repetitions; ++i) {
            Waits ofProgram;
            Waits ofPlain;
            Waits ofFloor;
            // Even repetitions run program, plain, floor; odd ones run floor, plain, program, so
            // drift in the machine's load falls on each side alike.
            if (i % 2 == 0) {
                ofProgram = program();
                ofPlain = plain();
                ofFloor = floor();
            } else {
                ofFloor = floor();
                ofPlain = plain();
                ofProgram = program();
            }
            const auto append = [](std::vector<double>& to, const std::vector<double>& from) {
                to.insert(to.end(), from.begin(), from.end());
            };
            // The raw waits of every process are kept per kind; the medians below give one pair
            // per repetition.
            append(step.programNumberWaits, ofProgram.toNumber);
            append(step.programExitWaits, ofProgram.toExit);
            append(step.floorNumberWaits, ofFloor.toNumber);
            append(step.plainNumberWaits, ofPlain.toNumber);
            append(step.plainExitWaits, ofPlain.toExit);
            // Number waits are paired with the floor and with the plain program, exit waits only
            // with the plain program.
            step.numberMedians.push_back({median(ofProgram.toNumber), median(ofFloor.toNumber)});
            step.exitMedians.push_back({median(ofProgram.toExit), median(ofPlain.toExit)});
            step.numberPlainMedians.push_back(
                {median(ofProgram.toNumber), median(ofPlain.toNumber)});
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace bench
