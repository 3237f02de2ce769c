/*
 * Tests what the new-entry window loads when it first activates and how it refreshes its counter
 * label. Each test scripts the recording handler's answers to the expected statements, activates
 * the window and reads back its combos, labels, message boxes and recorded program ends. The
 * loaders fill the display combos and the parallel ID combos from the same rows in result order,
 * and leave nothing selected. The counter refresh asks for the stored mask first, works out the
 * counter year from it, then queries the counter. The type, year and month it uses must already be
 * in the window.
 */
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "numbering/ExpectedStatements.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SingleInstance.h"
#include "support/ComboEntries.h"
#include "support/WindowFixture.h"

#include <QDate>

#include <functional>

namespace {

const QStringList kTipoFields = {QStringLiteral("tiponro"), QStringLiteral("descripcion")};
const QStringList kClienteFields = {QStringLiteral("generadorid"),
                                    QStringLiteral("Documento_Numero"), QStringLiteral("NOMBRE")};
// The counter statement for type 3 and year 26, the values selectType leaves in the window.
const QString kContadorQuery = statements::contadorVentana(3, 26);

class Carga : public WindowFixture {
  protected:
    // Every call returns the same window until Instances::reset, so the tests and the helpers
    // share one window.
    frmNuevoInterno& form() { return platform::Instances::get<frmNuevoInterno>(); }

    // The window's first activation, which loads its lists.
    void activate() {
        // Runs inside platform::guard, so the tests look for a failure among the recorded boxes
        // and ends.
        platform::guard([this] { form().Form_Activate(); });
    }

    // A window of its own, opened on what the handler answers now.
    void reopen() {
        // Dropping the instance makes the next form() build a new window, so activate loads the
        // lists again from the handler's current answers.
        platform::Instances::reset();
        activate();
    }

    // Types 3 "IVA" and 1 "Ganancias" loaded, the first selected, year 26.
    void selectType() {
        handler->answer(statements::kTipos, kTipoFields,
                        {{3, QStringLiteral("IVA")}, {1, QStringLiteral("Ganancias")}});
        activate();
        form().cboTipo->setCurrentIndex(0);
        form().txtAnio->setText(QStringLiteral("26"));
    }

