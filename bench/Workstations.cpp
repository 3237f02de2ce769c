/*
 * Checks the folder-numbering benchmark for gaps. For each process count, it runs paired
 * repetitions of a "program" and a "raw" numbering run, each on emptied tables. After every run it
 * requires the counter and the folder numbers to be exactly 1..processes×foldersEach. Each run's
 * folders-per-second goes into the step's rates, paired program with raw, and its per-folder
 * seconds go into the step's program or raw list. Any failed statement or check throws
 * std::runtime_error and ends the whole simulation.
 */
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

}  // namespace

void clearFolders(RawConnection& connection) {
    QSqlQuery query(connection.database());
    for (const char* table : {"tolvenas", "contador", "historial"}) {
        run(query, QStringLiteral("delete from ") + QLatin1String(table));
    }
}

void requireGapFreeNumbers(RawConnection& connection, int total, const QString& what) {
    const auto fail = [&](const QString& problem) {
        throw std::runtime_error((what + QStringLiteral(": ") + problem).toStdString());
    };
    QSqlQuery counters(connection.database());
    run(counters, QStringLiteral("select numero from contador"));
    // There must be exactly one counter row, holding `total`; the second next() catches an extra
    // row, so total 6 with rows 6 and 6 fails.
    if (!counters.next() || counters.value(0).toInt() != total || counters.next()) {
        fail(QStringLiteral("the counter is not one row at %1").arg(total));
    }
    QSqlQuery folders(connection.database());
    run(folders, QStringLiteral("select Numero from tolvenas"));
    std::vector<int> numbers;
    while (folders.next()) {
        // The number is the text after the last '-', so "A-12" gives 12; text without a dash is
        // parsed whole.
        numbers.push_back(folders.value(0).toString().section(u'-', -1).toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    if (static_cast<int>(numbers.size()) != total) {
        fail(QStringLiteral("%1 folders instead of %2").arg(numbers.size()).arg(total));
    }
    // After sorting, position i must hold i+1, so a duplicate also fails: total 3 with 1, 2, 2
    // stops at i = 2.
    for (int i = 0; i < total; ++i) {
        if (numbers[i] != i + 1) {
            fail(QStringLiteral("the numbers are not 1..%1").arg(total));
        }
    }
}

std::vector<SaturationStep> simulateWorkstations(const QString& parameterFile,
                                                 const QString& connectionString,
                                                 const std::vector<int>& processCounts,
                                                 int foldersEach, int repetitions) {
    RawConnection check(connectionString);
    std::vector<SaturationStep> steps;
    for (const int processes : processCounts) {
        const int total = processes * foldersEach;
        SaturationStep step{processes, {}, {}, {}};
        std::vector<double> programRates;
        std::vector<double> rawRates;
        const auto measure = [&](const QString& mode, std::vector<double>& rates,
                                 std::vector<double>& seconds) {
            // The tables are emptied before every run, so the check below sees only this run's
            // folders and counter.
            clearFolders(check);
            const NumberingRun run = measureNumbering(parameterFile, mode, processes, foldersEach);
            requireGapFreeNumbers(check, total,
                                  QStringLiteral("%1, %2 processes").arg(mode).arg(processes));
            rates.push_back(run.foldersPerSecond);
            seconds.insert(seconds.end(), run.folderSeconds.begin(), run.folderSeconds.end());
        };
        runPaired(
            repetitions,
            [&] { measure(QStringLiteral("program"), programRates, step.programSeconds); },
            [&] { measure(QStringLiteral("raw"), rawRates, step.rawSeconds); },
            [&] {
                // Pairs the latest rate of each mode, so it needs both measurements of this
                // repetition to have run first.
                step.rates.push_back({programRates.back(), rawRates.back()});
            });
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace bench
