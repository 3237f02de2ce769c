#pragma once

#include "tools/Arguments.h"
#include "tools/ConfiguredDatabase.h"

#include <QTextStream>

// The commands of tolvenas-db. Each writes plain text for a person to `out` and returns the
// exit status; a failure that stops it is raised as a platform::Error.
namespace tools {

int runInit(const ConfiguredDatabase& database, QTextStream& out);
int runDemo(const ConfiguredDatabase& database, QTextStream& out);
int runCheck(const ConfiguredDatabase& database, QTextStream& out);
int runPreview(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out);
int runCounters(const ConfiguredDatabase& database, QTextStream& out);
int runHistory(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out);

}  // namespace tools
