/*
 * Builds a test SQLite database from two files in a temporary folder, the second attached as
 * DAVOVODEZOVIDA so three-part names reach it, and creates the schema in the constructor. Each
 * execute or scalar opens a session of its own.
 */
#include "SqliteDatabase.h"

#include "data/Component.h"
#include "data/Schema.h"
#include "platform/ado/Provider.h"

#include <gtest/gtest.h>

SqliteDatabase::SqliteDatabase()
    : connectionString_(QStringLiteral("Provider=SQLite;Data Source=%1;Attach DAVOVODEZOVIDA=%2")
                            .arg(dir_.filePath(QStringLiteral("internos.db")),
                                 dir_.filePath(QStringLiteral("contable.db")))) {
    data::registerComponent();
    data::initializeDatabase(connectionString_);
}

void SqliteDatabase::execute(const QString& statement) const {
    platform::ado::openSession(connectionString_)->execute(statement);
}

QVariant SqliteDatabase::scalar(const QString& query) const {
    auto rows = platform::ado::openSession(connectionString_)->query(query);
    // Gives an invalid QVariant when the query returns no row, otherwise the first column of the
    // first row.
    return rows->atEnd() ? QVariant() : rows->value(0);
}
