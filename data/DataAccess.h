#pragma once

#include "platform/ado/Recordset.h"
#include "platform/core/ObjectRegistry.h"

#include <QString>

#include <memory>

// What the program calls on the outside data-access component.
namespace data {

inline const QString kManagerProgId = QStringLiteral("DataAccessManager.DAMMain");
inline const QString kHandlerProgId = QStringLiteral("oDB.clManejo");

// Yields the connection string that opens a separate connection to the handler's database.
class AssemblyConnection : public platform::ComObject {
  public:
    virtual QString ConnectionString() const = 0;
};

// The database handler: every statement of the program goes through it as SQL text.
class DbHandler : public platform::ComObject {
  public:
    // Holds the statement for the next CrearRs or Ejecutar.
    virtual void SQL(const QString& statement) = 0;
    // Runs the query; true when it yields a row, `recordset` then positioned on it.
    virtual bool CrearRs(std::shared_ptr<platform::ado::Recordset>& recordset) = 0;
    // Runs the statement (an insert or update).
    virtual void Ejecutar() = 0;
    virtual std::shared_ptr<AssemblyConnection> GetAssemblyConnection() = 0;
};

class DataAccessManager : public platform::ComObject {
  public:
    virtual void LoadParameters() = 0;
    // The handler of `entity`'s database.
    virtual std::shared_ptr<platform::ComObject> getDataConnectionByEntity(
        const QString& entity) = 0;
};

}  // namespace data
