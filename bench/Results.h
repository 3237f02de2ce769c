#pragma once

#include "Measurements.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace bench {

struct Results {
    QString revision;
    // A person's clock on 100,000 listed clients.
    PersonPairs sqlitePerson;
    PersonPairs postgresPerson;
    std::vector<Pair> firstKeystroke;
    // Growth per listed client against its texts' size; the peaks against the plain program's.
    MemoryPairs memory;
    int memoryClients = 0;
    ClientListFigures clients;
    std::vector<PeopleStep> sqlitePeople;
    std::vector<PeopleStep> postgresPeople;
    std::vector<SaturationStep> sqliteSaturation;
    std::vector<SaturationStep> postgresSaturation;
};

// Against the plain program: no slower.
inline constexpr double kPlainTarget = 1.0;
// Against the statements alone: what the program adds to them.
inline constexpr double kStatementsTarget = 1.2;
inline constexpr double kClientListOpenTarget = 1.5;
inline constexpr double kBytesPerClientTarget = 2;
// No one of the people waits longer than this many times the floor's 99th percentile.
inline constexpr double kPeopleLongestTarget = 3;

// The table of the targets, in Markdown.
QString resultsTable(const Results& results);
// The people and the saturation loop, in Markdown, and the saturation loop's plot data: per
// backend a block of lines "<processes> <program folders/s> <raw folders/s> <program p99 ms>
// <raw p99 ms>".
QString peopleTable(const Results& results);
QString workstationPlotData(const Results& results);

// Every figure with its spread and every pair, under the keys readers look them up by.
QJsonObject resultsJson(const Results& results);

}  // namespace bench
