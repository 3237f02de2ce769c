/*
 * Measures the client list in child processes on the real display, alternating a small and a large
 * database in pairs. Each child prints its counts and timings. For each pair the parent keeps the
 * open time of both lists and, from the large list only, each keystroke time matched with the
 * plain-loop time for the same typed prefix.
 */
#include "Measurements.h"

#include "ChildProcess.h"
#include "Pairing.h"

#include <QTextStream>

#include <exception>
#include <vector>

namespace bench {

namespace {

// One child's parsed output.
struct ClientListRun {
    int clients = 0;
    double open = 0;
    std::vector<double> keystrokes;
    std::vector<double> loops;
};

ClientListRun runOnceTried(const QString& parameterFile) {
    // On the X display, as a person sees the list: popups are real windows there.
    auto child = startChild(parameterFile, {QStringLiteral("clients")}, true);
    const QStringList lines = outputLines(*child);
    ClientListRun run;
    run.clients = static_cast<int>(numberOf(lines, QStringLiteral("clients")));
    run.open = numberOf(lines, QStringLiteral("open"));
    for (const QString& value : valuesOf(lines, QStringLiteral("keystroke"))) {
        run.keystrokes.push_back(value.toDouble());
    }
    for (const QString& value : valuesOf(lines, QStringLiteral("loop"))) {
        run.loops.push_back(value.toDouble());
    }
    return run;
}

// A run whose list or popup never painted is run once more, and said on the error output.
ClientListRun runOnce(const QString& parameterFile) {
    // Only one retry: a second failure propagates and ends the benchmark.
    try {
        return runOnceTried(parameterFile);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "bench: client list run again after: " << e.what() << Qt::endl;
        return runOnceTried(parameterFile);
    }
}

}  // namespace

ClientListFigures measureClientList(const QString& smallParameters, const QString& largeParameters,
                                    int repetitions) {
    ClientListFigures figures;
    ClientListRun small;
    ClientListRun large;
    const auto pairDone = [&] {
        // Overwritten on every pair, so the counts kept are those of the last pair.
        figures.smallListed = small.clients;
        figures.largeListed = large.clients;
        figures.open.push_back({large.open, small.open});
        // Both lists start at the second typed character, so index k is the prefix of k + 2
        // characters; the shorter list bounds the pairing.
        for (std::size_t k = 0; k < large.keystrokes.size() && k < large.loops.size(); ++k) {
            figures.keystrokes.push_back({large.keystrokes[k], large.loops[k]});
        }
    };
    runPaired(
        repetitions, [&] { small = runOnce(smallParameters); },
        [&] { large = runOnce(largeParameters); }, pairDone);
    return figures;
}

}  // namespace bench
