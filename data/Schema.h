#pragma once

#include <QString>
#include <QStringList>

namespace data {

// Creates the tables, the counter procedure and the history triggers on the database of
// `connectionString` (SQLite files are created when missing). The accounting tables are
// created only where the accounting database is new and empty. Safe to run again.
void initializeDatabase(const QString& connectionString);

// Loads the demo data set in one transaction unless the folder or the accounting database
// already holds data; true when loaded.
bool loadDemoData(const QString& connectionString);

// The batches of a SQL Server script, separated by lines holding only "GO".
QStringList sqlServerBatches(const QString& script);

// The statements of a script whose statements end with ";" at the end of a line.
QStringList scriptStatements(const QString& script);

}  // namespace data
