/*
 * Holds the single table of tolvenas-db commands and the name lookup over it, which
 * Arguments::parse and usageText both use. Each row links names, options and help lines to a run
 * function. Database commands are wrapped by onDatabase or onDatabaseWith, which register the data
 * component and locate the configured database before calling the command. --help and --version
 * run without touching the database.
 */
#include "tools/Commands.h"

#include "data/Component.h"
#include "tools/ExitStatus.h"

#include <QCoreApplication>

namespace tools {

namespace {

// A command on the configured database that takes no options.
template <int (*run)(const ConfiguredDatabase&, QTextStream&)>
int onDatabase(const Arguments&, QTextStream& out) {
    // Registration comes before locate for every database command; --help and --version skip both
    // steps.
    data::registerComponent();
    return run(ConfiguredDatabase::locate(), out);
}

// A command on the configured database with options.
template <int (*run)(const ConfiguredDatabase&, const Arguments&, QTextStream&)>
int onDatabaseWith(const Arguments& arguments, QTextStream& out) {
    data::registerComponent();
    return run(ConfiguredDatabase::locate(), arguments, out);
}

int showUsage(const Arguments&, QTextStream& out) {
    out << usageText();
    return kAllWell;
}

int showVersion(const Arguments&, QTextStream& out) {
    out << "tolvenas-db " << QCoreApplication::applicationVersion() << "\n";
    return kAllWell;
}

}  // namespace

bool Command::takes(const QString& option) const {
    // Exact, case-sensitive match on the option name; the option's value is not checked here.
    return std::any_of(options.cbegin(), options.cend(),
                       [&option](const Option& known) { return known.name == option; });
}

const QList<Command>& commands() {
    // Built once, on the first call; findCommand returns pointers into it, which stay valid
    // because the static table is never changed.
    static const QList<Command> table = {
        {{QStringLiteral("init")},
         {},
         {QStringLiteral("create the tables, the counter procedure and the history"),
          QStringLiteral("triggers; safe to run again")},
         onDatabase<runInit>},
        {{QStringLiteral("demo")},
         {},
         {QStringLiteral("init, then load the demo data set into an empty database")},
         onDatabase<runDemo>},
        {{QStringLiteral("check")},
         {},
         {QStringLiteral("report the configuration and what will hurt, with what to do")},
         onDatabase<runCheck>},
        {{QStringLiteral("preview")},
         {{QStringLiteral("--anio"), QStringLiteral("YY")},
          {QStringLiteral("--mes"), QStringLiteral("MM")}},
         {QStringLiteral("the number the next folder of each type would get; reserves"),
          QStringLiteral("nothing (default: this year and month)")},
         onDatabaseWith<runPreview>},
        {{QStringLiteral("counters")},
         {},
         {QStringLiteral("every stored counter")},
         onDatabase<runCounters>},
        {{QStringLiteral("history")},
         {{QStringLiteral("--desde"), QStringLiteral("AAAA-MM-DD")}},
         {QStringLiteral("folders created and counter changes, oldest first")},
         onDatabaseWith<runHistory>},
        {{QStringLiteral("skipped")},
         {{QStringLiteral("--desde"), QStringLiteral("AAAA-MM-DD")},
          {QStringLiteral("--hasta"), QStringLiteral("AAAA-MM-DD")}},
         {QStringLiteral("each number reserved in the period and never stored")},
         onDatabaseWith<runSkipped>},
        {{QStringLiteral("--help"), QStringLiteral("-h")}, {}, {}, showUsage},
        {{QStringLiteral("--version")}, {}, {}, showVersion},
    };
    return table;
}

const Command* findCommand(const QString& name) {
    for (const Command& command : commands()) {
        // The first row that holds the name wins; -h and --help reach the same row.
        if (command.names.contains(name)) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace tools
