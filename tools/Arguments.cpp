#include "tools/Arguments.h"

#include "tools/Commands.h"

namespace tools {

Arguments Arguments::parse(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        throw UsageError(QStringLiteral("no command given"));
    }
    Arguments parsed;
    parsed.command = arguments.first();
    if (parsed.command == QStringLiteral("--help") || parsed.command == QStringLiteral("-h") ||
        parsed.command == QStringLiteral("--version")) {
        if (arguments.size() > 1) {
            throw UsageError(QStringLiteral("%1 takes no arguments").arg(parsed.command));
        }
        return parsed;
    }
    const Command* command = findCommand(parsed.command);
    if (!command) {
        throw UsageError(QStringLiteral("unknown command \"%1\"").arg(parsed.command));
    }
    const QStringList& allowed = command->options;
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (!allowed.contains(option)) {
            throw UsageError(
                QStringLiteral("unknown option \"%1\" for %2").arg(option, parsed.command));
        }
        if (i + 1 >= arguments.size()) {
            throw UsageError(QStringLiteral("option %1 needs a value").arg(option));
        }
        parsed.options.insert(option, arguments[i + 1]);
    }
    return parsed;
}

QString usageText() {
    return QStringLiteral(
        "usage: tolvenas-db <command> [options]\n"
        "\n"
        "Works on the database the program uses: the parameter file named by DAM_PARAMETERS,\n"
        "else ~/.config/DataAccessManager/parameters.ini, else\n"
        "/etc/xdg/DataAccessManager/parameters.ini, else the embedded default.\n"
        "\n"
        "commands:\n"
        "  init                 create the tables, the counter procedure and the history\n"
        "                       triggers; safe to run again\n"
        "  demo                 init, then load the demo data set into an empty database\n"
        "  check                report the configuration and what will hurt, with what to do\n"
        "  preview [--anio YY] [--mes MM]\n"
        "                       the number the next folder of each type would get; reserves\n"
        "                       nothing (default: this year and month)\n"
        "  counters             every stored counter\n"
        "  history [--desde AAAA-MM-DD]\n"
        "                       folders created and counter changes, oldest first\n"
        "  skipped [--desde AAAA-MM-DD] [--hasta AAAA-MM-DD]\n"
        "                       each number reserved in the period and never stored\n"
        "  --help, --version\n"
        "\n"
        "exit status: 0 all is well, 1 found something to fix, 2 could not do its job,\n"
        "64 usage error\n");
}

}  // namespace tools
