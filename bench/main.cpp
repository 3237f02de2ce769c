// tolvenas-bench: the benchmarks of the program as a person meets it.
//   tolvenas-bench run <results.json> <table.md> <people.md> <scaling.dat>
//                                                   everything, as scripts/bench runs it
//   tolvenas-bench queries                          the queries of the window's load
//   tolvenas-bench clients                          the client list of one loaded window
//   tolvenas-bench worker program|raw <folders>     one process of the saturation loop
//   tolvenas-bench dataset <connection> <agents> <parameters.ini>
//                                                   a generated database, to try things by hand
// The others are started by `run`, on the database DAM_PARAMETERS configures.
#include "BenchRun.h"
#include "ClientListRun.h"
#include "Dataset.h"
#include "NumberingWorker.h"
#include "OpeningRun.h"
#include "Parameters.h"

#include "app/Program.h"
#include "data/Component.h"

#include <QApplication>
#include <QTextStream>

#include <exception>
#include <memory>

namespace {

int usage() {
    QTextStream(stderr) << "usage: tolvenas-bench run <results.json> <table.md> <people.md> "
                           "<scaling.dat>\n"
                           "       tolvenas-bench queries\n"
                           "       tolvenas-bench clients\n"
                           "       tolvenas-bench worker program|raw <folders>\n"
                           "       tolvenas-bench dataset <connection> <agents> <parameters.ini>\n";
    return 64;
}

int dispatch(const QStringList& arguments) {
    const QString command = arguments.value(0);
    if (command == QStringLiteral("run") && arguments.size() == 5) {
        return bench::runAll(arguments[1], arguments[2], arguments[3], arguments[4]);
    }
    if (command == QStringLiteral("clients") && arguments.size() == 1) {
        return bench::runClientList();
    }
    if (command == QStringLiteral("queries") && arguments.size() == 1) {
        return bench::runWindowQueries();
    }
    if (command == QStringLiteral("dataset") && arguments.size() == 4) {
        bench::generateDataset(arguments[1], arguments[2].toInt());
        bench::writeParameterFile(arguments[3], arguments[1]);
        return 0;
    }
    if (command == QStringLiteral("worker") && arguments.size() == 3) {
        const int folders = arguments[2].toInt();
        if (arguments[1] == QStringLiteral("program")) {
            return bench::runProgramWorker(folders);
        }
        if (arguments[1] == QStringLiteral("raw")) {
            return bench::runRawWorker(folders);
        }
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    // The orchestrator needs no windows; the measuring processes run the program's own.
    const bool bare =
        argc > 1 && (qstrcmp(argv[1], "run") == 0 || qstrcmp(argv[1], "dataset") == 0);
    std::unique_ptr<QCoreApplication> app;
    if (bare) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QApplication>(argc, argv);
    }
    data::registerComponent();
    int status = 1;
    try {
        status = dispatch(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& e) {
        QTextStream(stderr) << "tolvenas-bench: " << e.what() << '\n';
    }
    program::release();
    return status;
}
