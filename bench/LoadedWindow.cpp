#include "LoadedWindow.h"

#include "app/Program.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <stdexcept>

namespace {
constexpr qint64 kLoadTimeoutMs = 300000;
}

frmNuevoInterno& startAndWaitForWindow(const BenchSeams& seams) {
    program::start();
    QElapsedTimer waited;
    waited.start();
    while (platform::Instances::exists<frmNuevoInterno>() &&
           !platform::Instances::get<frmNuevoInterno>().isCargado() && seams.messages.isEmpty() &&
           seams.ends.empty() && waited.elapsed() < kLoadTimeoutMs) {
        QCoreApplication::processEvents();
    }
    if (!seams.messages.isEmpty()) {
        throw std::runtime_error(seams.messages.front().toStdString());
    }
    if (!platform::Instances::exists<frmNuevoInterno>() ||
        !platform::Instances::get<frmNuevoInterno>().isCargado()) {
        throw std::runtime_error("the new-folder window did not load");
    }
    return platform::Instances::get<frmNuevoInterno>();
}
