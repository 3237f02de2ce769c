/*
 * Compares the whole program with bare processes, each run in a fresh child with the environment
 * of the parameter file. measureFolderEndToEnd pairs runs of tolvenas-bench-folder with runs of
 * this executable's folder-floor mode on the window's load queries. measurePaired returns their
 * medians and ratio. measureMemory alternates the window start program with the texts mode. It
 * keeps the largest peak resident set of each and reports the result in MiB.
 */
#include "Measurements.h"

#include "ChildProcess.h"
#include "Pairing.h"
#include "Spawn.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

// Seconds from the spawn to the exit of a process that must write a folder's number.
double secondsToFolder(const QString& program, const QStringList& arguments,
                       const QStringList& environment, const QString& logPath) {
    const SpawnedRun run = spawnToEnd(program, arguments, environment, logPath);
    // The child must print exactly one non-empty line. Anything else, including extra output,
    // counts as no folder number.
    if (run.lines.size() != 1 || run.lines.front().isEmpty()) {
        throw std::runtime_error(program.toStdString() + " wrote no folder number");
    }
    return run.secondsToExit;
}

}  // namespace

FolderFigures measureFolderEndToEnd(const QString& parameterFile, int repetitions,
                                    const QString& logPath) {
    const QStringList environment = childEnvironment(parameterFile).toStringList();
    const QString directory = QCoreApplication::applicationDirPath();
    const QStringList floorArguments =
        QStringList{QStringLiteral("folder-floor")} + windowLoadQueries(parameterFile);
    const PairedMedians figures = measurePaired(
        repetitions,
        [&] {
            return secondsToFolder(directory + QStringLiteral("/tolvenas-bench-folder"), {},
                                   environment, logPath);
        },
        [&] {
            return secondsToFolder(QCoreApplication::applicationFilePath(), floorArguments,
                                   environment, logPath);
        });
    return {figures.first, figures.second, figures.ratio};
}

MemoryFigures measureMemory(const QString& parameterFile, int runs, const QString& logPath) {
    const QStringList environment = childEnvironment(parameterFile).toStringList();
    const QString window =
        QCoreApplication::applicationDirPath() + QStringLiteral("/tolvenas-bench-start");
    const QStringList textsArguments =
        QStringList{QStringLiteral("texts")} + windowLoadQueries(parameterFile);
    long windowKib = 0;
    long plainKib = 0;
    double textBytes = 0;
    for (int i = 0; i < runs; ++i) {
        windowKib = std::max(windowKib, spawnToEnd(window, {}, environment, logPath).peakRssKib);
        const SpawnedRun plain = spawnToEnd(QCoreApplication::applicationFilePath(), textsArguments,
                                            environment, logPath);
        plainKib = std::max(plainKib, plain.peakRssKib);
        // Each run reads the same queries, so the last run's "bytes" value stands for all of them.
        textBytes = numberOf(plain.lines, QStringLiteral("bytes"));
    }
    // Each KiB figure is divided by 1024, so 204800 KiB becomes 200 MiB. Bytes are divided by 1024
    // twice.
    return {windowKib / 1024.0, plainKib / 1024.0, textBytes / (1024.0 * 1024.0)};
}

}  // namespace bench
