/*
 * Turns the collected results into a Markdown table of targeted ratios, Markdown tables of the
 * people and saturation-loop steps, plain-text plot data and a JSON object. Every figure is a list
 * of program/floor pairs. The Spread helpers reduce each list to a median with quartiles and
 * range. A target is met when the median of the per-pair ratios is at most the target. The
 * 64-people step is looked up by its count; when no step has 64 people, its rows and keys are left
 * out. SQLite and PostgreSQL go through the same lambdas in that order, so their rows and keys
 * come out in that order.
 */
#include "Results.h"

#include "Timing.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace bench {

namespace {

// Fixed-point text with `decimals` digits after the point; fixed(1.23456, 2) gives "1.23".
QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Groups digits with commas whatever the system locale; 100000 gives "100,000".
QString thousands(int number) {
    return QLocale(QLocale::English).toString(number);
}

// The missed verdict is bold in Markdown, so it stands out in the table.
QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("**missed**");
}

// Seconds to milliseconds with one decimal; 0.01234 gives "12.3".
QString milliseconds(double seconds) {
    return fixed(seconds * 1000, 1);
}

// Takes the pairs by copy and divides both sides by 1024², turning bytes into MiB. Each ratio is
// unchanged because both sides shrink alike.
std::vector<Pair> mebibytes(std::vector<Pair> pairs) {
    for (Pair& pair : pairs) {
        pair.program /= 1024 * 1024;
        pair.floor /= 1024 * 1024;
    }
    return pairs;
}

// Accumulates Markdown lines, starting with the header lines it is given. Each row becomes one
// pipe-separated line, and text() ends with a newline.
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
    // The verdict uses the median of the per-pair ratios, not the quotient of the two medians
    // shown beside it. With target 1.2 and a median ratio of 1.25, the row shows "≤ 1.2" and
    // "**missed**". The last cell counts the pairs.
    const Spread ratio = ratioSpread(pairs);
    table.row(
        {measure + QStringLiteral(", ") + unit, backend,
         fixed(programSpread(pairs).median, decimals), fixed(floorSpread(pairs).median, decimals),
         spreadText(ratio, 2), target ? QStringLiteral("≤ %1").arg(*target) : QString(),
         target ? verdict(ratio.median <= *target) : QString(), QString::number(pairs.size())});
}

// Returns a pointer into `steps`, valid only while `steps` is alive and unchanged, or null when no
// step has that many people.
const PeopleStep* stepOf(const std::vector<PeopleStep>& steps, int people) {
    for (const PeopleStep& step : steps) {
        if (step.people == people) {
            return &step;
        }
    }
    return nullptr;
}

// Needs at least one wait, since the maximum element is dereferenced.
double longest(const std::vector<double>& waits) {
    return *std::max_element(waits.begin(), waits.end());
}

// The longest of the program's people's waits for the number against the floor's 99th
// percentile.
double longestOverFloor(const PeopleStep& step) {
    // A longest wait of 0.30 s against a floor p99 of 0.12 s gives 2.5, which meets
    // kPeopleLongestTarget of 3.
    return longest(step.programNumberWaits) / percentile(step.floorNumberWaits, 99);
}

void peopleTargetRows(Table& table, const QString& backend, const std::vector<PeopleStep>& steps) {
    // Only the 64-people step is tabled; without it all four rows are skipped.
    const PeopleStep* step = stepOf(steps, 64);
    if (step == nullptr) {
        return;
    }
    targetRow(table,
              QStringLiteral("64 people pressing \"Generar\" at once, median press to the "
                             "number read / the statements' signal to their number"),
              backend, step->numberMedians, kStatementsTarget, 3);
    targetRow(table,
              QStringLiteral("64 people pressing \"Generar\" at once, median press to the "
                             "number read / 64 plain programs' (no target)"),
              backend, step->numberPlainMedians, std::nullopt, 3);
    targetRow(table,
              QStringLiteral("64 people pressing \"Generar\" at once, median press to the end / "
                             "64 plain programs'"),
              backend, step->exitMedians, kPlainTarget, 3);
    // This row is built by hand because its figure is a single quotient, not a spread over pairs.
    // Its pairs cell still counts the number-wait pairs.
    const double over = longestOverFloor(*step);
    table.row({QStringLiteral("64 people: longest wait for the number / the statements' 99th "
                              "percentile, s"),
               backend, fixed(longest(step->programNumberWaits), 3),
               fixed(percentile(step->floorNumberWaits, 99), 3), fixed(over, 2),
               QStringLiteral("≤ %1").arg(kPeopleLongestTarget),
               verdict(over <= kPeopleLongestTarget), QString::number(step->numberMedians.size())});
}

