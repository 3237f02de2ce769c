/*
 * Turns the tool's command line into a command name and its option values, checked against the
 * command table in Commands, and builds the --help text from that same table. parse expects the
 * command first, followed by option/value pairs. usageText gives each command that has help lines
 * its own block and folds the commands without help into one comma-separated line at the end.
 */
#include "tools/Arguments.h"

#include "tools/Commands.h"

namespace tools {

namespace {

// How far a command's description is indented in --help.
constexpr qsizetype kHelpColumn = 23;

// "  preview [--anio YY] [--mes MM]", and its description from kHelpColumn on, on the same
// line when there is room.
QString usageOf(const Command& command) {
    QString head = QStringLiteral("  ") + command.names.first();
    for (const Option& option : command.options) {
        head += QStringLiteral(" [%1 %2]").arg(option.name, option.value);
    }
    QString text;
    for (const QString& line : command.help) {
        // The first help line shares the head's line only when the head is shorter than the
        // column; e.g. "  check" (7 characters) is padded to 23 and followed by that line, while a
        // head of 23 or more characters goes on its own line.
        if (text.isEmpty() && head.size() < kHelpColumn) {
            text = head.leftJustified(kHelpColumn) + line + u'\n';
        } else {
            // Later help lines, and a first line that follows a long head, start after 23 spaces;
            // the head is written just before the first of them.
            text += (text.isEmpty() ? head + u'\n' : QString()) + QString(kHelpColumn, u' ') +
                    line + u'\n';
        }
    }
    return text;
}

}  // namespace

Arguments Arguments::parse(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        throw UsageError(QStringLiteral("no command given"));
    }
    Arguments parsed;
    parsed.command = arguments.first();
    const Command* command = findCommand(parsed.command);
    if (!command) {
        throw UsageError(QStringLiteral("unknown command \"%1\"").arg(parsed.command));
    }
    // A command without options takes nothing after its name; this check gives that message
    // instead of reporting the first extra word as an unknown option.
    if (command->options.isEmpty() && arguments.size() > 1) {
        throw UsageError(QStringLiteral("%1 takes no arguments").arg(parsed.command));
    }
    // Steps over option/value pairs two at a time; e.g. preview --mes 3 --anio YY checks --mes at
    // index 1 and --anio at index 3. A repeated option keeps its last value because QMap::insert
    // replaces.
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (!command->takes(option)) {
            throw UsageError(
                QStringLiteral("unknown option \"%1\" for %2").arg(option, parsed.command));
        }
        // An option given as the last argument has no value to take.
        if (i + 1 >= arguments.size()) {
            throw UsageError(QStringLiteral("option %1 needs a value").arg(option));
        }
        parsed.options.insert(option, arguments[i + 1]);
    }
    return parsed;
}

QString usageText() {
    QString text = QStringLiteral(
        "usage: tolvenas-db <command> [options]\n"
        "\n"
        "Works on the database the program uses: the parameter file named by DAM_PARAMETERS,\n"
        "else ~/.config/DataAccessManager/parameters.ini, else\n"
        "/etc/xdg/DataAccessManager/parameters.ini, else the embedded default.\n"
        "\n"
        "commands:\n");
    QStringList plain;
    for (const Command& command : commands()) {
        if (command.help.isEmpty()) {
            plain << command.names.first();
        } else {
            text += usageOf(command);
        }
    }
    return text + QStringLiteral("  ") + plain.join(QStringLiteral(", ")) +
           QStringLiteral(
               "\n"
               "\n"
               "exit status: 0 all is well, 1 found something to fix, 2 could not do "
               "its job,\n"
               "64 usage error\n");
}

}  // namespace tools
