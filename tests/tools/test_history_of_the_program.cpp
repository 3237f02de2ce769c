// The history shows what the program itself did: a folder from "Generar" and a counter set
// through the counter dialog.
#include "app/Program.h"
#include "forms/frmNuevoInterno.h"
#include "forms/frmSetContador.h"
#include "platform/ui/SingleInstance.h"
#include "support/ProgramTest.h"
#include "support/RecordingSeams.h"
#include "tools/Commands.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Adds nothing to ProgramTest; INSTANTIATE_ON_BACKENDS below runs the test once for each backend
// in kBackends.
class HistoryOfTheProgram : public ProgramTest {};

TEST_P(HistoryOfTheProgram, ShowsAGeneratedFolderAndACounterSetInTheDialog) {
    // A single operation type described as IVA, so the ##tipo## section of the mask becomes "IVA"
    // in the folder number.
    db->execute("insert into contadortipo (tiponro, descripcion) values (1, 'IVA')");
    // One client agent with a row in ROLES_AUTORIZADOS, so cboClientes has an entry at index 0 for
    // the test to select.
    db->execute(
        "insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) "
        "values (10, '20-1', 'Zapata')");
    db->execute("insert into DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) values (10, 2)");
    // The mask is type, two-digit year, and then the counter padded to four digits, so counter 42
    // gives IVA-yy-0042.
    db->execute(
        "insert into tablasistema (propiedad, valor) values ('mascara_interno', "
        "'##tipo##-##anio##-##numero##|0000|')");

    ASSERT_TRUE(program::start());
    settle();
    auto& form = platform::Instances::get<frmNuevoInterno>();
    form.cboTipo->setCurrentIndex(0);
    // Answers the counter dialog that cmdSet opens by typing 41 and accepting, so the counter is
    // stored as 41 before Generar runs.
    seams.onModal = [](QDialog& dialog) {
        auto& counter = static_cast<frmSetContador&>(dialog);
        counter.txtContador->setText("41");
        counter.cmdAceptar->click();
    };
    form.cmdSet->click();
    form.cboClientes->setCurrentIndex(0);
    // Generar takes the number after 41, so the folder gets 42; the recorded end code shows that
    // the program closed after creating it.
    form.cmdGenerar->click();
    ASSERT_EQ(seams.ends, std::vector<int>({platform::kExitCreated}));

    QString output;
    QTextStream out(&output);
    const auto database = tools::ConfiguredDatabase::locate();
    EXPECT_EQ(tools::runHistory(database, tools::Arguments::parse({"history"}), out), 0);
    // Three history rows are expected in the order they were recorded: the counter created at 41,
    // its step to 42, then the folder.
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << output.toStdString();
    SCOPED_TRACE(output.toStdString());
    // The expected year is today's two-digit year, as ##anio## renders it in the folder number.
    const QString year = QDate::currentDate().toString("yy");
    EXPECT_TRUE(lines[0].contains("counter of type 1, year " + year + ": (new) -> 41"));
    EXPECT_TRUE(lines[1].contains("counter of type 1, year " + year + ": 41 -> 42"));
    EXPECT_TRUE(lines[2].contains("folder IVA-" + year + "-0042 created"));
}

INSTANTIATE_ON_BACKENDS(HistoryOfTheProgram, kBackends);

}  // namespace
