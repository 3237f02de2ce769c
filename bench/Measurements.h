#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The measurements, each made in processes of its own on the database a parameter file
// configures.
namespace bench {

struct OpeningFigures {
    double loadSeconds = 0;
    double floorSeconds = 0;
    // The median of the ratios load / floor of the pairs measured one after the other.
    double ratio = 0;
    int clientsListed = 0;
};

// The queries the window's first load sends, as one tolvenas-bench load reports them.
QStringList windowLoadQueries(const QString& parameterFile);

// Medians of `repetitions` pairs of a window load and its floor (tolvenas-bench load and
// floor), alternating which of the two goes first.
OpeningFigures measureOpening(const QString& parameterFile, int repetitions);

struct StartFigures {
    double medianSeconds = 0;
    double peakRssMib = 0;
};

// `runs` starts of tolvenas-bench-start, each from the spawn to its "loaded" line; the peak
// memory is the largest resident set any of them reached. Their error output goes to `logPath`.
StartFigures measureStart(const QString& parameterFile, int runs, const QString& logPath);

struct NumberingRun {
    // Folders over the time from the start signal to the last worker done.
    double foldersPerSecond = 0;
    // The time of each folder of every worker.
    std::vector<double> folderSeconds;
};

// `processes` workers in `mode` ("program" or "raw") creating `foldersEach` folders each,
// started together.
NumberingRun measureNumbering(const QString& parameterFile, const QString& mode, int processes,
                              int foldersEach);

struct FolderFigures {
    double programSeconds = 0;
    double floorSeconds = 0;
    // The median of the ratios program / floor of the pairs.
    double ratio = 0;
};

// `repetitions` pairs of a fresh tolvenas-bench-folder (the program from its start to its end
// after one folder) and a fresh bare floor process running the same statements, each timed
// from its spawn to its exit; their error output goes to `logPath`.
FolderFigures measureFolderEndToEnd(const QString& parameterFile, int repetitions,
                                    const QString& logPath);

struct MemoryFigures {
    // The largest resident sets of the loaded window and of a process holding the same texts
    // in a plain list, and those texts' own size.
    double windowMib = 0;
    double plainListMib = 0;
    double textsMib = 0;
};

// `runs` of each process, on the database `parameterFile` configures.
MemoryFigures measureMemory(const QString& parameterFile, int runs, const QString& logPath);

struct Throughput {
    double foldersPerSecond = 0;
    // Percentiles of the time one folder takes.
    double p50Seconds = 0;
    double p99Seconds = 0;
};

struct WorkstationStep {
    int processes = 0;
    Throughput program;
    Throughput raw;
    // The median of the ratios of program / raw throughput of the pairs.
    double ratio = 0;
};

// For each count of processes, `repetitions` pairs of program and raw workers creating
// `foldersEach` folders each on one type and year, started together; after each run checks on
// `connectionString`, the database `parameterFile` configures, that the numbers handed out are
// exactly 1..total.
std::vector<WorkstationStep> simulateWorkstations(const QString& parameterFile,
                                                  const QString& connectionString,
                                                  const std::vector<int>& processCounts,
                                                  int foldersEach, int repetitions);

struct ClientListFigures {
    int smallListed = 0;
    int largeListed = 0;
    // Medians of the click on the arrow button to the painted list, and of the ratios
    // large / small of the pairs measured one after the other.
    double openSmallSeconds = 0;
    double openLargeSeconds = 0;
    double openRatio = 0;
    // With the large list: medians over every keystroke of every run of the keystroke to the
    // painted search popup, of the plain loop over the prepared texts, and of their ratios; the
    // first keystroke of a run alone.
    double keystrokeSeconds = 0;
    double loopSeconds = 0;
    double searchRatio = 0;
    double firstKeystrokeSeconds = 0;
};

// `repetitions` pairs of tolvenas-bench clients on a small and a large list, alternating which
// of the two goes first.
ClientListFigures measureClientList(const QString& smallParameters, const QString& largeParameters,
                                    int repetitions);

}  // namespace bench