    // The counter label refreshed as a change of type refreshes it.
    void refreshCounter() { form().cboTipo_Change(); }
};

TEST_F(Carga, TypesLoaderFillsDateAndParallelListsInResultOrder) {
    // A null number shows as an empty ID entry and a null description as an empty name. Each row
    // still adds one entry to each list, so both lists keep the same length and order.
    handler->answer(statements::kTipos, kTipoFields,
                    {{7, QStringLiteral("Sueldos")},
                     {2, QStringLiteral("Alta")},
                     {QVariant(), QStringLiteral("Sin número")},
                     {9, QVariant()}});
    activate();

    const QDate today = QDate::currentDate();
    // The year and month are the current date's, each padded to two digits. For example, 2026
    // gives "26" and March gives "03".
    EXPECT_EQ(form().txtAnio->text(),
              QStringLiteral("%1").arg(today.year() % 100, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(form().txtMes->text(),
              QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(handler->queries, QStringList({statements::kTipos, statements::kClientes}));
    EXPECT_EQ(entriesOf(*form().cboTipoID), QStringList({"7", "2", "", "9"}));
    EXPECT_EQ(entriesOf(*form().cboTipo), QStringList({"Sueldos", "Alta", "Sin número", ""}));
    EXPECT_EQ(form().cboTipo->currentIndex(), -1);
    EXPECT_EQ(form().cboTipoID->currentText(), QString());
    EXPECT_TRUE(seams.boxes.empty());
}

TEST_F(Carga, TypesLoaderShowsItsOwnFailureAndKeepsWhatItRead) {
    // The second row's description cannot become text: its number is listed, it is not.
    handler->answer(statements::kTipos, kTipoFields,
                    {{7, QStringLiteral("Sueldos")}, {2, QDate(2026, 3, 1)}, {4, "Otro"}});
    activate();

    EXPECT_EQ(entriesOf(*form().cboTipoID), QStringList({"7", "2"}));
    EXPECT_EQ(entriesOf(*form().cboTipo), QStringList({"Sueldos"}));
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, QStringLiteral("No coinciden los tipos\r\n\r\nTolvenas"));
    // The type loader reports its own error with no icon, and activation still goes on.
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::None);

    handler->failQueries = databaseError(QStringLiteral("sin tabla"));
    reopen();
    // With every query failing, the types box is shown first. Then the client failure shows its
    // report, and the run records one end with value 2.
    EXPECT_TRUE(entriesOf(*form().cboTipo).isEmpty());
    EXPECT_TRUE(entriesOf(*form().cboTipoID).isEmpty());
    // The types' own box, then the clients' failure ends the program with its report.
    ASSERT_EQ(seams.boxes.size(), 3u);
    EXPECT_EQ(seams.boxes[1].text, QStringLiteral("sin tabla\r\n\r\nBase"));
    EXPECT_TRUE(seams.boxes[2].text.endsWith(QStringLiteral("sin tabla linea 0")));
    EXPECT_EQ(seams.ends, std::vector<int>({2}));
    // The date fields are filled even though both loaders failed.
    EXPECT_FALSE(form().txtAnio->text().isEmpty());
}

TEST_F(Carga, ClientsLoaderListsNameAndTaxNumberWithCutThenTrimmedKey) {
    // The key is the ID, a comma, and the tax number cut to 15 characters and then trimmed. For
    // example, " 27-1234567-8   x" is cut to " 27-1234567-8  " and trimmed to "27-1234567-8", and
    // "20-12345678-90123" is cut to "20-12345678-901". The shown text keeps the full tax number
    // untrimmed. A null name or a null tax number becomes empty text around " - ".
    handler->answer(statements::kClientes, kClienteFields,
                    {{12, QStringLiteral("20-12345678-901"), QStringLiteral("Zapata SA")},
                     {5, QStringLiteral("20-12345678-90123"), QStringLiteral("Alvarez")},
                     {8, QStringLiteral(" 27-1234567-8   x"), QStringLiteral("Blanco")},
                     {9, QStringLiteral("30-7"), QVariant()},
                     {10, QVariant(), QStringLiteral("Sin CUIT")}});
    activate();

    EXPECT_EQ(handler->queries, QStringList({statements::kTipos, statements::kClientes}));
    EXPECT_EQ(entriesOf(*form().cboClientes),
              QStringList({"Zapata SA - 20-12345678-901", "Alvarez - 20-12345678-90123",
                           "Blanco -  27-1234567-8   x", " - 30-7", "Sin CUIT - "}));
    EXPECT_EQ(entriesOf(*form().cboClientesID),
              QStringList(
                  {"12,20-12345678-901", "5,20-12345678-901", "8,27-1234567-8", "9,30-7", "10,"}));
    EXPECT_EQ(form().cboClientes->currentIndex(), -1);
    EXPECT_EQ(form().cboClientes->currentText(), QString());
    EXPECT_EQ(form().cboClientesID->currentText(), QString());
}

TEST_F(Carga, ClientsLoaderWithoutRowsLeavesTheListsEmpty) {
    handler->answer(statements::kClientes, kClienteFields, {});
    activate();

    EXPECT_EQ(form().cboClientes->count(), 0);
    EXPECT_EQ(form().cboClientesID->count(), 0);
    EXPECT_EQ(form().cboClientes->currentText(), QString());
}

TEST_F(Carga, ClientsThatCannotBeReadEndTheProgramWithTheirStep) {
    const struct {
        const char* name;
        std::function<void(RecordingHandler&)> arrange;
        QString description;
    } cases[] = {
        {"query fails",
         [](RecordingHandler& h) { h.failQueries = databaseError(QStringLiteral("sin permiso")); },
         "sin permiso linea 0"},
        {"no handler", [](RecordingHandler&) { basTolvenas::oManejo.reset(); },
         "Variable de objeto o bloque With no establecido linea 0"},
    };
    // The cases run in order on one fixture. The second case clears basTolvenas::oManejo and the
    // first case does not, so swapping them would change what the first case sees.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the ending state, boxes and ends before each case means the checks see only
        // that case's reopen.
        platform::resetEnding();
        seams.boxes.clear();
        seams.ends.clear();
        c.arrange(*handler);
        reopen();
        ASSERT_FALSE(seams.boxes.empty());
        EXPECT_TRUE(seams.boxes.back().text.endsWith(QStringLiteral("\r\n\r\n") + c.description))
            << seams.boxes.back().text.toStdString();
        EXPECT_EQ(seams.ends, std::vector<int>({2}));
    }
}

TEST_F(Carga, CounterLabelShowsTheCounterInSixDigitsAtLeast) {
    struct Case {
        const char* name;
        bool result;
        QVector<QVariantList> rows;
        QString label;
    };
    // The number is padded to six digits after the sign, so -5 gives "-000005". Wider values show
    // in full. Only the first row counts, and an unsuccessful result shows zero.
    const Case cases[] = {
        {"short", true, {{42}}, "000042"},
        {"long", true, {{1234567}}, "1234567"},
        {"negative", true, {{-5}}, "-000005"},
        {"first row only", true, {{8}, {9}}, "000008"},
        {"not found", false, {{42}}, "000000"},
        {"largest", true, {{2147483647}}, "2147483647"},
        {"smallest", true, {{-2147483647 - 1}}, "-2147483648"},
    };
    selectType();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the counter answer. Clearing the query log then limits the check to
        // this one refresh: the mask query first, then the counter query.
        handler->answerExactly(kContadorQuery, c.result, {QStringLiteral("numero")}, c.rows);
        handler->queries.clear();
        refreshCounter();
        EXPECT_EQ(handler->queries, QStringList({statements::kMascara, kContadorQuery}));
        EXPECT_EQ(form().lbContador->text(), c.label);
        // Every digit shows: the label is never narrower than its text.
        const QLabel& label = *form().lbContador;
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(c.label));
    }
}

