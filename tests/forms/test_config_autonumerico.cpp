/*
 * Tests the mask configuration dialog against the recording database handler and recording seams
 * of WindowFixture. Each test first sets the answer to the mask query with storeRow, or breaks the
 * handler. It then opens the dialog modally through open and acts on it inside the onModal
 * callback. Afterwards it checks the queries and executions the handler recorded and the message
 * boxes the seams collected. The parameterized suites cover loading, storing, failures in either
 * step, the three ways out and the masks the generating step would refuse. Several tests open the
 * dialog twice to check what carries over from one opening to the next.
 */
#include "forms/basTolvenas.h"
#include "forms/frmConfigAutonumerico.h"
#include "numbering/ExpectedStatements.h"
#include "platform/core/Error.h"
#include "platform/ui/SingleInstance.h"
#include "support/Activation.h"
#include "support/Keys.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

// The mask stored in place of a blank entry, as the EmptyBecomesDefaultInserted and
// BlanksBecomeDefaultUpdated cases expect.
const QString kDefault = QStringLiteral("##anio##/##numero##|00000|");
// The mask box's text as laid out. It stays shown whenever no usable mask is found (no row, null,
// empty or blanks) and after a failed load.
const QString kDesignText = QStringLiteral("txtMascara");

// The warning for a missing mask, without the line and step chain that the dialog appends when it
// reports it.
const QString kNotFound = QStringLiteral(
    "No se encuentra la configuración de mascara para autonumerico.\r\n\r\n"
    "En [Menu Principial] -> [Configuración] -> [Configurar Mascara para autonumerico] puede "
    "carga las mascara\r\n\r\n\r\n");
const QString kNotFoundBox =
    kNotFound + QStringLiteral(
                    " linea 80\r\n\r\nMIRTAX.frmConfigurarInternoAutonumerico.cargarMascara.::"
                    "mirtax.getMascaraNumeroInterno.global [Obtener Mascara] linea 0");

class ConfigAutonumericoTest : public WindowFixture {
  protected:
    // Fetched from platform::Instances on every call rather than kept, so each check looks at
    // whatever instance is held at that moment.
    static frmConfigAutonumerico& dialog() {
        return platform::Instances::get<frmConfigAutonumerico>();
    }

    // The stored row's valor; nullopt for no row.
    void storeRow(const std::optional<QVariant>& valor) {
        // A row with this valor answers the mask query. answerExactly with false and no columns
        // stands for a query that finds no row at all.
        if (valor) {
            handler->answer(statements::kMascara, {QStringLiteral("valor")}, {{*valor}});
        } else {
            handler->answerExactly(statements::kMascara, false, {}, {});
        }
    }

    // Opens the dialog as the new-folder window does; `whileOpen` acts on it once loaded.
    void open(const std::function<void(frmConfigAutonumerico&)>& whileOpen = {}) {
        // The callback runs once the modal dialog is up and loaded. whileOpen is captured by
        // reference, which holds only while open is still on the stack.
        seams.onModal = [&whileOpen](QDialog&) {
            if (whileOpen) {
                whileOpen(dialog());
            }
        };
        dialog().showModal();
    }

    // Reads the mask box right after loading, with no other action on the dialog.
    QString textShownOnOpening() {
        QString shown;
        open([&shown](frmConfigAutonumerico& d) { shown = d.txtMascara->text(); });
        return shown;
    }
};

// Loading -------------------------------------------------------------------------------------

