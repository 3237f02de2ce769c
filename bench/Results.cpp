#include "Results.h"

#include "Timing.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <optional>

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

QString milliseconds(double seconds) {
    return fixed(seconds * 1000, 1);
}

class Table {
  public:
    explicit Table(QStringList lines) : lines_(std::move(lines)) {}
    void row(const QStringList& cells) {
        lines_ << QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    }
    QString text() const { return lines_.join(u'\n') + u'\n'; }

  private:
    QStringList lines_;
};

// A row of a ratio: the program's and the floor's medians, the ratio with its spread, and the
// target with its verdict (both cells empty for a figure without a target).
void targetRow(Table& table, const QString& measure, const QString& backend,
               const std::vector<Pair>& pairs, std::optional<double> target, int decimals,
               const QString& unit = QStringLiteral("s")) {
    const Spread ratio = ratioSpread(pairs);
    table.row(
        {measure + QStringLiteral(", ") + unit, backend,
         fixed(programSpread(pairs).median, decimals), fixed(floorSpread(pairs).median, decimals),
         spreadText(ratio, 2), target ? QStringLiteral("≤ %1").arg(*target) : QString(),
         target ? verdict(ratio.median <= *target) : QString(), QString::number(pairs.size())});
}

const PeopleStep* stepOf(const std::vector<PeopleStep>& steps, int people) {
    for (const PeopleStep& step : steps) {
        if (step.people == people) {
            return &step;
        }
    }
    return nullptr;
}

// The longest wait of the program's people against the floor's 99th percentile.
double longestOverFloor(const PeopleStep& step) {
    const double longest = *std::max_element(step.programWaits.begin(), step.programWaits.end());
    return longest / percentile(step.floorWaits, 99);
}

void peopleTargetRows(Table& table, const QString& backend, const std::vector<PeopleStep>& steps) {
    const PeopleStep* step = stepOf(steps, 64);
    if (step == nullptr) {
        return;
    }
    targetRow(table, QStringLiteral("64 people pressing \"Generar\" at once, median wait"), backend,
              step->medians, kPeopleWaitTarget, 3);
    const double longest = longestOverFloor(*step);
    table.row({QStringLiteral("64 people: longest wait / the floor's 99th percentile, s"), backend,
               fixed(*std::max_element(step->programWaits.begin(), step->programWaits.end()), 3),
               fixed(percentile(step->floorWaits, 99), 3), fixed(longest, 2),
               QStringLiteral("≤ %1").arg(kPeopleLongestTarget),
               verdict(longest <= kPeopleLongestTarget), QString::number(step->medians.size())});
}

QJsonObject peopleJson(const std::vector<PeopleStep>& steps) {
    QJsonObject byPeople;
    for (const PeopleStep& step : steps) {
        QJsonObject figures;
        insertSpread(figures, QStringLiteral("wait_ratio"), ratioSpread(step.medians));
        insertSpread(figures, QStringLiteral("program_wait_seconds"), spreadOf(step.programWaits));
        insertSpread(figures, QStringLiteral("floor_wait_seconds"), spreadOf(step.floorWaits));
        figures.insert(QStringLiteral("program_wait_p99_seconds"),
                       percentile(step.programWaits, 99));
        figures.insert(QStringLiteral("floor_wait_p99_seconds"), percentile(step.floorWaits, 99));
        figures.insert(QStringLiteral("longest_over_floor_p99"), longestOverFloor(step));
        figures.insert(QStringLiteral("pairs_of_median_waits"), pairsJson(step.medians));
        byPeople.insert(QString::number(step.people), figures);
    }
    return byPeople;
}

QJsonObject saturationJson(const std::vector<SaturationStep>& steps) {
    QJsonObject byProcesses;
    for (const SaturationStep& step : steps) {
        QJsonObject figures;
        insertSpread(figures, QStringLiteral("rate_ratio"), ratioSpread(step.rates));
        insertSpread(figures, QStringLiteral("program_folders_per_second"),
                     programSpread(step.rates));
        insertSpread(figures, QStringLiteral("raw_folders_per_second"), floorSpread(step.rates));
        figures.insert(QStringLiteral("program_p99_seconds"), percentile(step.programSeconds, 99));
        figures.insert(QStringLiteral("raw_p99_seconds"), percentile(step.rawSeconds, 99));
        figures.insert(QStringLiteral("pairs_of_rates"), pairsJson(step.rates));
        byProcesses.insert(QString::number(step.processes), figures);
    }
    return byProcesses;
}

}  // namespace

