#include "tools/Commands.h"

namespace tools {

namespace {

// A command that takes no options.
template <int (*run)(const ConfiguredDatabase&, QTextStream&)>
int withoutOptions(const ConfiguredDatabase& database, const Arguments&, QTextStream& out) {
    return run(database, out);
}

const QList<Command>& commands() {
    static const QList<Command> table = {
        {QStringLiteral("init"), {}, withoutOptions<runInit>},
        {QStringLiteral("demo"), {}, withoutOptions<runDemo>},
        {QStringLiteral("check"), {}, withoutOptions<runCheck>},
        {QStringLiteral("preview"),
         {QStringLiteral("--anio"), QStringLiteral("--mes")},
         runPreview},
        {QStringLiteral("counters"), {}, withoutOptions<runCounters>},
        {QStringLiteral("history"), {QStringLiteral("--desde")}, runHistory},
        {QStringLiteral("skipped"),
         {QStringLiteral("--desde"), QStringLiteral("--hasta")},
         runSkipped},
    };
    return table;
}

}  // namespace

const Command* findCommand(const QString& name) {
    for (const Command& command : commands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace tools