struct LoadCase {
    // The case name that gtest prints and uses as the test suffix.
    const char* name;
    // The stored valor; nullopt means the mask query finds no row.
    std::optional<QVariant> stored;
    QString shown;
    // Whether a missing-mask warning box is expected instead of no box.
    bool missing;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class MaskLoad : public ConfigAutonumericoTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(MaskLoad, ShowsTheStoredMaskOrWarnsThatItIsMissing) {
    const LoadCase& c = GetParam();
    storeRow(c.stored);

    EXPECT_EQ(textShownOnOpening(), c.shown);

    // Loading sends the mask query exactly once and no other query.
    EXPECT_EQ(handler->queries, QStringList{statements::kMascara});
    if (c.missing) {
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, kNotFoundBox);
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    } else {
        EXPECT_TRUE(seams.boxes.empty());
    }
    // Loading never writes, not even when the mask is missing.
    EXPECT_TRUE(handler->executions.isEmpty());
}

// BlanksAroundRemoved shows that loading trims blanks at both ends. Null, Empty and BlanksOnly are
// all treated like NoRow: the design text stays and the warning is shown.
INSTANTIATE_TEST_SUITE_P(
    ConfigAutonumerico, MaskLoad,
    ::testing::Values(LoadCase{"Stored", QStringLiteral("##tipo##-##numero##|0000|"),
                               QStringLiteral("##tipo##-##numero##|0000|"), false},
                      LoadCase{"BlanksAroundRemoved",
                               QStringLiteral("  ##anio## ##numero##|000|   "),
                               QStringLiteral("##anio## ##numero##|000|"), false},
                      LoadCase{"NoRow", std::nullopt, kDesignText, true},
                      LoadCase{"Null", QVariant(), kDesignText, true},
                      LoadCase{"Empty", QString(), kDesignText, true},
                      LoadCase{"BlanksOnly", QStringLiteral("    "), kDesignText, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case breaks the handler in its own way before opening. source and description are the parts
// of the expected box text that lie around the fixed load step.
struct LookupFailure {
    const char* name;
    std::function<void(RecordingHandler&)> arrange;
    QString source;
    QString description;
};

void PrintTo(const LookupFailure& c, std::ostream* os) {
    *os << c.name;
}

class MaskLookupFailure : public ConfigAutonumericoTest,
                          public ::testing::WithParamInterface<LookupFailure> {};

// The box text is built as description, a blank line, the dialog's load step, the step where the
// failure arose, and " linea 0".
TEST_P(MaskLookupFailure, IsPassedOnWithTheStepWhereItArose) {
    const LookupFailure& c = GetParam();
    c.arrange(*handler);
    open();
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(
        seams.boxes[0].text,
        c.description +
            QStringLiteral("\r\n\r\nMIRTAX.frmConfigurarInternoAutonumerico.cargarMascara.::") +
            c.source + QStringLiteral(" linea 0"));
}

// Each failure carries its own line inside the description: 80 for no row, 40 for a failing query,
// 30 with no handler and 50 for a result that reports found but has no row. NoHandler empties
// basTolvenas::oManejo instead of touching the recording handler.
INSTANTIATE_TEST_SUITE_P(
    ConfigAutonumerico, MaskLookupFailure,
    ::testing::Values(
        LookupFailure{
            "NoRow",
            [](RecordingHandler& h) { h.answerExactly(statements::kMascara, false, {}, {}); },
            QStringLiteral("mirtax.getMascaraNumeroInterno.global [Obtener Mascara]"),
            kNotFound + QStringLiteral(" linea 80")},
        LookupFailure{"QueryFails", [](RecordingHandler& h) { h.failQueries = databaseError(); },
                      QStringLiteral("mirtax.getMascaraNumeroInterno.global [Base]"),
                      QStringLiteral("falla linea 40")},
        LookupFailure{"NoHandler", [](RecordingHandler&) { basTolvenas::oManejo.reset(); },
                      QStringLiteral("mirtax.getMascaraNumeroInterno.global [Tolvenas]"),
                      QStringLiteral("Variable de objeto o bloque With no establecido linea 30")},
        LookupFailure{"FoundWithoutCurrentRow",
                      [](RecordingHandler& h) {
                          h.answerExactly(statements::kMascara, true, {QStringLiteral("valor")},
                                          {});
                      },
                      QStringLiteral("mirtax.getMascaraNumeroInterno.global [ADODB.Recordset]"),
                      QStringLiteral("BOF o EOF es True, o el registro actual se eliminó; la "
                                     "operación solicitada requiere un registro actual. linea "
                                     "50")}),
    [](const auto& info) { return std::string(info.param.name); });

// activationLoads reports whether activating the dialog sends the mask query again. After a failed
// load it must not, and the dialog must stay visible with its design text so a mask can still be
// typed.
TEST_F(ConfigAutonumericoTest, LoadFailureIsReportedAndTheDialogStaysOpenForTyping) {
    handler->failQueries = databaseError();
    bool openAfterLoad = false;
    bool loadsAgain = true;

    open([&](frmConfigAutonumerico& d) {
        openAfterLoad = d.isVisible();
        loadsAgain = activationLoads(d, *handler, statements::kMascara);
    });

    EXPECT_TRUE(openAfterLoad);
    EXPECT_FALSE(loadsAgain);
    EXPECT_EQ(dialog().txtMascara->text(), kDesignText);
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text,
              QStringLiteral("falla linea 40\r\n\r\n"
                             "MIRTAX.frmConfigurarInternoAutonumerico.cargarMascara.::"
                             "mirtax.getMascaraNumeroInterno.global [Base] linea 0"));
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
}

// Storing -------------------------------------------------------------------------------------

struct StoreCase {
    // The stored row before opening; nullopt for no row, so storing must insert rather than
    // update.
    const char* name;
    std::optional<QVariant> stored;
    std::optional<QString> typed;  // nullopt: confirm what the box shows
    // The single statement that storing must execute.
    QString executed;
    // The mask box's text after the click, which can differ from what was stored (see the
    // apostrophe case).
    QString shownAfter;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class MaskStore : public ConfigAutonumericoTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(MaskStore, StoresTheConfirmedTextAndCloses) {
    const StoreCase& c = GetParam();
    storeRow(c.stored);

    open([&c](frmConfigAutonumerico& d) {
        if (c.typed) {
            d.txtMascara->setText(*c.typed);
        }
        d.cmdAceptar->click();
    });

    EXPECT_EQ(handler->executions, QStringList{c.executed});
    // Two mask queries: one when loading and one when storing, where the answer decides between
    // insert and update.
    EXPECT_EQ(handler->queries, (QStringList{statements::kMascara, statements::kMascara}));
    EXPECT_EQ(dialog().txtMascara->text(), c.shownAfter);
    EXPECT_FALSE(dialog().isVisible());
    // Storing succeeded, so no box may name the store step.
    for (const RecordingSeams::Box& box : seams.boxes) {
        EXPECT_FALSE(box.text.contains(QStringLiteral("controladorGuardarMascara")))
            << box.text.toStdString();
    }
    // Once the dialog has closed after storing, activating it loads the mask again.
    EXPECT_TRUE(activationLoads(dialog(), *handler, statements::kMascara));
}

// Blank input becomes kDefault: inserted when there is no row, updated when there is one. An
// apostrophe is stored as a blank while the box keeps it. Blanks around the text are kept when
// storing, unlike when loading. A null or blank row still exists, so storing updates it.
INSTANTIATE_TEST_SUITE_P(
    ConfigAutonumerico, MaskStore,
    ::testing::Values(
        StoreCase{"EmptyBecomesDefaultInserted", std::nullopt, QString(),
                  statements::mascaraInsert(kDefault), kDefault},
        StoreCase{"BlanksBecomeDefaultUpdated", QStringLiteral("##numero##|0|"),
                  QStringLiteral("   "), statements::mascaraUpdate(kDefault), kDefault},
        StoreCase{"ApostropheStoredAsBlank", QStringLiteral("##numero##|0|"),
                  QStringLiteral("##anio##'##numero##|000|"),
                  statements::mascaraUpdate(QStringLiteral("##anio## ##numero##|000|")),
                  QStringLiteral("##anio##'##numero##|000|")},
        StoreCase{"BlanksAroundKept", QStringLiteral("##numero##|0|"),
                  QStringLiteral(" ##anio##/##numero##|000| "),
                  statements::mascaraUpdate(QStringLiteral(" ##anio##/##numero##|000| ")),
                  QStringLiteral(" ##anio##/##numero##|000| ")},
        StoreCase{"NullRowUpdated", QVariant(), QStringLiteral("##numero##|0|"),
                  statements::mascaraUpdate(QStringLiteral("##numero##|0|")),
                  QStringLiteral("##numero##|0|")},
        StoreCase{"BlankRowUpdated", QStringLiteral("  "), QStringLiteral("##numero##|0|"),
                  statements::mascaraUpdate(QStringLiteral("##numero##|0|")),
                  QStringLiteral("##numero##|0|")}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoreFailure {
    const char* name;
    QString typed;
    // Applied after the text is typed but before the click, so loading itself succeeds.
    std::function<void(RecordingHandler&)> breakHandler;
    QString box;
    QString shownAfter;
};

void PrintTo(const StoreFailure& c, std::ostream* os) {
    *os << c.name;
}

class MaskStoreFailure : public ConfigAutonumericoTest,
                         public ::testing::WithParamInterface<StoreFailure> {};

// A failed store must leave the dialog open, not reload it on activation, and show exactly one
// warning box.
TEST_P(MaskStoreFailure, IsReportedAndTheDialogStaysOpenWithTheText) {
    const StoreFailure& c = GetParam();
    storeRow(QStringLiteral("##numero##|0|"));
    bool openAfterClick = false;
    bool loadsAgain = true;
    QString shownAfterClick;

    open([&](frmConfigAutonumerico& d) {
        d.txtMascara->setText(c.typed);
        c.breakHandler(*handler);
        d.cmdAceptar->click();
        openAfterClick = d.isVisible();
        loadsAgain = activationLoads(d, *handler, statements::kMascara);
        shownAfterClick = d.txtMascara->text();
    });

    EXPECT_TRUE(openAfterClick);
    EXPECT_FALSE(loadsAgain);
    EXPECT_EQ(shownAfterClick, c.shownAfter);
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, c.box);
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
}

const QString kStoreFailureBox = QStringLiteral(
    "falla linea 0\r\n\r\n"
    "MIRTAX.frmConfigurarInternoAutonumerico.controladorGuardarMascara.::"
    "mirtax.global.SaveMascaraNumeroInterno [Base] linea 50");

// In ExistenceQueryFailsAfterDefaulting the blank entry is replaced by kDefault before the
// existence query fails. The box therefore shows kDefault even though nothing was stored.
INSTANTIATE_TEST_SUITE_P(
    ConfigAutonumerico, MaskStoreFailure,
    ::testing::Values(StoreFailure{"StatementFails", QStringLiteral("##numero##|00|"),
                                   [](RecordingHandler& h) { h.failExecutes = databaseError(); },
                                   kStoreFailureBox, QStringLiteral("##numero##|00|")},
                      StoreFailure{"ExistenceQueryFailsAfterDefaulting", QStringLiteral(" "),
                                   [](RecordingHandler& h) { h.failQueries = databaseError(); },
                                   kStoreFailureBox, kDefault}),
    [](const auto& info) { return std::string(info.param.name); });

// A message box that cannot be shown: the error escapes the controller's own report.
class FirstBoxFails : public RecordingSeams {
  public:
    // Throws only on the first call. Later boxes are recorded by the base class, so the error
    // thrown here is the one reported.
    void messageBox(const QString& text, platform::MsgIcon icon) override {
        if (!failed_) {
            failed_ = true;
            throw platform::Error(7, QStringLiteral("Cuadro"), QStringLiteral("sin memoria"));
        }
        RecordingSeams::messageBox(text, icon);
    }

  private:
    // Set before throwing, so the next call records its box instead of throwing again.
    bool failed_ = false;
};

TEST_F(ConfigAutonumericoTest, ReportThatFailsIsShownByTheButtonWithoutIcon) {
    storeRow(QStringLiteral("##numero##|0|"));
    handler->failExecutes = databaseError();
    FirstBoxFails failingSeams;
    dialog().txtMascara->setText(QStringLiteral("##numero##|0|"));
    dialog().cmdAceptar->click();

    ASSERT_EQ(failingSeams.boxes.size(), 1u);
    EXPECT_EQ(failingSeams.boxes[0].text,
              QStringLiteral("sin memoria\r\n\r\n"
                             "Rivaduve.frmConfigurarInternoAutonumerico.cmdAceptar_Click.::"
                             "Cuadro linea 20"));
    EXPECT_EQ(failingSeams.boxes[0].icon, platform::MsgIcon::None);
    EXPECT_TRUE(failingSeams.ends.empty());
}

// Leaving and reopening ---------------------------------------------------------------------

struct WayOut {
    const char* name;
    std::function<void(frmConfigAutonumerico&)> leave;
};

void PrintTo(const WayOut& c, std::ostream* os) {
    *os << c.name;
}

class MaskLeave : public ConfigAutonumericoTest, public ::testing::WithParamInterface<WayOut> {};

// After the typed text "otra" is left, nothing is executed. A second opening with a different
// stored row shows that row. This proves the typed text was not kept and the mask query ran again,
// two queries in all, with no box.
TEST_P(MaskLeave, StoresNothingAndTheNextOpeningReadsAgain) {
    storeRow(QStringLiteral("##anio##-##numero##|00|"));
    bool closedByIt = false;
    open([&](frmConfigAutonumerico& d) {
        d.txtMascara->setText(QStringLiteral("otra"));
        GetParam().leave(d);
        closedByIt = !d.isVisible();
    });
    EXPECT_TRUE(closedByIt);
    EXPECT_TRUE(handler->executions.isEmpty());

    storeRow(QStringLiteral("##anio##/##numero##|000|"));
    EXPECT_EQ(textShownOnOpening(), QStringLiteral("##anio##/##numero##|000|"));
    EXPECT_EQ(handler->queries, (QStringList{statements::kMascara, statements::kMascara}));
    EXPECT_TRUE(seams.boxes.empty());
}

// The three ways out: the Cancelar button, Escape in the mask box and closing the window.
INSTANTIATE_TEST_SUITE_P(
    ConfigAutonumerico, MaskLeave,
    ::testing::Values(WayOut{"Cancelar", [](frmConfigAutonumerico& d) { d.cmdCancelar->click(); }},
                      WayOut{"Escape",
                             [](frmConfigAutonumerico& d) { pressEscape(*d.txtMascara); }},
                      WayOut{"WindowClose", [](frmConfigAutonumerico& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Activating the open dialog again must neither query nor overwrite the half-typed text, so only
// the opening's query is recorded.
TEST_F(ConfigAutonumericoTest, ActivatingAgainNeitherReadsNorTouchesTheTypedText) {
    storeRow(QStringLiteral("##numero##|0|"));
    QString shownAfterActivation;
    open([&](frmConfigAutonumerico& d) {
        d.txtMascara->setText(QStringLiteral("a medio escribir"));
        activateAgain(d);
        shownAfterActivation = d.txtMascara->text();
    });

    EXPECT_EQ(shownAfterActivation, QStringLiteral("a medio escribir"));
    EXPECT_EQ(handler->queries, QStringList{statements::kMascara});
}

// The first opening moves focus to cmdCancelar before leaving. The second opening fails to load,
// so the design text shows, and focus must be back on txtMascara. Both text and focus start again
// from the layout.
TEST_F(ConfigAutonumericoTest, EachOpeningStartsFromTheLaidOutControls) {
    storeRow(QStringLiteral("##numero##|0|"));
    open([](frmConfigAutonumerico& d) {
        d.cmdCancelar->setFocus();
        d.cmdCancelar->click();
    });

    handler->failQueries = databaseError();
    QWidget* focusOnOpening = nullptr;
    open([&focusOnOpening](frmConfigAutonumerico& d) { focusOnOpening = d.focusWidget(); });

    EXPECT_EQ(dialog().txtMascara->text(), kDesignText);
    EXPECT_EQ(focusOnOpening, dialog().txtMascara);
}

// Grabs the shown dialog and compares pixels. The midpoint of each edge differs from the window
// colour, while a point three pixels in matches it. The bottom-right corner differs from the
// top-left one, as the two sides of a raised frame do.
TEST_F(ConfigAutonumericoTest, DrawsAFrameOfItsOwnAroundItsEdges) {
    storeRow(QVariant(kDefault));
    dialog().show();
    settle();
    const QImage image = dialog().grab().toImage();
    dialog().hide();

    const QColor background = dialog().palette().color(QPalette::Window);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    EXPECT_EQ(image.pixelColor(image.width() / 2, 3), background);  // inside the frame
    for (const QPoint edge :
         {QPoint(image.width() / 2, 0), QPoint(0, image.height() / 2),
          QPoint(right, image.height() / 2), QPoint(image.width() / 2, bottom)}) {
        SCOPED_TRACE(edge.x());
        SCOPED_TRACE(edge.y());
        EXPECT_NE(image.pixelColor(edge), background);
    }
    EXPECT_NE(image.pixelColor(right, bottom), image.pixelColor(0, 0));  // raised: light and shadow
}

}  // namespace

namespace {

// A mask "Generar" would refuse is not stored: a warning, and the dialog stays open for a
// correction. The box as laid out (no mask stored yet) is such a mask too.
TEST_F(ConfigAutonumericoTest, AMaskGenerarWouldRefuseIsNotStored) {
    // One mask the dialog must refuse; problem is a part of the expected warning's text.
    struct Case {
        const char* name;
        std::optional<QString> typed;  // nullopt: confirm what the box shows
        QString problem;
    };
    // In the length case, 990 X's plus an 11-digit number give the 1001 characters the warning
    // names.
    const Case cases[] = {
        {"no number section", QStringLiteral("FIJO-##anio##"), "no tiene el formato del numero"},
        {"no closing pipe", QStringLiteral("##anio##-##numero##|000"),
         "no tiene el formato del numero"},
        {"text without placeholders", QStringLiteral("sin numero"), "no tiene el formato"},
        {"design text of a missing mask", std::nullopt, "no tiene el formato"},
        {"longer than the folder column",
         QString("X").repeated(990) + QStringLiteral("##numero##|00000000000|"),
         "tendría 1001 caracteres"},
        {"line break", QStringLiteral("A\n##numero##|0|"), "salto de línea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each round, because an opening with no row adds the missing-mask warning before
        // the refusal.
        seams.boxes.clear();
        storeRow(std::nullopt);
        bool openAfterRefusal = false;
        open([&](frmConfigAutonumerico& d) {
            if (c.typed) {
                d.txtMascara->setText(*c.typed);
            }
            d.cmdAceptar->click();
            openAfterRefusal = d.isVisible();
            // Closes the dialog after the refusal, so the next case can open it again.
            d.cmdCancelar->click();
        });
        EXPECT_TRUE(openAfterRefusal);
        // The last box: a missing mask is reported at the opening first.
        ASSERT_FALSE(seams.boxes.empty());
        EXPECT_TRUE(seams.boxes.back().text.contains(c.problem))
            << seams.boxes.back().text.toStdString();
        EXPECT_EQ(seams.boxes.back().icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(handler->executions.isEmpty());
    }
}

}  // namespace
