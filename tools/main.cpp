// tolvenas-db: the administrator's tool for the configured database.
#include "data/Component.h"
#include "platform/core/Error.h"
#include "tools/Arguments.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVENAS_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const auto arguments = tools::Arguments::parse(app.arguments().mid(1));
        if (arguments.command == QStringLiteral("--version")) {
            out << "tolvenas-db " << QCoreApplication::applicationVersion() << "\n";
            return tools::kAllWell;
        }
        if (arguments.command == QStringLiteral("--help") ||
            arguments.command == QStringLiteral("-h")) {
            out << tools::usageText();
            return tools::kAllWell;
        }
        data::registerComponent();
        return tools::findCommand(arguments.command)
            ->run(tools::ConfiguredDatabase::locate(), arguments, out);
    } catch (const tools::UsageError& e) {
        err << "tolvenas-db: " << e.what() << " (see tolvenas-db --help)\n";
        return tools::kUsageError;
    } catch (const platform::Error& e) {
        out.flush();
        err << "tolvenas-db: " << e.description() << " (" << e.number() << ", " << e.source()
            << ")\n";
        return tools::kFailed;
    }
}
