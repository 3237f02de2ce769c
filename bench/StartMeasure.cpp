/*
 * Measures the start program over `runs` spawns and requires each run's first output line to be
 * "loaded". It returns the median time to that line and the largest peak resident set of any run,
 * in MiB.
 */
#include "Measurements.h"

#include "ChildProcess.h"
#include "Spawn.h"
#include "Timing.h"

#include <QCoreApplication>

#include <stdexcept>
#include <vector>

namespace bench {

StartFigures measureStart(const QString& parameterFile, int runs, const QString& logPath) {
    const QStringList environment = childEnvironment(parameterFile).toStringList();
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/tolvenas-bench-start");
    std::vector<double> seconds;
    long peakKib = 0;
    for (int i = 0; i < runs; ++i) {
        const SpawnedRun run = spawnToEnd(program, {}, environment, logPath);
        if (run.lines.value(0) != QStringLiteral("loaded")) {
            throw std::runtime_error("the start program did not load the window");
        }
        seconds.push_back(run.secondsToFirstLine);
        peakKib = std::max(peakKib, run.peakRssKib);
    }
    // Dividing by 1024.0 turns KiB into MiB; 51200 gives 50.0.
    return {median(seconds), peakKib / 1024.0};
}

}  // namespace bench
