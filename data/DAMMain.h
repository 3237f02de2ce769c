#pragma once

#include "data/DataAccess.h"
#include "data/ParameterFile.h"

namespace data {

// The data-access manager: reads the parameter file and hands out one handler per entity.
class DAMMain : public DataAccessManager {
  public:
    // Reads the parameter file; without one, the embedded database in the user's data
    // folder serves every entity and is created on first use.
    void LoadParameters() override;
    std::shared_ptr<platform::ComObject> getDataConnectionByEntity(const QString& entity) override;

  private:
    std::optional<ParameterFile> parameters_;
    QString defaultConnectionString_;
};

}  // namespace data
