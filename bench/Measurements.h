#pragma once

#include <QString>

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

// Folders per second of `processes` workers in `mode` ("program" or "raw") creating
// `foldersEach` folders each, from the start signal to the last of them done.
double measureNumbering(const QString& parameterFile, const QString& mode, int processes,
                        int foldersEach);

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
