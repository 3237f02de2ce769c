#pragma once

#include <QString>

namespace bench {

// tolvenas-bench run <results.json> <table.md> <scaling.md> <scaling.dat>: generates the data
// sets (SQLite files in a temporary folder, PostgreSQL on the server TOLVENAS_TEST_POSTGRES
// names), runs every measurement, prints the tables and writes them, the figures and the
// workstation simulation's plot data to the four files.
int runAll(const QString& resultsPath, const QString& tablePath, const QString& scalingTablePath,
           const QString& scalingDataPath);

// tolvenas-bench run-clients <results.json> <table.md>: the client list alone, on SQLite
// windows listing 1,000 and 100,000 clients; prints its table, writes it to the table file and
// adds its figures to the results file, keeping the others there.
int runClientListOnly(const QString& resultsPath, const QString& tablePath);

}  // namespace bench
