// Folder creation while the database goes away, and a workstation killed mid-reservation.
#include "app/Program.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ui/SingleInstance.h"
#include "support/BackendTest.h"
#include "support/FaultyProvider.h"
#include "support/RecordingSeams.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture for clicking "Generar" through a provider that can be made to fail. SetUp seeds the
// numbering mask and registers the shared FaultyProvider under "Faulty"; TearDown releases the
// program, unregisters the provider and clears the variable that start sets.
class Faults : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        seedWindowData(*db, "##tipo##-##numero##|0000|");
        platform::ado::registerProvider("Faulty", provider);
        platform::Instances::reset();
    }

    void TearDown() override {
        program::release();
        platform::ado::unregisterProvider("Faulty");
        qunsetenv("DAM_PARAMETERS");
    }

    // Starts the program on `connectionString` with the window loaded and a choice made.
    frmNuevoInterno& start(const QString& connectionString) {
        // DAM_PARAMETERS is set before program::start so the program is pointed at this file.
        const QString parameters = writeParameterFile(dir.path(), connectionString);
        qputenv("DAM_PARAMETERS", parameters.toUtf8());
        EXPECT_TRUE(program::start());
        settle();
        auto& form = platform::Instances::get<frmNuevoInterno>();
        form.cboTipo->setCurrentIndex(0);
        form.cboClientes->setCurrentIndex(0);
        return form;
    }

    QString faultyConnectionString() const {
        // Wraps the real provider: "Provider=X;Data Source=f" becomes "Provider=Faulty;Real=X;Data
        // Source=f", so the test reaches the engine through Faulty, whose operation budget it
        // controls.
        return QString(db->connectionString()).replace("Provider=", "Provider=Faulty;Real=");
    }

    int folders() const { return db->scalar("select count(*) from tolvenas").toInt(); }
    int counter() const {
        // coalesce gives 0 when contador has no row, as right after the deletes at the top of each
        // case.
        return db->scalar("select coalesce(max(numero), 0) from contador").toInt();
    }

    QTemporaryDir dir;
    std::shared_ptr<FaultyProvider> provider = std::make_shared<FaultyProvider>();
    RecordingSeams seams;
};

// Each case lets operationsLeft database operations through before the provider fails, and the
// failure point decides which step the message names. With 3 the counter is already committed at 1
// when the insert fails, so the retry creates IVA-0002; the other cases retry to IVA-0001.
TEST_P(Faults, DatabaseGoingAwayAtEachStepIsReportedAndTheWindowStaysUsable) {
    const struct {
        int operationsLeft;
        QString where;  // what the message names after the button's location
        int counterAfterFailure;
    } cases[] = {
        {0,
         "MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:260"
         "mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:20"
         "mirtax.getMascaraNumeroInterno.global [Faulty] linea 20",
         0},
        {1,
         "MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:260"
         "mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:190Faulty linea 20",
         0},
        {2,
         "MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:260"
         "mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:300Faulty linea 20",
         0},
        {3,
         "MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:270"
         "frmNuevoInterno.CrearInternoEnBasedeDatos.::Faulty linea 20",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operationsLeft);
        db->execute("delete from contador");
        db->execute("delete from tolvenas");
        seams.boxes.clear();
        frmNuevoInterno& form = start(faultyConnectionString());

        // The budget covers this click only; resetting it lets the second click below reach the
        // database.
        provider->operationsLeft = c.operationsLeft;
        form.cmdGenerar->click();
        provider->operationsLeft.reset();

        // Exactly one box and no recorded end: the failure is reported once and the program keeps
        // running.
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_TRUE(seams.boxes[0].text.contains("La base de datos no responde"));
        EXPECT_TRUE(
            seams.boxes[0].text.endsWith("MIRTAX.frmNuevoInterno.cmdGenerar_Click.::" + c.where))
            << seams.boxes[0].text.toStdString();
        EXPECT_TRUE(seams.ends.empty());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(folders(), 0);
        EXPECT_EQ(counter(), c.counterAfterFailure);

        // Once the database is back, the same choices create the folder with the next value.
        form.cmdGenerar->click();
        EXPECT_EQ(seams.ends, std::vector<int>({platform::kExitCreated}));
        // counterAfterFailure + 1 is padded to four digits: 0 gives IVA-0001, 1 gives IVA-0002.
        EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(),
                  QString("IVA-%1").arg(c.counterAfterFailure + 1, 4, 10, QChar('0')));
        // Releasing and resetting the ending lets the next case start the program again with no
        // end recorded.
        program::release();
        seams.ends.clear();
        platform::resetEnding();
    }
}

INSTANTIATE_ON_BACKENDS(Faults, kBackends);

// Faults' fixture, instantiated only on SQLite, whose database is a file the test can remove or
// check.
class SqliteFaults : public Faults {};

TEST_P(SqliteFaults, FilesRemovedUnderTheProgramFailAtTheReservation) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows does not let a file that is open be removed";
#endif
    frmNuevoInterno& form = start(db->connectionString());
    // The path is what follows "Data Source=" up to the next ';': "Provider=X;Data
    // Source=/tmp/a.db;Y" gives "/tmp/a.db".
    const QString file = db->connectionString().section("Data Source=", 1).section(';', 0, 0);
    ASSERT_TRUE(QFile::remove(file));

    form.cmdGenerar->click();
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_TRUE(seams.boxes[0].text.contains("No existe la base de datos"))
        << seams.boxes[0].text.toStdString();
    // The reservation step, the same location the one-operation case of the previous test names.
    EXPECT_TRUE(seams.boxes[0].text.contains(
        "L:260mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:190"));
    EXPECT_TRUE(seams.ends.empty());
    EXPECT_TRUE(form.isVisible());
}

// A workstation killed in the middle of reservations leaves a sound file whose counter holds
// the last value handed out.
TEST_P(SqliteFaults, KilledWorkstationLeavesASoundFileAndItsLastCounter) {
    // A mask of the number alone, so each reserved value prints as a plain integer for toInt
    // below.
    db->execute("update tablasistema set valor = '##numero##||'");
    const QString parameters = writeParameterFile(dir.path(), db->connectionString());

    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DAM_PARAMETERS", parameters);
    worker.setProcessEnvironment(environment);
    worker.start(RESERVE_WORKER);
    QByteArray issued;
    // Stops once 200 values are printed or no output arrives within a minute.
    while (issued.count('\n') < 200 && worker.waitForReadyRead(60000)) {
        issued += worker.readAllStandardOutput();
    }
    worker.kill();  // SIGKILL; on Windows TerminateProcess
    worker.waitForFinished();
    // Output written before the kill but not yet read is collected too.
    issued += worker.readAllStandardOutput();

    // Empty lines, such as the one after the final newline, are skipped; the highest value is the
    // last the worker reported.
    int highest = 0;
    for (const QByteArray& line : issued.split('\n')) {
        if (!line.isEmpty()) {
            highest = std::max(highest, line.toInt());
        }
    }
    ASSERT_GE(highest, 200);
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toString(), "ok");
    // The kill can fall between the commit of a value and its line on the output.
    const int stored = db->scalar("select numero from contador where tiponro = 1").toInt();
    // If 250 was the highest line printed, the counter holds 250, or 251 when the kill fell
    // between that value's commit and its line.
    EXPECT_TRUE(stored == highest || stored == highest + 1) << stored << " after " << highest;
}

constexpr Backend kSqliteOnly[] = {Backend::SQLite};
INSTANTIATE_ON_BACKENDS(SqliteFaults, kSqliteOnly);

}  // namespace
