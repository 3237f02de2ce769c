#pragma once

#include "data/DataAccess.h"
#include "platform/ado/Provider.h"

namespace data {

// The database handler of one entity, on a connection of its own.
class clManejo : public DbHandler {
  public:
    // A handler not yet bound to a database, as created by its ProgID.
    clManejo() = default;
    // A handler connected to the database of `connectionString`.
    explicit clManejo(QString connectionString);

    void SQL(const QString& statement) override;
    bool CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) override;
    void Ejecutar() override;
    std::shared_ptr<AssemblyConnection> GetAssemblyConnection() override;

  private:
    platform::ado::Session& session();

    QString connectionString_;
    std::unique_ptr<platform::ado::Session> session_;
    QString sql_;
};

}  // namespace data
