#pragma once

#include "platform/ado/Provider.h"

#include <QSqlDatabase>

namespace data {

// "Provider=ODBC;Driver={FreeTDS};Server=...;Database=...;UID=...;PWD=...": everything but the
// provider goes to the ODBC driver manager as it stands. SQL text reaches the server unchanged
// (SQL Server understands "database..table"); procedures are called with {call ...} and their
// output parameters bound as such.
class OdbcProvider : public platform::ado::Provider {
  public:
    static inline const QString driver = QStringLiteral("QODBC");

    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;
    // Everything but the provider as the driver manager's connection string; the login timeout.
    static void setUp(QSqlDatabase& database, const platform::ado::ConnectionString& connection);
};

}  // namespace data
