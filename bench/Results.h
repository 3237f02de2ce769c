#pragma once

#include "Measurements.h"

#include <QJsonObject>
#include <QString>

#include <map>
#include <vector>

namespace bench {

struct NumberingRates {
    double program = 0;
    double raw = 0;
    // The median of the ratios program / raw of the runs made one after the other.
    double ratio = 0;
};

struct Results {
    std::map<int, OpeningFigures> sqliteOpeningByAgents;
    OpeningFigures postgresOpening;
    std::map<int, NumberingRates> sqliteNumberingByProcesses;
    std::map<int, NumberingRates> postgresNumberingByProcesses;
    StartFigures start;
    MemoryFigures memory;
    FolderFigures sqliteFolder;
    FolderFigures postgresFolder;
    std::vector<WorkstationStep> sqliteWorkstations;
    std::vector<WorkstationStep> postgresWorkstations;
};

inline constexpr int kMainAgents = 50000;
inline constexpr int kMemoryAgents = 200000;
inline constexpr double kLoadRatioTarget = 1.2;
inline constexpr double kFolderRatioTarget = 1.3;
inline constexpr double kScalingRatioTarget = 0.8;
// The loaded window's peak memory above the plain list's, in sizes of the texts themselves.
inline constexpr double kMemoryOverTextsTarget = 2;
inline constexpr double kNumberingRatioTarget = 0.8;
inline constexpr double kClientListOpenRatioTarget = 1.5;
inline constexpr double kClientSearchRatioTarget = 2;

// The one table of a run, in Markdown.
QString resultsTable(const Results& results);

// The figures the targets are checked on, under the keys readers look them up by.
QJsonObject resultsJson(const Results& results);

// The workstation simulation's table, in Markdown, and its plot data: per backend a block of
// lines "<processes> <program folders/s> <raw folders/s> <program p99 ms> <raw p99 ms>".
QString workstationTable(const Results& results);
QString workstationPlotData(const Results& results);

// The client list's table, in Markdown, and its figures added to `results`.
QString clientListTable(const ClientListFigures& figures);
void addClientListJson(QJsonObject& results, const ClientListFigures& figures);

}  // namespace bench
