#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh pair of SQLite files (folders and accounting) with the schema, in a folder of its own.
class SqliteDatabase {
public:
    SqliteDatabase();

    const QString& connectionString() const { return connectionString_; }
    QString path(const QString& file) const { return dir_.filePath(file); }

    // Runs statements on a connection of its own (test data set-up and checks).
    void execute(const QString& statement) const;
    QVariant scalar(const QString& query) const;

private:
    QTemporaryDir dir_;
    QString connectionString_;
};
