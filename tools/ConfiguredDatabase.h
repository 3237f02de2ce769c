#pragma once

#include "data/clManejo.h"
#include "numbering/Manejo.h"

#include <QString>

#include <memory>

namespace tools {

// The database of the entity INTERNOS, found the way the program finds it.
struct ConfiguredDatabase {
    QString connectionString;
    QString parameterFile;  // empty for the embedded default
    QString provider;
    // The ConnectionString lines of [INTERNOS] in the parameter file: of several, the last
    // is used.
    int connectionStringLines = 0;

    // Raises when the parameter file cannot be read or names no INTERNOS connection.
    static ConfiguredDatabase locate();

    // Where the configuration comes from, for a person: the file, or the embedded default.
    QString origin() const;
};

// A handler on the configured database, as the program's, for the folder library.
class Manejador {
  public:
    explicit Manejador(const ConfiguredDatabase& database)
        : handler_(std::make_shared<data::clManejo>(database.connectionString)) {}

    numbering::Manejo manejo() const {
        return [handler = handler_]() -> data::DbHandler& { return *handler; };
    }

  private:
    std::shared_ptr<data::clManejo> handler_;
};

}  // namespace tools
