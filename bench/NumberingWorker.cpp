/*
 * Runs in a child process and numbers folders on a signal, either by clicking "Generar" in the
 * program's loaded window or through the bare connection and folder statements. Both follow one
 * protocol: prepare, print "ready", block on one input line, create the folders, then print "done"
 * and one "folder <seconds>" line per folder.
 */
#include "NumberingWorker.h"

#include "LoadedWindow.h"
#include "Parameters.h"
#include "RawConnection.h"
#include "RawFolder.h"
#include "Timing.h"

#include "forms/frmNuevoInterno.h"

#include <QList>

#include <cstdint>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

void waitForGo() {
    // std::endl flushes, so the parent reads "ready" before this process blocks on its input; end
    // of input counts as a failure.
    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line)) {
        throw std::runtime_error("no start signal");
    }
}

// "done", then the time of each folder.
void reportDone(const std::vector<double>& folderSeconds) {
    std::cout << "done\n";
    for (const double seconds : folderSeconds) {
        std::cout << "folder " << seconds << '\n';
    }
    std::cout << std::flush;
}

// Entries of the client list whose identifier the window can store: the folder keeps it as a
// 32-bit integer.
QList<int> storableClients(const frmNuevoInterno& form) {
    QList<int> entries;
    for (int i = 0; i < form.cboClientesID->count(); ++i) {
        // The identifier is the text before the first comma of the hidden entry; "3000000000,..."
        // exceeds 2147483647 and is left out.
        if (form.cboClientesID->itemText(i).section(u',', 0, 0).toLongLong() <=
            std::numeric_limits<std::int32_t>::max()) {
            entries << i;
        }
    }
    if (entries.isEmpty()) {
        throw std::runtime_error("no client with a storable identifier");
    }
    return entries;
}

}  // namespace

int runProgramWorker(int folders) {
    BenchSeams seams;
    frmNuevoInterno& form = startAndWaitForWindow(seams);
    form.cboTipo->setCurrentIndex(0);
    const QList<int> clients = storableClients(form);
    std::vector<double> folderSeconds;
    waitForGo();
    for (int i = 0; i < folders; ++i) {
        const auto start = Clock::now();
        // The endings are cleared before each click so that the checks below see only this
        // click's.
        platform::resetEnding();
        seams.ends.clear();
        // Storable clients are taken in turn: with three of them, the fourth folder uses the first
        // again.
        form.cboClientes->setCurrentIndex(clients[i % clients.size()]);
        form.cmdGenerar->click();
        if (!seams.messages.isEmpty()) {
            throw std::runtime_error(seams.messages.front().toStdString());
        }
        // Exactly one ending, with status 0, counts as a folder made.
        if (seams.ends != std::vector<int>{0}) {
            throw std::runtime_error("\"Generar\" did not end the run with a folder");
        }
        folderSeconds.push_back(secondsSince(start));
    }
    reportDone(folderSeconds);
    return 0;
}

int runRawWorker(int folders) {
    const QString connectionString = configuredConnectionString();
    RawConnection main(connectionString);
    RawFolder folder(connectionString, main.database());
    std::vector<double> folderSeconds;
    waitForGo();
    for (int i = 0; i < folders; ++i) {
        const auto start = Clock::now();
        folder.create(QStringLiteral("R"), i);
        folderSeconds.push_back(secondsSince(start));
    }
    reportDone(folderSeconds);
    return 0;
}

}  // namespace bench
