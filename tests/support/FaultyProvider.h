#pragma once

#include "platform/ado/Provider.h"

#include <optional>

// "Provider=Faulty;Real=<provider>;...": the real provider, except that the database goes away
// after a chosen number of operations (opening, query, statement, procedure), as when the
// server stops or the file can no longer be read. Everything before that point really runs.
class FaultyProvider : public platform::ado::Provider {
  public:
    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;

    // Operations that still succeed; none left: every operation fails. Unset: no failures.
    std::optional<int> operationsLeft;

    // Counts one operation; raises once the database has gone away.
    void operation();
};
