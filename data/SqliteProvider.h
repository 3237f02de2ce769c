#pragma once

#include "platform/ado/Provider.h"

namespace data {

// "Provider=SQLite;Data Source=<file>;Attach <name>=<file>": one SQLite file, with further
// files attached under the names the SQL text uses. Procedures are kept as SQL text in the
// table `procedimientos` and run as one statement.
class SqliteProvider : public platform::ado::Provider {
  public:
    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
};

// Milliseconds a statement waits for another process's write lock before failing.
inline constexpr int kSqliteBusyTimeoutMs = 15000;

}  // namespace data
