#pragma once

#include "platform/ado/Provider.h"

namespace data {

// "Provider=ODBC;Driver={FreeTDS};Server=...;Database=...;UID=...;PWD=...": everything but the
// provider goes to the ODBC driver manager as it stands. SQL text reaches the server unchanged
// (SQL Server understands "database..table"); procedures are called with {call ...} and their
// output parameters bound as such.
class OdbcProvider : public platform::ado::Provider {
  public:
    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
};

}  // namespace data