// Builds one object per step, keyed by the people count as text, such as "64". insertSpread
// expands each spread into five keys, so "number_ratio" also yields "number_ratio_q1",
// "number_ratio_q3", "number_ratio_min" and "number_ratio_max".
QJsonObject peopleJson(const std::vector<PeopleStep>& steps) {
    QJsonObject byPeople;
    for (const PeopleStep& step : steps) {
        QJsonObject figures;
        insertSpread(figures, QStringLiteral("number_ratio"), ratioSpread(step.numberMedians));
        insertSpread(figures, QStringLiteral("exit_ratio"), ratioSpread(step.exitMedians));
        insertSpread(figures, QStringLiteral("program_number_seconds"),
                     spreadOf(step.programNumberWaits));
        insertSpread(figures, QStringLiteral("floor_number_seconds"),
                     spreadOf(step.floorNumberWaits));
        insertSpread(figures, QStringLiteral("program_exit_seconds"),
                     spreadOf(step.programExitWaits));
        insertSpread(figures, QStringLiteral("plain_number_seconds"),
                     spreadOf(step.plainNumberWaits));
        insertSpread(figures, QStringLiteral("plain_exit_seconds"), spreadOf(step.plainExitWaits));
        figures.insert(QStringLiteral("program_number_p99_seconds"),
                       percentile(step.programNumberWaits, 99));
        figures.insert(QStringLiteral("floor_number_p99_seconds"),
                       percentile(step.floorNumberWaits, 99));
        figures.insert(QStringLiteral("longest_over_floor_p99"), longestOverFloor(step));
        figures.insert(QStringLiteral("pairs_of_median_number_waits"),
                       pairsJson(step.numberMedians));
        figures.insert(QStringLiteral("pairs_of_median_exit_waits"), pairsJson(step.exitMedians));
        figures.insert(QStringLiteral("pairs_of_median_number_waits_plain"),
                       pairsJson(step.numberPlainMedians));
        byPeople.insert(QString::number(step.people), figures);
    }
    return byPeople;
}

// Same layout as peopleJson, keyed by process count. The rate pairs give the ratio and each side's
// folders per second.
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

