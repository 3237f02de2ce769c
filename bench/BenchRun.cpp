/*
 * Runs the whole benchmark. It generates the SQLite and PostgreSQL data sets with their parameter
 * files, runs each measurement in a fixed order, collects the figures into one Results, then
 * prints the tables and writes them, the plot data and the JSON. Plan holds the repetition counts,
 * either full or quick. One XInput is shared by every measurement that types on the display. Any
 * failure before the final writes throws std::runtime_error and leaves the four files unwritten.
 */
#include "BenchRun.h"

#include "Dataset.h"
#include "Measurements.h"
#include "Parameters.h"
#include "Results.h"
#include "XInput.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Agents of the data sets: the window lists half of them.
constexpr int kSmallListAgents = 2000;
// Used by the person, first-key and client-list measurements and by the PostgreSQL window
// database.
constexpr int kLargeListAgents = 200000;
// Used only by the memory measurement, which compares this data set against the empty one.
constexpr int kMemoryAgents = 400000;
// Used by the people and saturation measurements, in both SQLite and PostgreSQL.
constexpr int kPeopleAgents = 50000;

// Pair counts for each measurement, plus the lists of sizes the people and saturation measurements
// step through.
struct Plan {
    int personPairs = 15;
    int keystrokePairs = 9;
    int memoryPairs = 7;
    int clientListPairs = 7;
    std::vector<int> people = {1, 4, 16, 64};
    int peoplePairs = 7;
    std::vector<int> saturation = {1, 4, 16, 64};
    int saturationFolders = 20;
    int saturationPairs = 1;
};

// Aggregate initialisation follows the field order of Plan: 2 person pairs, 2 keystroke pairs, 1
// memory pair, 2 client-list pairs, people {1, 4}, 1 people pair, saturation {1, 4}, 10 folders
// and 1 saturation pair. Reordering the fields of Plan would silently change this plan.
Plan quickPlan() {
    return {2, 2, 1, 2, {1, 4}, 1, {1, 4}, 10, 1};
}

void progress(const QString& text) {
    QTextStream(stderr) << "bench: " << text << Qt::endl;
}

// Truncates a file left by an earlier run; only a failure to open throws.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    file.write(content);
}

// A parameter file for a database generated with `agents` agents.
QString prepare(const QTemporaryDir& dir, const QString& name, const QString& connectionString,
                int agents) {
    progress(QStringLiteral("generating %1 (%2 agents)").arg(name).arg(agents));
    generateDataset(connectionString, agents);
    const QString parameters = dir.filePath(name + QStringLiteral(".ini"));
    writeParameterFile(parameters, connectionString);
    return parameters;
}

// Each agent count gets its own pair of database files named after the count, e.g. 2000 gives
// internos-2000.db with contable-2000.db attached.
QString sqliteConnection(const QTemporaryDir& dir, int agents) {
    return QStringLiteral("Provider=SQLite;Data Source=%1;Attach DAVOVODEZOVIDA=%2")
        .arg(dir.filePath(QStringLiteral("internos-%1.db").arg(agents)),
             dir.filePath(QStringLiteral("contable-%1.db").arg(agents)));
}

}  // namespace

int runAll(const QString& resultsPath, const QString& tablePath, const QString& peoplePath,
           const QString& scalingDataPath) {
    // A PostgreSQL server is required even for a quick run, since both PostgreSQL data sets are
    // always generated.
    const QString postgres = qEnvironmentVariable("TOLVENAS_BENCH_POSTGRES");
    if (postgres.isEmpty()) {
        throw std::runtime_error("TOLVENAS_BENCH_POSTGRES is not set: run it by scripts/bench");
    }
    const Plan plan = qEnvironmentVariableIsSet("TOLVENAS_BENCH_QUICK") ? quickPlan() : Plan();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    // Created once, before any data is generated, and passed to each measurement that types keys.
    XInput keyboard;

    // Each call generates one SQLite data set inside `dir` and returns its parameter file,
    // sqlite-<agents>.ini.
    const auto sqlite = [&](int agents) {
        return prepare(dir, QStringLiteral("sqlite-%1").arg(agents), sqliteConnection(dir, agents),
                       agents);
    };
    const QString small = sqlite(kSmallListAgents);
    const QString large = sqlite(kLargeListAgents);
    const QString memory = sqlite(kMemoryAgents);
    // Zero agents gives an empty database: the baseline the memory measurement subtracts.
    const QString empty = sqlite(0);
    const QString people = sqlite(kPeopleAgents);
    // Appending a Database key to the server's connection string selects one database for the
    // window measurements and another for the people measurements.
    const QString postgresWindowConnection = postgres + QStringLiteral(";Database=tolvenas_window");
    const QString postgresPeopleConnection = postgres + QStringLiteral(";Database=tolvenas_people");
    const QString postgresWindow = prepare(dir, QStringLiteral("postgresql-window"),
                                           postgresWindowConnection, kLargeListAgents);
    const QString postgresPeople =
        prepare(dir, QStringLiteral("postgresql-people"), postgresPeopleConnection, kPeopleAgents);

    Results results;
    results.revision = qEnvironmentVariable("TOLVENAS_BENCH_REVISION", QStringLiteral("unknown"));
    progress(QStringLiteral("a person's clock, SQLite"));
    results.sqlitePerson = measurePerson(large, plan.personPairs, keyboard);
    progress(QStringLiteral("a person's clock, PostgreSQL"));
    results.postgresPerson = measurePerson(postgresWindow, plan.personPairs, keyboard);

    progress(QStringLiteral("the first key"));
    results.firstKeystroke = measureFirstKeystroke(large, plan.keystrokePairs, keyboard);

    progress(QStringLiteral("client list"));
    results.clients = measureClientList(small, large, plan.clientListPairs);

    progress(QStringLiteral("memory"));
    // The text sizes come straight from the memory database, through the same queries the window
    // runs when it loads.
    const TextSizes texts =
        clientTextSizes(sqliteConnection(dir, kMemoryAgents), windowLoadQueries(memory));
    results.memoryClients = static_cast<int>(texts.clients);
    results.memory = measureMemory(memory, empty, texts, plan.memoryPairs);

    progress(QStringLiteral("people, SQLite"));
    results.sqlitePeople = measurePeople(people, sqliteConnection(dir, kPeopleAgents), plan.people,
                                         plan.peoplePairs, keyboard);
    progress(QStringLiteral("people, PostgreSQL"));
    results.postgresPeople = measurePeople(postgresPeople, postgresPeopleConnection, plan.people,
                                           plan.peoplePairs, keyboard);

    progress(QStringLiteral("saturation loop, SQLite"));
    results.sqliteSaturation =
        simulateWorkstations(people, sqliteConnection(dir, kPeopleAgents), plan.saturation,
                             plan.saturationFolders, plan.saturationPairs);
    progress(QStringLiteral("saturation loop, PostgreSQL"));
    results.postgresSaturation =
        simulateWorkstations(postgresPeople, postgresPeopleConnection, plan.saturation,
                             plan.saturationFolders, plan.saturationPairs);

    // Each table is built once, so the printed text and the written file are the same.
    const QString table = resultsTable(results);
    const QString peopleText = peopleTable(results);
    QTextStream(stdout) << table << '\n' << peopleText;
    writeFile(tablePath, table.toUtf8());
    writeFile(peoplePath, peopleText.toUtf8());
    writeFile(scalingDataPath, workstationPlotData(results).toUtf8());
    writeFile(resultsPath, QJsonDocument(resultsJson(results)).toJson());
    return 0;
}

}  // namespace bench
