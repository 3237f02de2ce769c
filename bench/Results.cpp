#include "Results.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace bench {

namespace {

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString thousands(int number) {
    return QLocale(QLocale::English).toString(number);
}

QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("**missed**");
}

class Table {
  public:
    void row(const QStringList& cells) {
        lines_ << QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    }
    QString text() const { return lines_.join(u'\n') + u'\n'; }

  private:
    QStringList lines_{
        QStringLiteral("| measure | backend | program | floor / raw | ratio | target | |"),
        QStringLiteral("|---|---|---:|---:|---:|---|---|"),
    };
};

void openingRow(Table& table, const QString& backend, int agents, const OpeningFigures& figures,
                const QString& target, const QString& verdictText) {
    table.row({QStringLiteral("window load, %1 agents (%2 listed), s")
                   .arg(thousands(agents), thousands(figures.clientsListed)),
               backend, fixed(figures.loadSeconds, 3), fixed(figures.floorSeconds, 3),
               fixed(figures.ratio, 2), target, verdictText});
}

void loadTargetRow(Table& table, const QString& backend, const OpeningFigures& figures) {
    openingRow(table, backend, kMainAgents, figures, QStringLiteral("≤ %1").arg(kLoadRatioTarget),
               verdict(figures.ratio <= kLoadRatioTarget));
}

void numberingRows(Table& table, const QString& backend,
                   const std::map<int, NumberingRates>& byProcesses) {
    for (const auto& [processes, rates] : byProcesses) {
        table.row({QStringLiteral("folders per second, %1 process%2")
                       .arg(processes)
                       .arg(processes == 1 ? QString() : QStringLiteral("es")),
                   backend, fixed(rates.program, 1), fixed(rates.raw, 1), fixed(rates.ratio, 2),
                   QStringLiteral("≥ %1").arg(kNumberingRatioTarget),
                   verdict(rates.ratio >= kNumberingRatioTarget)});
    }
}

// The other data sets, with the time per agent against the smallest one's (1 when linear).
void scalingRows(Table& table, const std::map<int, OpeningFigures>& byAgents) {
    const auto& [smallest, smallestFigures] = *byAgents.begin();
    const double secondsPerAgent = smallestFigures.loadSeconds / smallest;
    for (const auto& [agents, figures] : byAgents) {
        if (agents == kMainAgents) {
            continue;
        }
        const double growth = figures.loadSeconds / agents / secondsPerAgent;
        openingRow(table, QStringLiteral("SQLite"), agents, figures,
                   QStringLiteral("time per agent ×%1 of %2's (linear: 1)")
                       .arg(fixed(growth, 2), thousands(smallest)),
                   QString());
    }
}

void startRows(Table& table, const StartFigures& start) {
    table.row({QStringLiteral("start to loaded window, %1 agents, s").arg(thousands(kMainAgents)),
               QStringLiteral("SQLite"), fixed(start.medianSeconds, 3), QString(), QString(),
               QString(), QString()});
    table.row({QStringLiteral("peak memory of that process, MiB"), QStringLiteral("SQLite"),
               fixed(start.peakRssMib, 1), QString(), QString(), QString(), QString()});
}

void folderRow(Table& table, const QString& backend, const FolderFigures& figures) {
    table.row({QStringLiteral("one folder, fresh process from start to exit, %1 agents, s")
                   .arg(thousands(kMainAgents)),
               backend, fixed(figures.programSeconds, 3), fixed(figures.floorSeconds, 3),
               fixed(figures.ratio, 2), QStringLiteral("≤ %1").arg(kFolderRatioTarget),
               verdict(figures.ratio <= kFolderRatioTarget)});
}

double memoryOverTexts(const MemoryFigures& memory) {
    return (memory.windowMib - memory.plainListMib) / memory.textsMib;
}

void memoryRow(Table& table, const MemoryFigures& memory) {
    table.row({QStringLiteral("peak memory, loaded window / its texts in a plain list, %1 agents "
                              "(%2 listed), MiB; ratio: the difference in sizes of the texts "
                              "(%3 MiB)")
                   .arg(thousands(kMemoryAgents), thousands(kMemoryAgents / 2),
                        fixed(memory.textsMib, 1)),
               QStringLiteral("SQLite"), fixed(memory.windowMib, 1), fixed(memory.plainListMib, 1),
               fixed(memoryOverTexts(memory), 2),
               QStringLiteral("< %1").arg(kMemoryOverTextsTarget),
               verdict(memoryOverTexts(memory) < kMemoryOverTextsTarget)});
}

