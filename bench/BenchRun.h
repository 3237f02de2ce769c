#pragma once

#include <QString>

namespace bench {

// tolvenas-bench run <results.json> <table.md>: generates the data sets (SQLite files in a
// temporary folder, PostgreSQL on the server TOLVENAS_TEST_POSTGRES names), runs every
// measurement, prints the table and writes it and the figures to the two files.
int runAll(const QString& resultsPath, const QString& tablePath);

}  // namespace bench
