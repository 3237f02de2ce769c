// tolvenas-bench-floor-folder: the floor of "Generar", linked with Qt Core and Qt SQL only.
// It opens a connection to the database DAM_PARAMETERS configures, writes "ready" on standard
// error and waits for a line on its standard input; then it runs the statements "Generar" runs
// (RawFolder), writes the folder's number on standard output and ends.
#include "Parameters.h"
#include "RawConnection.h"
#include "RawFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        const QString connectionString = bench::configuredConnectionString();
        bench::RawConnection main(connectionString);
        bench::RawFolder folder(connectionString, main.database());
        std::cerr << "ready" << std::endl;
        std::string line;
        if (!std::getline(std::cin, line)) {
            throw std::runtime_error("no signal to start");
        }
        std::cout << folder.create(QStringLiteral("F"), static_cast<int>(getpid())) << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvenas-bench-floor-folder: %s\n", e.what());
        return 1;
    }
}
