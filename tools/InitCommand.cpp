// init: the tables, the counter procedure and the history triggers.
#include "data/Schema.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"

namespace tools {

int runInit(const ConfiguredDatabase& database, QTextStream& out) {
    data::initializeDatabase(database.connectionString);
    out << "schema ready (" << database.provider << ", parameter file: " << database.origin()
        << ")\n";
    return kAllWell;
}

}  // namespace tools
