/*
 * Times the loading of the new-folder window against a floor that only replays the queries the
 * window ran, each in paired child processes, and returns the medians, their ratio and the clients
 * listed.
 */
#include "Measurements.h"

#include "ChildProcess.h"
#include "Pairing.h"

#include <stdexcept>

namespace bench {

QStringList windowLoadQueries(const QString& parameterFile) {
    auto child = startChild(parameterFile, {QStringLiteral("load")});
    return valuesOf(outputLines(*child), QStringLiteral("query"));
}

OpeningFigures measureOpening(const QString& parameterFile, int repetitions) {
    QStringList queries;
    int clients = 0;
    const auto load = [&] {
        auto child = startChild(parameterFile, {QStringLiteral("load")});
        const QStringList lines = outputLines(*child);
        clients = static_cast<int>(numberOf(lines, QStringLiteral("clients")));
        queries = valuesOf(lines, QStringLiteral("query"));
        // Each load overwrites the queries and the client count, so the floor that follows replays
        // the latest ones.
        return numberOf(lines, QStringLiteral("seconds"));
    };
    const auto floor = [&] {
        auto child = startChild(parameterFile, QStringList{QStringLiteral("floor")} + queries);
        const QStringList lines = outputLines(*child);
        // A floor that reads a different number of rows than the window listed did not replay the
        // same work.
        if (numberOf(lines, QStringLiteral("rows")) != clients) {
            throw std::runtime_error("the floor read another number of clients than listed");
        }
        return numberOf(lines, QStringLiteral("seconds"));
    };
    // The first load comes first: it names the queries of the floor.
    const PairedMedians figures = measurePaired(repetitions, load, floor);
    return {figures.first, figures.second, figures.ratio, clients};
}

}  // namespace bench
