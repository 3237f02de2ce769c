#include "Measurements.h"

#include "Person.h"
#include "RawConnection.h"
#include "XInput.h"

#include <map>
#include <memory>
#include <stdexcept>

#include <sys/wait.h>

namespace bench {

namespace {

// Each one's wait from its press to its exit, in seconds; `presses` by process.
std::vector<double> waitsUntilExit(std::vector<std::unique_ptr<Launched>>& processes,
                                   const std::map<pid_t, Clock::time_point>& presses) {
    std::map<pid_t, Launched*> byPid;
    for (auto& process : processes) {
        byPid[process->pid()] = process.get();
    }
    std::vector<double> waits;
    while (waits.size() < processes.size()) {
        const auto [pid, exit] = waitAny();
        const auto found = byPid.find(pid);
        if (found == byPid.end()) {
            continue;
        }
        found->second->ended(exit);
        waits.push_back(std::chrono::duration<double>(exit.at - presses.at(pid)).count());
    }
    return waits;
}

// `people` programs on the X display, each loaded and chosen in, all pressing "Generar" at one
// signal, one right after the other.
std::vector<double> programPeople(const QString& parameterFile, int people, XInput& keyboard) {
    std::vector<StartedProgram> programs;
    for (int i = 0; i < people; ++i) {
        programs.push_back(startProgram(parameterFile));
    }
    std::vector<unsigned long> windows;
    for (StartedProgram& program : programs) {
        waitUntilReady(program);
        windows.push_back(keyboard.windowOf(program.process->pid()));
        chooseInWindow(keyboard, windows.back());
    }
    std::map<pid_t, Clock::time_point> presses;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        presses[programs[i].process->pid()] = pressGenerar(keyboard, windows[i]);
    }
    std::vector<std::unique_ptr<Launched>> processes;
    for (StartedProgram& program : programs) {
        processes.push_back(std::move(program.process));
    }
    std::vector<double> waits = waitsUntilExit(processes, presses);
    for (const auto& process : processes) {
        requireFolderWritten(*process);
    }
    return waits;
}

// The same number of bare floor processes, each connected and waiting, all signalled.
std::vector<double> floorPeople(const QString& parameterFile, int people) {
    std::vector<std::unique_ptr<Launched>> floors;
    const QStringList environment = displayEnvironment(parameterFile);
    for (int i = 0; i < people; ++i) {
        floors.push_back(
            std::make_unique<Launched>(floorFolderPath(), QStringList(), environment, true));
    }
    for (auto& floor : floors) {
        floor->waitFor(false, [](const QStringList& lines) { return !lines.isEmpty(); });
    }
    std::map<pid_t, Clock::time_point> presses;
    for (auto& floor : floors) {
        presses[floor->pid()] = floor->send("go");
    }
    std::vector<double> waits = waitsUntilExit(floors, presses);
    for (const auto& floor : floors) {
        floor->requireSuccess();
    }
    return waits;
}

}  // namespace

std::vector<PeopleStep> measurePeople(const QString& parameterFile, const QString& connectionString,
                                      const std::vector<int>& counts, int repetitions,
                                      XInput& keyboard) {
    RawConnection check(connectionString);
    std::vector<PeopleStep> steps;
    for (const int people : counts) {
        PeopleStep step{people, {}, {}, {}};
        std::vector<double> programMedians;
        std::vector<double> floorMedians;
        const auto program = [&] {
            clearFolders(check);
            const std::vector<double> waits = programPeople(parameterFile, people, keyboard);
            requireGapFreeNumbers(check, people, QStringLiteral("program, %1 people").arg(people));
            step.programWaits.insert(step.programWaits.end(), waits.begin(), waits.end());
            programMedians.push_back(spreadOf(waits).median);
        };
        const auto floor = [&] {
            clearFolders(check);
            const std::vector<double> waits = floorPeople(parameterFile, people);
            requireGapFreeNumbers(check, people, QStringLiteral("floor, %1 people").arg(people));
            step.floorWaits.insert(step.floorWaits.end(), waits.begin(), waits.end());
            floorMedians.push_back(spreadOf(waits).median);
        };
        for (int i = 0; i < repetitions; ++i) {
            if (i % 2 == 0) {
                program();
                floor();
            } else {
                floor();
                program();
            }
            step.medians.push_back({programMedians.back(), floorMedians.back()});
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace bench