const WorkstationStep& largestStep(const std::vector<WorkstationStep>& steps) {
    return steps.back();
}

void scalingRow(Table& table, const QString& backend, const std::vector<WorkstationStep>& steps) {
    const WorkstationStep& step = largestStep(steps);
    table.row({QStringLiteral("folders per second, %1 workstations at once").arg(step.processes),
               backend, fixed(step.program.foldersPerSecond, 1),
               fixed(step.raw.foldersPerSecond, 1), fixed(step.ratio, 2),
               QStringLiteral("≥ %1").arg(kScalingRatioTarget),
               verdict(step.ratio >= kScalingRatioTarget)});
}

QJsonObject throughputJson(const Throughput& throughput) {
    return {{QStringLiteral("folders_per_second"), throughput.foldersPerSecond},
            {QStringLiteral("p50_seconds"), throughput.p50Seconds},
            {QStringLiteral("p99_seconds"), throughput.p99Seconds}};
}

// Per count of processes: the program's and the raw figures and their ratio.
QJsonObject workstationsJson(const std::vector<WorkstationStep>& steps) {
    QJsonObject byProcesses;
    for (const WorkstationStep& step : steps) {
        byProcesses.insert(QString::number(step.processes),
                           QJsonObject{{QStringLiteral("program"), throughputJson(step.program)},
                                       {QStringLiteral("raw"), throughputJson(step.raw)},
                                       {QStringLiteral("ratio"), step.ratio}});
    }
    return byProcesses;
}

QString milliseconds(double seconds) {
    return fixed(seconds * 1000, 1);
}

}  // namespace

QString workstationTable(const Results& results) {
    QStringList lines{
        QStringLiteral("| workstations | backend | program, folders/s | raw, folders/s | ratio | "
                       "program p50 / p99, ms | raw p50 / p99, ms |"),
        QStringLiteral("|---:|---|---:|---:|---:|---:|---:|"),
    };
    const auto rows = [&lines](const QString& backend, const std::vector<WorkstationStep>& steps) {
        for (const WorkstationStep& step : steps) {
            lines << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 / %7 | %8 / %9 |")
                         .arg(QString::number(step.processes), backend,
                              fixed(step.program.foldersPerSecond, 1),
                              fixed(step.raw.foldersPerSecond, 1), fixed(step.ratio, 2),
                              milliseconds(step.program.p50Seconds),
                              milliseconds(step.program.p99Seconds),
                              milliseconds(step.raw.p50Seconds), milliseconds(step.raw.p99Seconds));
        }
    };
    rows(QStringLiteral("SQLite"), results.sqliteWorkstations);
    rows(QStringLiteral("PostgreSQL"), results.postgresWorkstations);
    return lines.join(u'\n') + u'\n';
}

QString workstationPlotData(const Results& results) {
    QString data;
    const auto block = [&data](const QString& backend, const std::vector<WorkstationStep>& steps) {
        data += QStringLiteral("# %1\n").arg(backend);
        for (const WorkstationStep& step : steps) {
            data +=
                QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(step.processes)
                    .arg(fixed(step.program.foldersPerSecond, 2),
                         fixed(step.raw.foldersPerSecond, 2), milliseconds(step.program.p99Seconds),
                         milliseconds(step.raw.p99Seconds));
        }
        data += QStringLiteral("\n\n");
    };
    block(QStringLiteral("SQLite"), results.sqliteWorkstations);
    block(QStringLiteral("PostgreSQL"), results.postgresWorkstations);
    return data;
}

QString resultsTable(const Results& results) {
    Table table;
    loadTargetRow(table, QStringLiteral("SQLite"), results.sqliteOpeningByAgents.at(kMainAgents));
    loadTargetRow(table, QStringLiteral("PostgreSQL"), results.postgresOpening);
    numberingRows(table, QStringLiteral("SQLite"), results.sqliteNumberingByProcesses);
    numberingRows(table, QStringLiteral("PostgreSQL"), results.postgresNumberingByProcesses);
    folderRow(table, QStringLiteral("SQLite"), results.sqliteFolder);
    folderRow(table, QStringLiteral("PostgreSQL"), results.postgresFolder);
    scalingRow(table, QStringLiteral("SQLite"), results.sqliteWorkstations);
    scalingRow(table, QStringLiteral("PostgreSQL"), results.postgresWorkstations);
    memoryRow(table, results.memory);
    scalingRows(table, results.sqliteOpeningByAgents);
    startRows(table, results.start);
    return table.text();
}

