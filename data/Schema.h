#pragma once

#include <QString>
#include <QStringList>

namespace data {

// Creates the tables and the counter procedure on the database of `connectionString`
// (SQLite files are created when missing). Safe to run again.
void initializeDatabase(const QString& connectionString);

// Loads the demo data set unless the database already holds operation types; true when loaded.
bool loadDemoData(const QString& connectionString);

// The batches of a SQL Server script, separated by lines holding only "GO".
QStringList sqlServerBatches(const QString& script);

// The statements of a script whose statements end with ";" at the end of a line.
QStringList scriptStatements(const QString& script);

}  // namespace data
