#pragma once

#include <QStringList>

namespace bench {

struct SpawnedRun {
    double secondsToFirstLine = 0;
    double secondsToExit = 0;
    QStringList lines;
    long peakRssKib = 0;
};

// Runs `program` with `arguments` and `environment` to its end, its error output going to
// `logPath`, timed from the spawn; fails with that output unless it ends with status 0.
SpawnedRun spawnToEnd(const QString& program, const QStringList& arguments,
                      const QStringList& environment, const QString& logPath);

}  // namespace bench
