#include "Measurements.h"

#include "ChildProcess.h"
#include "Pairing.h"
#include "Timing.h"

#include <stdexcept>
#include <vector>

namespace bench {

QStringList windowLoadQueries(const QString& parameterFile) {
    auto child = startChild(parameterFile, {QStringLiteral("load")});
    return valuesOf(outputLines(*child), QStringLiteral("query"));
}

OpeningFigures measureOpening(const QString& parameterFile, int repetitions) {
    std::vector<double> loads;
    std::vector<double> floors;
    std::vector<double> ratios;
    QStringList queries;
    int clients = 0;
    const auto load = [&] {
        auto child = startChild(parameterFile, {QStringLiteral("load")});
        const QStringList lines = outputLines(*child);
        loads.push_back(numberOf(lines, QStringLiteral("seconds")));
        clients = static_cast<int>(numberOf(lines, QStringLiteral("clients")));
        queries = valuesOf(lines, QStringLiteral("query"));
    };
    const auto floor = [&] {
        auto child = startChild(parameterFile, QStringList{QStringLiteral("floor")} + queries);
        const QStringList lines = outputLines(*child);
        floors.push_back(numberOf(lines, QStringLiteral("seconds")));
        if (numberOf(lines, QStringLiteral("rows")) != clients) {
            throw std::runtime_error("the floor read another number of clients than listed");
        }
    };
    // The first load comes first: it names the queries of the floor.
    runPaired(repetitions, load, floor, [&] { ratios.push_back(loads.back() / floors.back()); });
    return {median(loads), median(floors), median(ratios), clients};
}

}  // namespace bench
