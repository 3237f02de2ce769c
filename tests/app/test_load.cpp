#include "support/BackendTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kWorkers = 8;

// Every reservation opens a connection of its own; on the T-SQL server of the tests one costs
// about half a second of the server's time (the ODBC driver's question for the data types).
int foldersEach(Backend backend) {
    return backend == Backend::SQLServer ? 25 : 250;
}

class Load : public BackendTest {};

// Eight workstations creating folders at once through the program's own path: every folder
// gets a number of its own and no counter value is lost.
TEST_P(Load, EightWorkstationsNeverShareANumber) {
    seedWindowData(*db, "##tipo##-##aniolargo##-##numero##|0000|", {"Uno", "Dos", "Tres"});

    QTemporaryDir dir;
    const QString parameters = writeParameterFile(dir.path(), db->connectionString());

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < kWorkers; ++i) {
        auto worker = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DAM_PARAMETERS", parameters);
        worker->setProcessEnvironment(environment);
        worker->start(LOAD_WORKER, {QString::number(foldersEach(GetParam()))});
        workers.push_back(std::move(worker));
    }
    for (auto& worker : workers) {
        ASSERT_TRUE(worker->waitForFinished(600000));
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardOutput().toStdString()
                                         << worker->readAllStandardError().toStdString();
    }

    const int total = kWorkers * foldersEach(GetParam());
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), total);
    EXPECT_EQ(db->scalar("select count(distinct Numero) from tolvenas").toInt(), total);
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = 1").toInt(), total);
}

INSTANTIATE_ON_BACKENDS(Load, kBackends);

}  // namespace
