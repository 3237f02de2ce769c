#include "Measurements.h"

#include "ChildProcess.h"
#include "Pairing.h"
#include "Timing.h"

#include <vector>

namespace bench {

namespace {

struct ClientListRun {
    int clients = 0;
    double open = 0;
    std::vector<double> keystrokes;
    std::vector<double> loops;
};

ClientListRun runOnce(const QString& parameterFile) {
    // On the X display, as a person sees the list: popups are real windows there.
    auto child = startChild(parameterFile, {QStringLiteral("clients")}, true);
    const QStringList lines = outputLines(*child);
    ClientListRun run;
    run.clients = static_cast<int>(numberOf(lines, QStringLiteral("clients")));
    run.open = numberOf(lines, QStringLiteral("open"));
    for (const QString& line : lines) {
        const QStringList parts = line.split(u' ');
        if (parts.size() == 2 && parts[0] == QStringLiteral("keystroke")) {
            run.keystrokes.push_back(parts[1].toDouble());
        } else if (parts.size() == 2 && parts[0] == QStringLiteral("loop")) {
            run.loops.push_back(parts[1].toDouble());
        }
    }
    return run;
}

}  // namespace

ClientListFigures measureClientList(const QString& smallParameters, const QString& largeParameters,
                                    int repetitions) {
    ClientListFigures figures;
    std::vector<double> smallOpens;
    std::vector<double> largeOpens;
    std::vector<double> openRatios;
    std::vector<double> firstKeystrokes;
    std::vector<double> keystrokes;
    std::vector<double> loops;
    std::vector<double> searchRatios;
    ClientListRun small;
    ClientListRun large;
    const auto pairDone = [&] {
        figures.smallListed = small.clients;
        figures.largeListed = large.clients;
        smallOpens.push_back(small.open);
        largeOpens.push_back(large.open);
        openRatios.push_back(large.open / small.open);
        if (!large.keystrokes.empty()) {
            firstKeystrokes.push_back(large.keystrokes.front());
        }
        for (std::size_t k = 0; k < large.keystrokes.size() && k < large.loops.size(); ++k) {
            keystrokes.push_back(large.keystrokes[k]);
            loops.push_back(large.loops[k]);
            searchRatios.push_back(large.keystrokes[k] / large.loops[k]);
        }
    };
    runPaired(
        repetitions, [&] { small = runOnce(smallParameters); },
        [&] { large = runOnce(largeParameters); }, pairDone);
    figures.openSmallSeconds = median(smallOpens);
    figures.openLargeSeconds = median(largeOpens);
    figures.openRatio = median(openRatios);
    figures.firstKeystrokeSeconds = median(firstKeystrokes);
    figures.keystrokeSeconds = median(keystrokes);
    figures.loopSeconds = median(loops);
    figures.searchRatio = median(searchRatios);
    return figures;
}

}  // namespace bench