// Rows come in a fixed order: the person rows for each backend, then the keystroke, client-list
// and memory rows, then the 64-people rows for each backend, and the untargeted keystroke row
// last. The header's unnamed column holds the verdict.
QString resultsTable(const Results& results) {
    Table table({
        QStringLiteral("| measure | backend | program | floor | ratio: median (IQR, range) | "
                       "target | | pairs |"),
        QStringLiteral("|---|---|---:|---:|---|---|---|---:|"),
    });
    // Adds five rows for one backend; the client count in the first row's label comes from that
    // backend's own clientsListed.
    const auto personRows = [&table](const QString& backend, const PersonPairs& person) {
        const QString listed = thousands(person.clientsListed);
        targetRow(table,
                  QStringLiteral("process start to the painted window, ready to search, %1 "
                                 "clients / the plain program's")
                      .arg(listed),
                  backend, person.windowReady, kPlainTarget, 3);
        targetRow(table,
                  QStringLiteral("press of \"Generar\" to the number read (a script's wait) / the "
                                 "statements' signal to their number"),
                  backend, person.generarToNumber, kStatementsTarget, 3);
        targetRow(table,
                  QStringLiteral("press of \"Generar\" to the number read / the plain program's "
                                 "(no target)"),
                  backend, person.generarToNumberPlain, std::nullopt, 3);
        targetRow(table,
                  QStringLiteral("press of \"Generar\" to the window gone (a person's wait) / the "
                                 "plain program's"),
                  backend, person.generarToGone, kPlainTarget, 3);
        targetRow(table,
                  QStringLiteral("press of \"Generar\" to the process's end / the plain "
                                 "program's"),
                  backend, person.generarToExit, kPlainTarget, 3);
    };
    personRows(QStringLiteral("SQLite"), results.sqlitePerson);
    personRows(QStringLiteral("PostgreSQL"), results.postgresPerson);
    // The keystroke and client-list rows are labelled SQLite, and the keystroke row takes the
    // client count from the SQLite person figures.
    targetRow(table,
              QStringLiteral("first key through the X server to the painted search popup, %1 "
                             "clients / the plain program's QCompleter")
                  .arg(thousands(results.sqlitePerson.clientsListed)),
              QStringLiteral("SQLite"), results.firstKeystroke, kPlainTarget, 4);
    targetRow(
        table,
        QStringLiteral("click on the arrow button to the painted list, %1 clients / %2")
            .arg(thousands(results.clients.largeListed), thousands(results.clients.smallListed)),
        QStringLiteral("SQLite"), results.clients.open, kClientListOpenTarget, 4);
    // Shown in whole bytes; target 2 means growth of at most twice the texts' UTF-16 size per
    // client.
    targetRow(table,
              QStringLiteral("growth per listed client (peak with %1 clients less peak with none) "
                             "/ its texts' UTF-16 size")
                  .arg(thousands(results.memoryClients)),
              QStringLiteral("SQLite"), results.memory.bytesPerClient, kBytesPerClientTarget, 0,
              QStringLiteral("bytes"));
    // Goes through mebibytes only for the displayed medians; the ratio and verdict would be the
    // same in bytes.
    targetRow(table,
              QStringLiteral("peak resident set with %1 clients / the plain program's")
                  .arg(thousands(results.memoryClients)),
              QStringLiteral("SQLite"), mebibytes(results.memory.peak), kPlainTarget, 1,
              QStringLiteral("MiB"));
    peopleTargetRows(table, QStringLiteral("SQLite"), results.sqlitePeople);
    peopleTargetRows(table, QStringLiteral("PostgreSQL"), results.postgresPeople);
    targetRow(table,
              QStringLiteral("later keystrokes to the painted search popup / scan of the "
                             "prepared texts (no target)"),
              QStringLiteral("SQLite"), results.clients.keystrokes, std::nullopt, 4);
    return table.text();
}

// The wait columns are percentiles over all waits of a step, while the ratio columns are spreads
// over per-run median pairs. The runs column counts those pairs.
QString peopleTable(const Results& results) {
    Table people({
        QStringLiteral("| people | backend | program, press to number p50 / p99 / longest, ms | "
                       "statements, signal to number p50 / p99, ms | ratio of the median waits "
                       "for the number | program / plain program, press to end p50, ms | ratio "
                       "of the median waits for the end | runs |"),
        QStringLiteral("|---:|---|---:|---:|---|---:|---|---:|"),
    });
    const auto peopleRows = [&people](const QString& backend,
                                      const std::vector<PeopleStep>& steps) {
        for (const PeopleStep& step : steps) {
            people.row(
                {QString::number(step.people), backend,
                 milliseconds(percentile(step.programNumberWaits, 50)) + QStringLiteral(" / ") +
                     milliseconds(percentile(step.programNumberWaits, 99)) + QStringLiteral(" / ") +
                     milliseconds(longest(step.programNumberWaits)),
                 milliseconds(percentile(step.floorNumberWaits, 50)) + QStringLiteral(" / ") +
                     milliseconds(percentile(step.floorNumberWaits, 99)),
                 spreadText(ratioSpread(step.numberMedians), 2),
                 milliseconds(percentile(step.programExitWaits, 50)) + QStringLiteral(" / ") +
                     milliseconds(percentile(step.plainExitWaits, 50)),
                 spreadText(ratioSpread(step.exitMedians), 2),
                 QString::number(step.numberMedians.size())});
        }
    };
    peopleRows(QStringLiteral("SQLite"), results.sqlitePeople);
    peopleRows(QStringLiteral("PostgreSQL"), results.postgresPeople);

    // One row per process count. The pairs hold folders per second, so a ratio under 1 means the
    // program creates fewer folders per second than the raw statements.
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
    // Returns both tables as one Markdown text, each with a caption above it.
    return QStringLiteral("People, each pressing once:\n\n") + people.text() +
           QStringLiteral("\nThe saturation loop (throughput, not people):\n\n") +
           saturation.text();
}