QString resultsTable(const Results& results) {
    Table table({
        QStringLiteral("| measure | backend | program | floor | ratio: median (IQR, range) | "
                       "target | | pairs |"),
        QStringLiteral("|---|---|---:|---:|---|---|---|---:|"),
    });
    const QString listed = thousands(results.sqlitePerson.clientsListed);
    targetRow(
        table,
        QStringLiteral("process start to the painted, prepared window, %1 clients").arg(listed),
        QStringLiteral("SQLite"), results.sqlitePerson.windowReady, kWindowReadyTarget, 3);
    targetRow(table,
              QStringLiteral("process start to the painted, prepared window, %1 clients")
                  .arg(thousands(results.postgresPerson.clientsListed)),
              QStringLiteral("PostgreSQL"), results.postgresPerson.windowReady, kWindowReadyTarget,
              3);
    targetRow(
        table, QStringLiteral("press of \"Generar\" to the process's end, %1 clients").arg(listed),
        QStringLiteral("SQLite"), results.sqlitePerson.generarToExit, kGenerarToExitTarget, 3);
    targetRow(table,
              QStringLiteral("press of \"Generar\" to the process's end, %1 clients")
                  .arg(thousands(results.postgresPerson.clientsListed)),
              QStringLiteral("PostgreSQL"), results.postgresPerson.generarToExit,
              kGenerarToExitTarget, 3);
    targetRow(table,
              QStringLiteral("first keystroke right after the window loaded to the painted "
                             "search popup / plain scan, %1 clients")
                  .arg(thousands(results.clients.largeListed)),
              QStringLiteral("SQLite"), results.clients.firstKeystroke, kFirstKeystrokeTarget, 4);
    targetRow(
        table,
        QStringLiteral("click on the arrow button to the painted list, %1 clients / %2")
            .arg(thousands(results.clients.largeListed), thousands(results.clients.smallListed)),
        QStringLiteral("SQLite"), results.clients.open, kClientListOpenTarget, 4);
    targetRow(table,
              QStringLiteral("growth per listed client (peak with %1 clients less peak with none) "
                             "/ its texts' UTF-16 size")
                  .arg(thousands(results.memoryClients)),
              QStringLiteral("SQLite"), results.memory, kBytesPerClientTarget, 0,
              QStringLiteral("bytes"));
    peopleTargetRows(table, QStringLiteral("SQLite"), results.sqlitePeople);
    peopleTargetRows(table, QStringLiteral("PostgreSQL"), results.postgresPeople);
    targetRow(table,
              QStringLiteral("later keystrokes to the painted search popup / scan of the "
                             "prepared texts (no target)"),
              QStringLiteral("SQLite"), results.clients.keystrokes, std::nullopt, 4);
    return table.text();
}

QString peopleTable(const Results& results) {
    Table people({
        QStringLiteral("| people | backend | program wait p50 / p99 / longest, ms | floor wait "
                       "p50 / p99, ms | ratio of the median waits: median (IQR, range) | runs |"),
        QStringLiteral("|---:|---|---:|---:|---|---:|"),
    });
    const auto peopleRows = [&people](const QString& backend,
                                      const std::vector<PeopleStep>& steps) {
        for (const PeopleStep& step : steps) {
            people.row(
                {QString::number(step.people), backend,
                 milliseconds(percentile(step.programWaits, 50)) + QStringLiteral(" / ") +
                     milliseconds(percentile(step.programWaits, 99)) + QStringLiteral(" / ") +
                     milliseconds(
                         *std::max_element(step.programWaits.begin(), step.programWaits.end())),
                 milliseconds(percentile(step.floorWaits, 50)) + QStringLiteral(" / ") +
                     milliseconds(percentile(step.floorWaits, 99)),
                 spreadText(ratioSpread(step.medians), 2), QString::number(step.medians.size())});
        }
    };
    peopleRows(QStringLiteral("SQLite"), results.sqlitePeople);
    peopleRows(QStringLiteral("PostgreSQL"), results.postgresPeople);

    Table saturation({
        QStringLiteral("| processes | backend | program, folders/s | raw, folders/s | ratio: "
                       "median (IQR, range) | program p99, ms | raw p99, ms | pairs |"),
        QStringLiteral("|---:|---|---:|---:|---|---:|---:|---:|"),
    });
    const auto saturationRows = [&saturation](const QString& backend,
                                              const std::vector<SaturationStep>& steps) {
        for (const SaturationStep& step : steps) {
            saturation.row({QString::number(step.processes), backend,
                            fixed(programSpread(step.rates).median, 1),
                            fixed(floorSpread(step.rates).median, 1),
                            spreadText(ratioSpread(step.rates), 2),
                            milliseconds(percentile(step.programSeconds, 99)),
                            milliseconds(percentile(step.rawSeconds, 99)),
                            QString::number(step.rates.size())});
        }
    };
    saturationRows(QStringLiteral("SQLite"), results.sqliteSaturation);
    saturationRows(QStringLiteral("PostgreSQL"), results.postgresSaturation);
    return QStringLiteral("People, each pressing once:\n\n") + people.text() +
           QStringLiteral("\nThe saturation loop (throughput, not people):\n\n") +
           saturation.text();
}

