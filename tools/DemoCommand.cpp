// demo: init, then the demo data set, all or nothing.
#include "data/Schema.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"

namespace tools {

int runDemo(const ConfiguredDatabase& database, QTextStream& out) {
    runInit(database, out);
    if (!data::loadDemoData(database.connectionString)) {
        out << "database already has data: demo data not loaded, nothing changed\n";
        return kFoundProblems;
    }
    out << "demo data loaded\n";
    return kAllWell;
}

}  // namespace tools
