/*
 * Starts the program in this process and runs its event loop until the new-folder window has
 * filled its type list. Filling the types serves as the sign that the clients are loaded too. The
 * wait also stops early if the window disappears, a message is recorded in the seams, an end is
 * requested, or five minutes pass. A recorded message is raised before the load check, so the
 * user-visible error wins.
 */
#include "LoadedWindow.h"

#include "app/Program.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <stdexcept>

namespace {
constexpr qint64 kLoadTimeoutMs = 300000;

// Every data set has types, and the window fills them in the same activation as the clients.
bool loaded() {
    return platform::Instances::exists<frmNuevoInterno>() &&
           platform::Instances::get<frmNuevoInterno>().cboTipo->count() > 0;
}
}  // namespace

frmNuevoInterno& startAndWaitForWindow(const BenchSeams& seams) {
    program::start();
    QElapsedTimer waited;
    waited.start();
    // Because exists() is part of the condition, the wait stops at once if the window closes or
    // never opens.
    while (platform::Instances::exists<frmNuevoInterno>() && !loaded() &&
           seams.messages.isEmpty() && seams.ends.empty() && waited.elapsed() < kLoadTimeoutMs) {
        QCoreApplication::processEvents();
    }
    if (!seams.messages.isEmpty()) {
        throw std::runtime_error(seams.messages.front().toStdString());
    }
    if (!loaded()) {
        throw std::runtime_error("the new-folder window did not load");
    }
    return platform::Instances::get<frmNuevoInterno>();
}
