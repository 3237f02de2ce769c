#pragma once

#include <QString>

namespace bench {

// tolvenas-bench run <results.json> <table.md> <people.md> <scaling.dat>: generates the data
// sets (SQLite files in a temporary folder; PostgreSQL in the databases tolvenas_window and
// tolvenas_people of the server TOLVENAS_BENCH_POSTGRES names), runs every measurement on the
// X display of DISPLAY, prints the tables and writes them, the figures (with the revision
// TOLVENAS_BENCH_REVISION names) and the saturation loop's plot data to the four files. With
// TOLVENAS_BENCH_QUICK set, a few pairs and small counts of people: a check that it all runs.
int runAll(const QString& resultsPath, const QString& tablePath, const QString& peoplePath,
           const QString& scalingDataPath);

}  // namespace bench