// Writes one block per backend, headed by "# <backend>" and ended by two newlines. Each line holds
// the process count, the two median rates with two decimals, and the two p99 times in
// milliseconds.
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

// Each ratio's spread is a top-level key, such as "window_ready_ratio_sqlite" with its _q1, _q3,
// _min and _max. Its raw [program, floor] pairs sit under the same key inside "pairs". "people"
// and "saturation_loop" nest every step's figures by backend.
QJsonObject resultsJson(const Results& results) {
    QJsonObject json{{QStringLiteral("revision"), results.revision}};
    QJsonObject pairs;
    // Writes a figure twice under one key: its spread flat into json and its pairs into pairs, so
    // the two can be matched.
    const auto ratio = [&](const QString& key, const std::vector<Pair>& measured) {
        insertSpread(json, key, ratioSpread(measured));
        pairs.insert(key, pairsJson(measured));
    };
    const auto person = [&](const QString& backend, const PersonPairs& pairsOf) {
        ratio(QStringLiteral("window_ready_ratio_") + backend, pairsOf.windowReady);
        ratio(QStringLiteral("generar_to_number_ratio_") + backend, pairsOf.generarToNumber);
        ratio(QStringLiteral("generar_to_number_vs_plain_ratio_") + backend,
              pairsOf.generarToNumberPlain);
        ratio(QStringLiteral("generar_to_gone_ratio_") + backend, pairsOf.generarToGone);
        ratio(QStringLiteral("generar_to_exit_ratio_") + backend, pairsOf.generarToExit);
    };
    person(QStringLiteral("sqlite"), results.sqlitePerson);
    person(QStringLiteral("postgresql"), results.postgresPerson);
    ratio(QStringLiteral("first_keystroke_ratio"), results.firstKeystroke);
    ratio(QStringLiteral("client_list_open_ratio"), results.clients.open);
    ratio(QStringLiteral("client_keystroke_ratio"), results.clients.keystrokes);
    ratio(QStringLiteral("bytes_per_client_ratio"), results.memory.bytesPerClient);
    ratio(QStringLiteral("peak_memory_ratio"), results.memory.peak);
    // Only the 64-people step adds top-level keys; every step appears under "people".
    const auto people = [&](const QString& backend, const std::vector<PeopleStep>& steps) {
        if (const PeopleStep* step = stepOf(steps, 64)) {
            ratio(QStringLiteral("people_64_number_ratio_") + backend, step->numberMedians);
            ratio(QStringLiteral("people_64_exit_ratio_") + backend, step->exitMedians);
            ratio(QStringLiteral("people_64_number_vs_plain_ratio_") + backend,
                  step->numberPlainMedians);
            json.insert(QStringLiteral("people_64_longest_over_floor_p99_") + backend,
                        longestOverFloor(*step));
        }
    };
    people(QStringLiteral("sqlite"), results.sqlitePeople);
    people(QStringLiteral("postgresql"), results.postgresPeople);
    // Inserted only after every ratio call has filled pairs, because QJsonObject holds values and
    // later additions would not reach json.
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
