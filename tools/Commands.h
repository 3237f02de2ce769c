#pragma once

#include "tools/Arguments.h"
#include "tools/ConfiguredDatabase.h"

#include <QList>
#include <QStringList>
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

// An option of a command and the value it takes, as --help names it ("--anio", "YY").
struct Option {
    QString name;
    QString value;
};

// One row of the table of commands: its names (the first is the one --help shows), the options
// it takes, what --help says of it (its lines; none for --help and --version, listed together)
// and what runs it.
struct Command {
    QStringList names;
    QList<Option> options;
    QStringList help;
    int (*run)(const Arguments& arguments, QTextStream& out);

    bool takes(const QString& option) const;
};

// The one table of commands, in the order --help lists them.
const QList<Command>& commands();
// The row that holds `name`; none when there is none.
const Command* findCommand(const QString& name);

}  // namespace tools