TEST_F(Carga, CounterIsTheOneOfTheCounterYearTheStoredMaskDerives) {
    struct Case {
        QString mask;  // as stored; "" for no mask row
        int anio;      // in the counter query, for year 26 and month 3
    };
    // For year 26 and month "03": the long year and the month are joined without padding, so
    // "2026" and "3" give 20263. The short year and the month give 263. A mask with no year or
    // month section gives 0. A blank mask, a missing mask row, or a mask without a "|...|" part
    // uses the typed year, 26.
    const Case cases[] = {
        {"", 26},
        {"   ", 26},
        {"##aniolargo##-##numero##", 26},  // no number section: not usable
        {"##tipo##-##aniolargo##-##numero##|0000|", 2026},
        {"##aniolargo##.##mes##/##numero##|0|", 20263},
        {"##anio####mes##/##numero##|000|", 263},
        {"##anio##/##numero##|000|", 26},
        {"##mes##/##numero##||", 3},
        {"F##numero##||", 0},
    };
    selectType();
    form().txtMes->setText(QStringLiteral("03"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.toStdString());
        // An empty mask is stored as an unsuccessful answer, which stands for no mask row at all.
        handler->answerExactly(statements::kMascara, !c.mask.isEmpty(), {"valor"}, {{c.mask}});
        const QString query = statements::contadorVentana(3, c.anio);
        handler->answer(query, {"numero"}, {{41}});
        refreshCounter();
        EXPECT_EQ(handler->queries.last(), query);
        EXPECT_EQ(form().lbContador->text(), QStringLiteral("000041"));
    }
}

TEST_F(Carga, CounterWithoutTypesAsksForMinusOneAndWithoutSelectionDoesNothing) {
    // No types are answered here, so the counter asks for type -1. An empty answer shows as zero.
    activate();
    form().txtAnio->setText(QStringLiteral("26"));
    refreshCounter();
    EXPECT_EQ(handler->queries.last(), statements::contadorVentana(-1, 26));
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000000"));

    platform::Instances::reset();
    selectType();
    // With no type selected, refreshing neither queries nor changes the label.
    form().cboTipo->setCurrentIndex(-1);
    form().lbContador->setText(QStringLiteral("anterior"));
    handler->queries.clear();
    refreshCounter();
    EXPECT_TRUE(handler->queries.isEmpty());
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("anterior"));
}

TEST_F(Carga, CounterFailuresAreShownWithTheirStepAndKeepTheLabel) {
    struct Case {
        const char* name;
        std::function<void(frmNuevoInterno&, RecordingHandler&)> arrange;
        QString description;
    };
    const Case cases[] = {
        {"type number not a number",
         [](frmNuevoInterno& f, RecordingHandler&) {
             f.cboTipoID->setItemText(0, QStringLiteral("tres"));
         },
         "No coinciden los tipos linea 70"},
        {"year not a number",
         [](frmNuevoInterno& f, RecordingHandler&) { f.txtAnio->setText(QStringLiteral("año")); },
         "No coinciden los tipos linea 80"},
        {"year too large",
         [](frmNuevoInterno& f, RecordingHandler&) { f.txtAnio->setText(QStringLiteral("99999")); },
         "Desbordamiento linea 80"},
        {"no handler", [](frmNuevoInterno&, RecordingHandler&) { basTolvenas::oManejo.reset(); },
         "Variable de objeto o bloque With no establecido linea 30 linea 80"},
        {"mask unreadable",
         [](frmNuevoInterno&, RecordingHandler& h) {
             h.failQueries = databaseError(QStringLiteral("caído"));
         },
         "caído linea 40 linea 80"},
        {"success without rows",
         [](frmNuevoInterno&, RecordingHandler& h) {
             h.answerExactly(kContadorQuery, true, {QStringLiteral("numero")}, {});
         },
         "BOF o EOF es True, o el registro actual se eliminó; la operación solicitada requiere "
         "un registro actual. linea 140"},
        {"null counter",
         [](frmNuevoInterno&, RecordingHandler& h) {
             h.answer(kContadorQuery, {"numero"}, {{QVariant()}});
         },
         "Uso no válido de Null linea 140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Instances::reset();
        // Each case starts with a new window and a new handler, and the handler must also be
        // placed in basTolvenas::oManejo. Without this, a cleared handler or a broken text field
        // would carry over into the next case.
        handler = std::make_shared<RecordingHandler>();
        basTolvenas::oManejo = handler;
        selectType();
        form().lbContador->setText(QStringLiteral("anterior"));
        c.arrange(form(), *handler);

        // Counting the boxes before the refresh isolates the one box the refresh adds. Activation
        // may already have shown other boxes.
        const std::size_t shown = seams.boxes.size();
        refreshCounter();
        ASSERT_EQ(seams.boxes.size(), shown + 1);
        EXPECT_EQ(seams.boxes.back().text, c.description);
        EXPECT_EQ(seams.boxes.back().icon, platform::MsgIcon::Exclamation);
        // A failed refresh leaves the previous label text in place.
        EXPECT_EQ(form().lbContador->text(), QStringLiteral("anterior"));
    }
}

}  // namespace