QString workstationPlotData(const Results& results) {
    QString data;
    const auto block = [&data](const QString& backend, const std::vector<SaturationStep>& steps) {
        data += QStringLiteral("# %1\n").arg(backend);
        for (const SaturationStep& step : steps) {
            data += QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(step.processes)
                        .arg(fixed(programSpread(step.rates).median, 2),
                             fixed(floorSpread(step.rates).median, 2),
                             milliseconds(percentile(step.programSeconds, 99)),
                             milliseconds(percentile(step.rawSeconds, 99)));
        }
        data += QStringLiteral("\n\n");
    };
    block(QStringLiteral("SQLite"), results.sqliteSaturation);
    block(QStringLiteral("PostgreSQL"), results.postgresSaturation);
    return data;
}

QJsonObject resultsJson(const Results& results) {
    QJsonObject json{{QStringLiteral("revision"), results.revision}};
    QJsonObject pairs;
    const auto ratio = [&](const QString& key, const std::vector<Pair>& measured) {
        insertSpread(json, key, ratioSpread(measured));
        pairs.insert(key, pairsJson(measured));
    };
    ratio(QStringLiteral("window_ready_ratio_sqlite"), results.sqlitePerson.windowReady);
    ratio(QStringLiteral("window_ready_ratio_postgresql"), results.postgresPerson.windowReady);
    ratio(QStringLiteral("generar_to_exit_ratio_sqlite"), results.sqlitePerson.generarToExit);
    ratio(QStringLiteral("generar_to_exit_ratio_postgresql"), results.postgresPerson.generarToExit);
    ratio(QStringLiteral("first_keystroke_ratio"), results.clients.firstKeystroke);
    ratio(QStringLiteral("client_list_open_ratio"), results.clients.open);
    ratio(QStringLiteral("client_keystroke_ratio"), results.clients.keystrokes);
    ratio(QStringLiteral("bytes_per_client_ratio"), results.memory);
    if (const PeopleStep* step = stepOf(results.sqlitePeople, 64)) {
        ratio(QStringLiteral("people_64_wait_ratio_sqlite"), step->medians);
        json.insert(QStringLiteral("people_64_longest_over_floor_p99_sqlite"),
                    longestOverFloor(*step));
    }
    if (const PeopleStep* step = stepOf(results.postgresPeople, 64)) {
        ratio(QStringLiteral("people_64_wait_ratio_postgresql"), step->medians);
        json.insert(QStringLiteral("people_64_longest_over_floor_p99_postgresql"),
                    longestOverFloor(*step));
    }
    json.insert(QStringLiteral("pairs"), pairs);
    json.insert(QStringLiteral("people"),
                QJsonObject{{QStringLiteral("sqlite"), peopleJson(results.sqlitePeople)},
                            {QStringLiteral("postgresql"), peopleJson(results.postgresPeople)}});
    json.insert(
        QStringLiteral("saturation_loop"),
        QJsonObject{{QStringLiteral("sqlite"), saturationJson(results.sqliteSaturation)},
                    {QStringLiteral("postgresql"), saturationJson(results.postgresSaturation)}});
    return json;
}

}  // namespace bench
