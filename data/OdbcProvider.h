#pragma once

#include "data/SqliteProvider.h"
#include "platform/ado/Provider.h"

#include <QSqlDatabase>

namespace data {

// "Provider=ODBC;Driver={FreeTDS};Server=...;Database=...;UID=...;PWD=...": everything but the
// provider goes to the ODBC driver manager as it stands. SQL text reaches the server unchanged
// (SQL Server understands "database..table"); procedures are called with {call ...} and their
// output parameters bound as such.
//
// On SQL Server a statement waits for another session's lock as long as SQLite waits for a busy
// database, unless the session has a lock timeout already.
class OdbcProvider : public platform::ado::Provider {
  public:
    static inline const QString driver = QStringLiteral("QODBC");

    explicit OdbcProvider(int lockTimeoutMs = kSqliteBusyTimeoutMs)
        : lockTimeoutMs_(lockTimeoutMs) {}

    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
    // Everything but the provider as the driver manager's connection string; the login timeout.
    static void setUp(QSqlDatabase& database, const platform::ado::ConnectionString& connection);

  private:
    int lockTimeoutMs_;
};

}  // namespace data
