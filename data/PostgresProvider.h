#pragma once

#include "platform/ado/Provider.h"

namespace data {

// "Provider=PostgreSQL;Host=...;Port=...;Database=...;User Id=...;Password=...". What is left
// out comes from libpq's environment (PGHOST, PGUSER ...) and password file. The accounting
// tables live in the schema DAVOVODEZOVIDA; procedures are functions with an OUT parameter.
class PostgresProvider : public platform::ado::Provider {
  public:
    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
};

}  // namespace data
