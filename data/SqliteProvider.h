#pragma once

#include "platform/ado/Provider.h"

#include <QSqlDatabase>

namespace data {

// "Provider=SQLite;Data Source=<file>;Attach <name>=<file>": one SQLite file, with further
// files attached under the names the SQL text uses. The file must be on a local disk: on a
// network share its write-ahead log is unsafe, and it is refused. Procedures are kept as SQL text
// in the table `procedimientos` and run as one statement.
class SqliteProvider : public platform::ado::Provider {
  public:
    static inline const QString driver = QStringLiteral("QSQLITE");

    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
    // The file opened read-only: no write is asked of this user.
    std::unique_ptr<platform::ado::Session> openForReading(
        const platform::ado::ConnectionString& connection) override;
    // The folder database's file and the busy timeout; attachments come later, per statement.
    static void setUp(QSqlDatabase& database, const platform::ado::ConnectionString& connection);
    // Creates the folder database's file and every attached one that is missing (SQLite
    // creates a file when it first opens it).
    static void createFiles(const platform::ado::ConnectionString& connection);
};

// Milliseconds a statement waits for another process's write lock before failing.
inline constexpr int kSqliteBusyTimeoutMs = 15000;

}  // namespace data
