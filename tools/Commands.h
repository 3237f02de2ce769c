#pragma once

#include "tools/Arguments.h"
#include "tools/ConfiguredDatabase.h"

#include <QList>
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
int runSkipped(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out);

// One row of the table of commands: its name, the options it takes (each takes a value) and
// what runs it.
struct Command {
    QString name;
    QStringList options;
    int (*run)(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out);
};

// The one table of commands; none for a name it does not hold.
const Command* findCommand(const QString& name);

}  // namespace tools
