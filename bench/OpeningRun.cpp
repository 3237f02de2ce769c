/*
 * Starts the program in this process, swaps its database handler for a logging wrapper, loads the
 * new-folder window, and prints the clients listed and each query the window ran.
 */
#include "OpeningRun.h"

#include "BenchSeams.h"
#include "QueryLog.h"

#include "app/Program.h"
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>

#include <stdexcept>

namespace bench {

namespace {

void requireNoMessage(const BenchSeams& seams) {
    if (!seams.messages.isEmpty()) {
        throw std::runtime_error(seams.messages.front().toStdString());
    }
}

}  // namespace

int runWindowQueries() {
    BenchSeams seams;
    // The start-up shows the window; its activation, which loads it, waits in the event queue.
    program::start();
    requireNoMessage(seams);
    auto& form = platform::Instances::get<frmNuevoInterno>();
    // The wrapper must replace the handler before Form_Activate, or the loading queries go
    // unrecorded.
    auto log = std::make_shared<QueryLog>(basTolvenas::oManejo);
    basTolvenas::oManejo = log;
    form.Form_Activate();
    // Lets the work queued by start-up and activation run before the list is counted.
    QCoreApplication::processEvents();
    requireNoMessage(seams);

    QTextStream out(stdout);
    out << "clients " << form.cboClientes->count() << '\n';
    for (const QString& query : log->queries) {
        out << "query " << query << '\n';
    }
    return 0;
}

}  // namespace bench
