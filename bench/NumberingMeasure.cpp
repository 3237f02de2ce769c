/*
 * Measures how many folders per second several worker processes number together, and how long each
 * folder took.
 */
#include "Measurements.h"

#include "ChildProcess.h"
#include "Timing.h"

#include <vector>

namespace bench {

NumberingRun measureNumbering(const QString& parameterFile, const QString& mode, int processes,
                              int foldersEach) {
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < processes; ++i) {
        workers.push_back(startChild(
            parameterFile, {QStringLiteral("worker"), mode, QString::number(foldersEach)}));
    }
    // Every worker has connected and prepared before the clock starts, so start-up stays out of
    // the rate.
    for (auto& worker : workers) {
        expectLine(*worker, QStringLiteral("ready"));
    }
    const auto start = Clock::now();
    for (auto& worker : workers) {
        send(*worker, "go");
    }
    for (auto& worker : workers) {
        expectLine(*worker, QStringLiteral("done"));
    }
    const double seconds = secondsSince(start);
    // Folders over the wall time from the first "go" to the last "done": 4 processes of 25 folders
    // in 2 s give 50 per second.
    NumberingRun run{processes * foldersEach / seconds, {}};
    for (auto& worker : workers) {
        for (const QString& seconds : valuesOf(outputLines(*worker), QStringLiteral("folder"))) {
            run.folderSeconds.push_back(seconds.toDouble());
        }
    }
    return run;
}

}  // namespace bench