QJsonObject resultsJson(const Results& results) {
    QJsonObject byAgents;
    for (const auto& [agents, figures] : results.sqliteOpeningByAgents) {
        byAgents.insert(QString::number(agents), figures.loadSeconds);
    }
    const auto& sqlite = results.sqliteNumberingByProcesses;
    const auto& postgres = results.postgresNumberingByProcesses;
    return {
        {QStringLiteral("load_ratio_sqlite"), results.sqliteOpeningByAgents.at(kMainAgents).ratio},
        {QStringLiteral("load_ratio_postgresql"), results.postgresOpening.ratio},
        {QStringLiteral("numbering_ratio_sqlite_1"), sqlite.at(1).ratio},
        {QStringLiteral("numbering_ratio_sqlite_4"), sqlite.at(4).ratio},
        {QStringLiteral("numbering_ratio_postgresql_1"), postgres.at(1).ratio},
        {QStringLiteral("numbering_ratio_postgresql_4"), postgres.at(4).ratio},
        {QStringLiteral("opening_seconds_by_agents"), byAgents},
        {QStringLiteral("start_to_window_seconds"), results.start.medianSeconds},
        {QStringLiteral("peak_rss_mib"), results.start.peakRssMib},
        {QStringLiteral("peak_rss_mib_200k"), results.memory.windowMib},
        {QStringLiteral("plain_list_rss_mib_200k"), results.memory.plainListMib},
        {QStringLiteral("texts_mib_200k"), results.memory.textsMib},
        {QStringLiteral("folder_end_to_end_ratio"),
         std::max(results.sqliteFolder.ratio, results.postgresFolder.ratio)},
        {QStringLiteral("folder_end_to_end_ratio_sqlite"), results.sqliteFolder.ratio},
        {QStringLiteral("folder_end_to_end_ratio_postgresql"), results.postgresFolder.ratio},
        {QStringLiteral("scaling_ratio_sqlite_64"), largestStep(results.sqliteWorkstations).ratio},
        {QStringLiteral("scaling_ratio_postgresql_64"),
         largestStep(results.postgresWorkstations).ratio},
        {QStringLiteral("workstations"),
         QJsonObject{
             {QStringLiteral("sqlite"), workstationsJson(results.sqliteWorkstations)},
             {QStringLiteral("postgresql"), workstationsJson(results.postgresWorkstations)}}},
    };
}

QString clientListTable(const ClientListFigures& figures) {
    QStringList lines{
        QStringLiteral("| measure | %1 listed | %2 listed | ratio | target | |")
            .arg(thousands(figures.smallListed), thousands(figures.largeListed)),
        QStringLiteral("|---|---:|---:|---:|---|---|"),
    };
    const auto row = [&lines](const QStringList& cells) {
        lines << QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    };
    row({QStringLiteral("click on the arrow button to the painted list, s"),
         fixed(figures.openSmallSeconds, 4), fixed(figures.openLargeSeconds, 4),
         fixed(figures.openRatio, 2), QStringLiteral("≤ %1").arg(kClientListOpenRatioTarget),
         verdict(figures.openRatio <= kClientListOpenRatioTarget)});
    row({QStringLiteral("keystroke to the painted search popup / plain loop over the prepared "
                        "texts, s"),
         QString(),
         fixed(figures.keystrokeSeconds, 4) + QStringLiteral(" / ") + fixed(figures.loopSeconds, 4),
         fixed(figures.searchRatio, 2), QStringLiteral("≤ %1").arg(kClientSearchRatioTarget),
         verdict(figures.searchRatio <= kClientSearchRatioTarget)});
    row({QStringLiteral("first keystroke after the window loaded, s"), QString(),
         fixed(figures.firstKeystrokeSeconds, 4), QString(), QString(), QString()});
    return lines.join(u'\n') + u'\n';
}

void addClientListJson(QJsonObject& results, const ClientListFigures& figures) {
    results.insert(QStringLiteral("client_list_open_ratio"), figures.openRatio);
    results.insert(QStringLiteral("client_search_ratio"), figures.searchRatio);
    results.insert(QStringLiteral("client_list_open_seconds"),
                   QJsonObject{{QString::number(figures.smallListed), figures.openSmallSeconds},
                               {QString::number(figures.largeListed), figures.openLargeSeconds}});
    results.insert(QStringLiteral("client_keystroke_seconds"), figures.keystrokeSeconds);
    results.insert(QStringLiteral("client_first_keystroke_seconds"), figures.firstKeystrokeSeconds);
}

}  // namespace bench
