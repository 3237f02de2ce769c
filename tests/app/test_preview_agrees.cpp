// tolvenas-db preview and "Generar" compose through the same code: for odd masks the number
// preview announces is the number the window then stores, or both refuse the mask.
#include "app/Program.h"
#include "forms/frmNuevoInterno.h"
#include "platform/core/Error.h"
#include "platform/ui/SingleInstance.h"
#include "support/ProgramTest.h"
#include "support/RecordingSeams.h"
#include "tools/Commands.h"
#include "tools/Printable.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Fixture that puts one stored mask through both the preview tool and the new-folder window, so
// each test can compare their two answers.
class PreviewAgrees : public ProgramTest {
  protected:
    // Empties tablasistema so the mask is its only property, and doubles each quote so a mask
    // holding an apostrophe still forms a valid SQL literal.
    void storeMask(const QString& mask) const {
        db->execute("delete from tablasistema");
        db->execute("insert into tablasistema (propiedad, valor) values ('mascara_interno', '" +
                    QString(mask).replace("'", "''") + "')");
    }

    // The number preview announces for the only type, as it prints it; none when it refuses.
    std::optional<QString> preview(const QString& descripcion) const {
        QString output;
        QTextStream out(&output);
        // Only the connection string is given; the other two fields stay empty.
        const tools::ConfiguredDatabase database{db->connectionString(), QString(), QString()};
        const QDate today = QDate::currentDate();
        // Year and month come from today's date, so preview composes with the same year the window
        // uses when it generates; for a date in 2026, "--anio" is "26".
        const tools::Arguments arguments = tools::Arguments::parse(
            {"preview", "--anio", today.toString("yy"), "--mes", today.toString("M")});
        // A platform::Error from runPreview means preview refused the mask, which counts as no
        // number, just as a refusal by Generar does.
        try {
            tools::runPreview(database, arguments, out);
        } catch (const platform::Error&) {
            return std::nullopt;
        }
        // Flushed so output holds every printed line before it is split.
        out.flush();
        // The line for type 1 reads "  1 <description>: <number>"; the description goes through
        // printable so a quote or control character matches what preview printed.
        const QString label = "  1 " + tools::printable(descripcion) + ": ";
        for (const QString& line : output.split('\n')) {
            if (line.startsWith(label)) {
                // A number Generar would refuse is told in brackets.
                const QString number = line.mid(label.size());
                // A bracketed value is a message, not a number, so it is taken as a refusal.
                return number.startsWith('(') ? std::nullopt : std::optional(number);
            }
        }
        // Reached only when no line names type 1; the whole output is shown to explain what
        // preview printed instead.
        ADD_FAILURE() << output.toStdString();
        return std::nullopt;
    }

    // The number "Generar" stores, as preview prints it; none when it refuses.
    std::optional<QString> generate(frmNuevoInterno& form) {
        // Clears the ending state and the recorded message boxes so one mask's outcome does not
        // carry into the next.
        platform::resetEnding();
        seams.boxes.clear();
        form.show();
        settle();
        form.cboTipo->setCurrentIndex(0);
        form.cboClientes->setCurrentIndex(0);
        form.cmdGenerar->click();
        // An empty table means Generar stored nothing, and it must then have shown exactly one
        // message box.
        if (db->scalar("select count(*) from tolvenas").toInt() == 0) {
            EXPECT_EQ(seams.boxes.size(), 1u);
            return std::nullopt;
        }
        // Passed through printable so a stored number holding tabs or line breaks compares equal
        // to preview's printed form.
        return tools::printable(db->scalar("select Numero from tolvenas").toString());
    }
};
INSTANTIATE_ON_BACKENDS(PreviewAgrees, kBackends);

TEST_P(PreviewAgrees, OnEveryOddMask) {
    // The apostrophe checks that both paths quote the type's description the same way.
    const QString descripcion = "Ret'enciones";
    db->execute("insert into contadortipo (tiponro, descripcion) values (1, 'Ret''enciones')");
    // One agent with a role in the accounting database, reached by its three-part name, for the
    // window's client choice.
    db->execute(
        "insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) "
        "values (10, '20-1', 'Zapata')");
    db->execute("insert into DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) values (10, 2)");
    ASSERT_TRUE(program::start());
    settle();
    auto& form = platform::Instances::get<frmNuevoInterno>();

    // The masks surround the result with tabs and spaces, put a line break inside it, use the
    // number twice, use no number at all, mix date parts, and repeat "##tipo##" 84 times for a
    // very long result.
    const QString masks[] = {
        "\t##tipo##-##anio##-##numero##|0000|\t",
        "  ##tipo## ##numero##|000|  ",
        " \t##numero##|00|\t ",
        "##tipo##\n##numero##|0|",
        "##numero##|00|-##numero##|000|",
        "FIJO-##anio##",
        "##tipo##/##aniolargo##.##mes##/##numero##|0000|",
        QString("##tipo##").repeated(84) + "##numero##|0|",
    };
    for (const QString& mask : masks) {
        // The printable form of the mask labels any failure, since raw tabs and line breaks would
        // not show in the log.
        SCOPED_TRACE(tools::printable(mask).toStdString());
        storeMask(mask);
        // Counter and folders are emptied for each mask, so both paths start from the same counter
        // value and generate's row count sees only this mask.
        db->execute("delete from contador");
        db->execute("delete from tolvenas");
        const std::optional<QString> announced = preview(descripcion);
        // Passes when both give the same number or both give none.
        EXPECT_EQ(generate(form), announced);
    }
}

// A counter at the largest value it holds gives no number: preview and "Generar" say so in the
// same words, nothing is spent and the counter stays where it was.
TEST_P(PreviewAgrees, ACounterAtItsLimitIsExhaustedAndSaysHowToSetIt) {
    db->execute("insert into contadortipo (tiponro, descripcion) values (1, 'IVA')");
    db->execute(
        "insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) "
        "values (10, '20-1', 'Zapata')");
    db->execute("insert into DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) values (10, 2)");
    storeMask("##tipo##-##anio##-##numero##|0000|");
    const QString year = QDate::currentDate().toString("yy");
    // 2147483647 is the largest signed 32-bit value, so this year's counter for type 1 cannot
    // advance.
    db->execute("insert into contador (numero, tiponro, anio) values (2147483647, 1, " + year +
                ")");
    // Both paths must produce this message, naming the type, the two-digit year and the limit.
    const QString exhausted = "El contador del tipo \"IVA\" para el año " + year +
                              " llegó a su máximo (2147483647) y no puede dar otro número: "
                              "establezca otro valor con el botón \"Set\".";

    QString output;
    QTextStream out(&output);
    tools::runPreview({db->connectionString(), QString(), QString()},
                      tools::Arguments::parse({"preview"}), out);
    out.flush();
    // Preview prints the message in brackets on the type's line, the form preview() treats as a
    // refusal.
    EXPECT_TRUE(output.contains("1 IVA: (" + exhausted + ")")) << output.toStdString();

    ASSERT_TRUE(program::start());
    settle();
    EXPECT_EQ(generate(platform::Instances::get<frmNuevoInterno>()), std::nullopt);
    ASSERT_EQ(seams.boxes.size(), 1u);
    // Checked with startsWith, so the box may add text after the shared message.
    EXPECT_TRUE(seams.boxes[0].text.startsWith(exhausted)) << seams.boxes[0].text.toStdString();
    // The counter still holds its limit, so the failed attempt spent no number.
    EXPECT_EQ(db->scalar("select numero from contador").toLongLong(), 2147483647);
}

}  // namespace
