#include "TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kWorkers = 8;
constexpr int kFoldersEach = 250;

class Load : public ::testing::TestWithParam<Backend> {};

// Eight workstations creating folders at once through the program's own path: every folder
// gets a number of its own and no counter value is lost.
TEST_P(Load, EightWorkstationsNeverShareANumber) {
    auto db = TestDatabase::create(GetParam());
    if (!db) {
        GTEST_SKIP() << backendName(GetParam()) << " is not available";
    }
    db->execute("insert into contadortipo (tiponro, descripcion) values (1, 'IVA')");
    db->execute(
        "insert into tablasistema (propiedad, valor) values ('mascara_interno', "
        "'##tipo##-##aniolargo##-##numero##|0000|')");
    db->execute(
        "insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) "
        "values (1, '20-1', 'Uno'), (2, '20-2', 'Dos'), (3, '20-3', 'Tres')");
    db->execute(
        "insert into DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) "
        "values (1, 2), (2, 2), (3, 2)");

    QTemporaryDir dir;
    const QString parameters = writeParameterFile(dir.path(), db->connectionString());

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < kWorkers; ++i) {
        auto worker = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DAM_PARAMETERS", parameters);
        worker->setProcessEnvironment(environment);
        worker->start(LOAD_WORKER, {QString::number(kFoldersEach)});
        workers.push_back(std::move(worker));
    }
    for (auto& worker : workers) {
        ASSERT_TRUE(worker->waitForFinished(600000));
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardOutput().toStdString()
                                         << worker->readAllStandardError().toStdString();
    }

    const int total = kWorkers * kFoldersEach;
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), total);
    EXPECT_EQ(db->scalar("select count(distinct Numero) from tolvenas").toInt(), total);
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = 1").toInt(), total);
}

INSTANTIATE_TEST_SUITE_P(Backends, Load, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return std::string(backendName(info.param));
                         });

}  // namespace
