#include "Measurements.h"

#include "Pairing.h"
#include "RawConnection.h"
#include "Timing.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

void run(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        throw std::runtime_error(query.lastError().text().toStdString());
    }
}

// No folders and no counters: the next run starts every counter at 1.
void clearFolders(RawConnection& connection) {
    QSqlQuery query(connection.database());
    for (const char* table : {"tolvenas", "contador", "historial"}) {
        run(query, QStringLiteral("delete from ") + QLatin1String(table));
    }
}

// The numbers handed out since clearFolders() are exactly 1..total on one counter: no number
// twice, none skipped, no folder lost.
void requireGapFreeNumbers(RawConnection& connection, int total, const QString& what) {
    const auto fail = [&](const QString& problem) {
        throw std::runtime_error((what + QStringLiteral(": ") + problem).toStdString());
    };
    QSqlQuery counters(connection.database());
    run(counters, QStringLiteral("select numero from contador"));
    if (!counters.next() || counters.value(0).toInt() != total || counters.next()) {
        fail(QStringLiteral("the counter is not one row at %1").arg(total));
    }
    QSqlQuery folders(connection.database());
    run(folders, QStringLiteral("select Numero from tolvenas"));
    std::vector<int> numbers;
    while (folders.next()) {
        numbers.push_back(folders.value(0).toString().section(u'-', -1).toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    if (static_cast<int>(numbers.size()) != total) {
        fail(QStringLiteral("%1 folders instead of %2").arg(numbers.size()).arg(total));
    }
    for (int i = 0; i < total; ++i) {
        if (numbers[i] != i + 1) {
            fail(QStringLiteral("the numbers are not 1..%1").arg(total));
        }
    }
}

Throughput throughputOf(const std::vector<double>& rates, const std::vector<double>& seconds) {
    return {median(rates), percentile(seconds, 50), percentile(seconds, 99)};
}

}  // namespace

std::vector<WorkstationStep> simulateWorkstations(const QString& parameterFile,
                                                  const QString& connectionString,
                                                  const std::vector<int>& processCounts,
                                                  int foldersEach, int repetitions) {
    RawConnection check(connectionString);
    std::vector<WorkstationStep> steps;
    for (const int processes : processCounts) {
        const int total = processes * foldersEach;
        std::vector<double> programRates;
        std::vector<double> rawRates;
        std::vector<double> programSeconds;
        std::vector<double> rawSeconds;
        std::vector<double> ratios;
        const auto measure = [&](const QString& mode, std::vector<double>& rates,
                                 std::vector<double>& seconds) {
            clearFolders(check);
            const NumberingRun run = measureNumbering(parameterFile, mode, processes, foldersEach);
            requireGapFreeNumbers(check, total,
                                  QStringLiteral("%1, %2 processes").arg(mode).arg(processes));
            rates.push_back(run.foldersPerSecond);
            seconds.insert(seconds.end(), run.folderSeconds.begin(), run.folderSeconds.end());
        };
        runPaired(
            repetitions, [&] { measure(QStringLiteral("program"), programRates, programSeconds); },
            [&] { measure(QStringLiteral("raw"), rawRates, rawSeconds); },
            [&] { ratios.push_back(programRates.back() / rawRates.back()); });
        steps.push_back({processes, throughputOf(programRates, programSeconds),
                         throughputOf(rawRates, rawSeconds), median(ratios)});
    }
    return steps;
}

}  // namespace bench
