#pragma once

#include "platform/ado/Provider.h"

#include <QSqlDatabase>

namespace data {

// "Provider=PostgreSQL;Host=...;Port=...;Database=...;User Id=...;Password=...". What is left
// out comes from libpq's environment (PGHOST, PGUSER ...) and password file. The accounting
// tables live in the schema DAVOVODEZOVIDA; procedures are functions with an OUT parameter.
class PostgresProvider : public platform::ado::Provider {
  public:
    static inline const QString driver = QStringLiteral("QPSQL");

    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
    // The server, database and login the connection string names, and the connect timeout.
    static void setUp(QSqlDatabase& database, const platform::ado::ConnectionString& connection);
};

}  // namespace data
