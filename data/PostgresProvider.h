#pragma once

#include "data/SqliteProvider.h"
#include "platform/ado/Provider.h"

#include <QSqlDatabase>

namespace data {

// "Provider=PostgreSQL;Host=...;Port=...;Database=...;User Id=...;Password=...". What is left
// out comes from libpq's environment (PGHOST, PGUSER ...) and password file. The accounting
// tables live in the schema DAVOVODEZOVIDA; procedures are functions with an OUT parameter.
//
// A statement waits for another session's lock as long as SQLite waits for a busy database,
// unless the office set a lock_timeout of its own (server, database, role or PGOPTIONS).
class PostgresProvider : public platform::ado::Provider {
  public:
    static inline const QString driver = QStringLiteral("QPSQL");

    explicit PostgresProvider(int lockTimeoutMs = kSqliteBusyTimeoutMs)
        : lockTimeoutMs_(lockTimeoutMs) {}

    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
    // The server, database and login the connection string names, and the connect timeout.
    static void setUp(QSqlDatabase& database, const platform::ado::ConnectionString& connection);

  private:
    int lockTimeoutMs_;
};

}  // namespace data
