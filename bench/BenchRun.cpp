#include "BenchRun.h"

#include "Dataset.h"
#include "Measurements.h"
#include "Pairing.h"
#include "Parameters.h"
#include "Results.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr int kScalingAgents[] = {5000, kMainAgents, kMemoryAgents};
constexpr int kOpeningRepetitions = 15;
constexpr int kStartRuns = 7;
constexpr int kNumberingRepetitions = 9;
constexpr int kConcurrencies[] = {1, 4};
constexpr int kFolderRepetitions = 15;
// The loaded window with kMemoryAgents agents, and its texts in a plain list: runs of each.
constexpr int kMemoryRuns = 3;
// The workstation simulation: processes started together, each creating the same number of
// folders; pairs of a program and a raw run per count.
const std::vector<int> kWorkstations = {1, 2, 4, 8, 16, 32, 64};
constexpr int kWorkstationFolders = 40;
constexpr int kWorkstationRepetitions = 3;
// Agents of the client list's data sets: half of them are listed.
constexpr int kSmallListAgents = 2000;
constexpr int kLargeListAgents = 200000;
constexpr int kClientListRepetitions = 15;

// Folders each process creates in one numbering run: about a second or two of work in all.
int foldersEach(bool sqlite, int processes) {
    const int perRun = sqlite ? 300 : 600;
    return perRun / processes;
}

void progress(const QString& text) {
    QTextStream(stderr) << "bench: " << text << Qt::endl;
}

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

QString sqliteConnection(const QTemporaryDir& dir, int agents) {
    return QStringLiteral("Provider=SQLite;Data Source=%1;Attach DAVOVODEZOVIDA=%2")
        .arg(dir.filePath(QStringLiteral("internos-%1.db").arg(agents)),
             dir.filePath(QStringLiteral("contable-%1.db").arg(agents)));
}

// Program and raw runs one after the other, alternating which goes first: the medians of the
// rates and of the ratios of each pair.
std::map<int, NumberingRates> measureNumberingSideBySide(const QString& parameters, bool sqlite) {
    std::map<int, NumberingRates> byProcesses;
    for (const int processes : kConcurrencies) {
        const int folders = foldersEach(sqlite, processes);
        const auto rate = [&](const QString& mode) {
            return measureNumbering(parameters, mode, processes, folders).foldersPerSecond;
        };
        const PairedMedians rates = measurePaired(
            kNumberingRepetitions, [&] { return rate(QStringLiteral("program")); },
            [&] { return rate(QStringLiteral("raw")); });
        byProcesses[processes] = {rates.first, rates.second, rates.ratio};
    }
    return byProcesses;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int runAll(const QString& resultsPath, const QString& tablePath, const QString& scalingTablePath,
           const QString& scalingDataPath) {
    const QString postgres = qEnvironmentVariable("TOLVENAS_TEST_POSTGRES");
    if (postgres.isEmpty()) {
        throw std::runtime_error(
            "TOLVENAS_TEST_POSTGRES is not set: run it under scripts/with-postgres");
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }

    std::map<int, QString> sqliteParameters;
    for (const int agents : kScalingAgents) {
        sqliteParameters[agents] = prepare(dir, QStringLiteral("sqlite-%1").arg(agents),
                                           sqliteConnection(dir, agents), agents);
    }
    const QString postgresParameters =
        prepare(dir, QStringLiteral("postgresql"), postgres, kMainAgents);
    const QString log = dir.filePath(QStringLiteral("children.log"));

    Results results;
    for (const auto& [agents, parameters] : sqliteParameters) {
        progress(QStringLiteral("opening, SQLite, %1 agents").arg(agents));
        results.sqliteOpeningByAgents[agents] = measureOpening(parameters, kOpeningRepetitions);
    }
    progress(QStringLiteral("opening, PostgreSQL"));
    results.postgresOpening = measureOpening(postgresParameters, kOpeningRepetitions);

    progress(QStringLiteral("start to loaded window"));
    results.start = measureStart(sqliteParameters.at(kMainAgents), kStartRuns, log);
    progress(QStringLiteral("memory, SQLite, %1 agents").arg(kMemoryAgents));
    results.memory = measureMemory(sqliteParameters.at(kMemoryAgents), kMemoryRuns, log);

    progress(QStringLiteral("one folder from start to end, SQLite"));
    results.sqliteFolder =
        measureFolderEndToEnd(sqliteParameters.at(kMainAgents), kFolderRepetitions, log);
    progress(QStringLiteral("one folder from start to end, PostgreSQL"));
    results.postgresFolder = measureFolderEndToEnd(postgresParameters, kFolderRepetitions, log);

    progress(QStringLiteral("numbering, SQLite"));
    results.sqliteNumberingByProcesses =
        measureNumberingSideBySide(sqliteParameters.at(kMainAgents), true);
    progress(QStringLiteral("numbering, PostgreSQL"));
    results.postgresNumberingByProcesses = measureNumberingSideBySide(postgresParameters, false);

    progress(QStringLiteral("workstations, SQLite"));
    results.sqliteWorkstations =
        simulateWorkstations(sqliteParameters.at(kMainAgents), sqliteConnection(dir, kMainAgents),
                             kWorkstations, kWorkstationFolders, kWorkstationRepetitions);
    progress(QStringLiteral("workstations, PostgreSQL"));
    results.postgresWorkstations = simulateWorkstations(
        postgresParameters, postgres, kWorkstations, kWorkstationFolders, kWorkstationRepetitions);

    const QString table = resultsTable(results);
    const QString scalingTable = workstationTable(results);
    QTextStream(stdout) << table << '\n' << scalingTable;
    writeFile(tablePath, table.toUtf8());
    writeFile(scalingTablePath, scalingTable.toUtf8());
    writeFile(scalingDataPath, workstationPlotData(results).toUtf8());
    writeFile(resultsPath, QJsonDocument(resultsJson(results)).toJson());
    return 0;
}

int runClientListOnly(const QString& resultsPath, const QString& tablePath) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    const QString small = prepare(dir, QStringLiteral("sqlite-%1").arg(kSmallListAgents),
                                  sqliteConnection(dir, kSmallListAgents), kSmallListAgents);
    const QString large = prepare(dir, QStringLiteral("sqlite-%1").arg(kLargeListAgents),
                                  sqliteConnection(dir, kLargeListAgents), kLargeListAgents);
    progress(QStringLiteral("client list"));
    const ClientListFigures figures = measureClientList(small, large, kClientListRepetitions);

    const QString table = clientListTable(figures);
    QTextStream(stdout) << table;
    writeFile(tablePath, table.toUtf8());
    QJsonObject results = QJsonDocument::fromJson(readFile(resultsPath)).object();
    addClientListJson(results, figures);
    writeFile(resultsPath, QJsonDocument(results).toJson());
    return 0;
}

}  // namespace bench
