/*
 * Exercises the new-folder window's event handling: the one-time load on first activation, the
 * counter refresh that the type list, the year and the month raise, and the Set, Mascara, Cancelar
 * and Esc actions. Each test primes canned answers on the fixture's `handler` before the action
 * that issues the query, then acts on the window. It then compares the queries `handler` recorded,
 * the counter label and what `seams` captured in place of message boxes, modal dialogs and program
 * ends. The window comes from platform::Instances, so the helpers and the test body act on one
 * window.
 */
#include "forms/basTolvenas.h"
#include "forms/frmConfigAutonumerico.h"
#include "forms/frmNuevoInterno.h"
#include "forms/frmSetContador.h"
#include "numbering/ExpectedStatements.h"
#include "platform/ui/SingleInstance.h"
#include "support/Activation.h"
#include "support/Keys.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class Eventos : public WindowFixture {
  protected:
    frmNuevoInterno& form() { return platform::Instances::get<frmNuevoInterno>(); }

    // Index 0 is type 3 (IVA) and index 1 is type 1; the counter tests below rely on that order
    // when they pick an index or press an arrow key.
    void answerTypes() {
        handler->answer(statements::kTipos, {"tiponro", "descripcion"},
                        {{3, "IVA"}, {1, "Ganancias"}});
    }

    // Two client rows, so a test can choose index 1 and check that later events leave it selected.
    void answerClients() {
        handler->answer(statements::kClientes, {"generadorid", "Documento_Numero", "NOMBRE"},
                        {{12, "20-1", "Zapata"}, {5, "20-2", "Alvarez"}});
    }

    // Shows the window; its first activation loads it.
    void open() {
        form().show();
        settle();
    }

    // A single load issues each statement once, so 2 means the window loaded once and any reload
    // shows as a larger number.
    int loads() const {
        return int(handler->queries.count(statements::kTipos) +
                   handler->queries.count(statements::kClientes));
    }
};

// Types must be read before clients, and each list must hold as many entries as rows were
// answered.
TEST_F(Eventos, FirstActivationLoadsTypesThenClientsOnce) {
    answerTypes();
    answerClients();
    open();
    EXPECT_EQ(handler->queries, QStringList({statements::kTipos, statements::kClientes}));
    EXPECT_EQ(form().cboTipo->count(), 2);
    EXPECT_EQ(form().cboClientes->count(), 2);

    // Hiding and reshowing activates the window again, and Form_Activate is then called directly;
    // the count staying at 2 shows that only the first activation loads, and no ending is
    // recorded.
    form().hide();
    open();
    form().Form_Activate();
    EXPECT_EQ(loads(), 2);
    EXPECT_TRUE(seams.ends.empty());
}

TEST_F(Eventos, ClientsThatCannotBeReadEndTheProgramWithTheErrorReport) {
    // failQueries fails every query, so both loads fail. The first box (the message, a blank line
    // and its source) matches what a failed type load shows in
    // ATypeListThatFailedToLoadMakesNoFolderUntilItIsReadAgain. The second is the runtime-error
    // report with a fixed error number and " linea 0", after which the program ends with status 2.
    handler->failQueries = databaseError(QStringLiteral("sin conexión"));
    open();
    ASSERT_EQ(seams.boxes.size(), 2u);
    EXPECT_EQ(seams.boxes[0].text, QStringLiteral("sin conexión\r\n\r\nBase"));
    EXPECT_EQ(seams.boxes[1].text,
              QStringLiteral("Se ha producido el error '-2147209159' en tiempo de ejecución:"
                             "\r\n\r\nsin conexión linea 0"));
    EXPECT_EQ(seams.ends, std::vector<int>({2}));
    // activationLoads holds here, after Cancelar or Esc and after a successful Generar, and does
    // not hold while the window stays open after a refused Generar.
    EXPECT_TRUE(activationLoads(form(), *handler, statements::kTipos));
}

TEST_F(Eventos, ArrowKeyOnTheTypeListRefreshesTheCounterOnClickAndKeyUp) {
    answerTypes();
    // Nothing is chosen after the load, so the first Down selects index 0, type 3.
    open();
    form().txtAnio->setText(QStringLiteral("26"));
    handler->answer(statements::contadorVentana(3, 26), {"numero"}, {{42}});
    handler->answer(statements::contadorVentana(1, 26), {"numero"}, {{7}});
    // Only the queries raised by the keys are kept for the comparison.
    handler->queries.clear();

    form().cboTipo->setFocus();
    pressKey(*form().cboTipo, Qt::Key_Down);
    // Each refresh reads the mask and then the counter, and one Down gives two refreshes: one from
    // the selection change and one from the key-up.
    EXPECT_EQ(handler->queries,
              QStringList({statements::kMascara, statements::contadorVentana(3, 26),
                           statements::kMascara, statements::contadorVentana(3, 26)}));
    // The counter 42 is shown zero-padded to six digits.
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000042"));

    pressKey(*form().cboTipo, Qt::Key_Down);
    EXPECT_EQ(handler->queries.last(), statements::contadorVentana(1, 26));
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000007"));
}

// With a year that is not a number, each way the type list asks for a counter must only warn; the
// year, the chosen client, the last good label and the open window all stay.
TEST_F(Eventos, CounterFailureOnTypeChangeIsShownAndTheWindowStaysOpen) {
    answerTypes();
    answerClients();
    open();
    form().txtAnio->setText(QStringLiteral("26"));
    handler->answer(statements::contadorVentana(3, 26), {"numero"}, {{42}});
    // A valid year and the first type set the label to 000042, the value the failing refreshes
    // below must not replace.
    form().cboTipo->setCurrentIndex(0);
    emit form().cboTipo->activated(0);
    ASSERT_EQ(form().lbContador->text(), QStringLiteral("000042"));
    form().cboClientes->setCurrentIndex(1);

    form().txtAnio->setText(QStringLiteral("20x6"));
    // Selection through activated, an Up key and an edited text; boxes are cleared before each, so
    // each trigger is checked alone.
    const std::function<void()> changes[] = {
        [this] {
            form().cboTipo->setCurrentIndex(1);
            emit form().cboTipo->activated(1);
        },
        [this] { pressKey(*form().cboTipo, Qt::Key_Up); },
        [this] { emit form().cboTipo->editTextChanged(QStringLiteral("IVA")); },
    };
    for (const auto& change : changes) {
        seams.boxes.clear();
        change();
        // An arrow key can refresh twice, so there may be more than one box, but each must carry
        // the same warning and icon.
        ASSERT_FALSE(seams.boxes.empty());
        for (const auto& box : seams.boxes) {
            EXPECT_EQ(box.text, QStringLiteral("No coinciden los tipos linea 80"));
            EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        }
    }
    EXPECT_TRUE(seams.ends.empty());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000042"));
    EXPECT_EQ(form().txtAnio->text(), QStringLiteral("20x6"));
    EXPECT_EQ(form().cboClientes->currentIndex(), 1);

    // Once the year is mended the window goes on as usual.
    form().txtAnio->setText(QStringLiteral("26"));
    handler->answer(statements::contadorVentana(1, 26), {"numero"}, {{7}});
    form().cboTipo->setCurrentIndex(1);
    emit form().cboTipo->activated(1);
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000007"));
}

TEST_F(Eventos, EnterClosingTheMessageBoxDoesNotBringTheNextOne) {
    answerTypes();
    open();
    form().cboTipo->setCurrentIndex(0);
    form().txtAnio->setText(QStringLiteral("20x6"));
    form().cboTipo->setFocus();
    // Enter pressed in the box, released once the type list has the focus again.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    // Only the release is sent, with no press on the list before it; it must refresh nothing, or
    // the Enter that closed one warning would raise the next.
    QApplication::sendEvent(form().cboTipo, &release);
    EXPECT_TRUE(seams.boxes.empty());

    // The year is still not a number, so one box from another key shows that the list still
    // refreshes on other key-ups.
    pressKey(*form().cboTipo, Qt::Key_Shift);
    EXPECT_EQ(seams.boxes.size(), 1u);
}

TEST_F(Eventos, SetRefusesWhatItCannotHandOnWithOnlyAMessage) {
    // `type` is the index chosen (-1 for none); `tipoNro` is the text put in cboTipoID's first
    // item, which Set reads as the type number.
    struct Case {
        const char* name;
        int type;
        QString year;
        QString tipoNro;
        QString message;
    };
    // The first case also has a bad year, so the type is checked before the year. "32768" is one
    // past the largest 16-bit signed value and is refused as an overflow, while "26" with "tres"
    // fails only on the type number.
    const Case cases[] = {
        {"no type selected, bad year", -1, "año", "3", "Debe seleccionar un TIPO de operación"},
        {"empty year", 0, "", "3", "Debe ingresar un año valido"},
        {"year not a number", 0, "año", "3", "Debe ingresar un año valido"},
        {"year too large", 0, "32768", "3", "Desbordamiento"},
        {"type number not a number", 0, "26", "tres", "No coinciden los tipos"},
    };
    answerTypes();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.boxes.clear();
        form().cboTipo->setCurrentIndex(c.type);
        form().cboTipoID->setItemText(0, c.tipoNro);
        form().txtAnio->setText(c.year);
        form().cmdSet->click();
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, c.message);
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    }
    // No case opens the counter dialog or ends the program.
    EXPECT_TRUE(seams.modals.empty());
    EXPECT_TRUE(seams.ends.empty());
}

// "set" refuses every year and month "Generar" refuses, with its words: it would store a
// counter no folder can use.
TEST_F(Eventos, SetRefusesTheYearsAndMonthsGenerarRefuses) {
    struct Case {
        const char* name;
        QString mask;
        QString year;
        QString month;
        QString message;  // empty: the dialog opens for `counterYear`
        int counterYear;
    };
    const QString anioLargo = QStringLiteral(
        "Debe ingresar un año valido: la mascara usa ##aniolargo##, ingrese las dos ultimas "
        "cifras del año (0 a 99)");
    const QString anio = QStringLiteral("Debe ingresar un año valido");
    const QString mes = QStringLiteral("Debe ingresar un mes valido (1 a 12)");
    // Under ##aniolargo## only 0 to 99 is accepted, and a two-digit year becomes this century's,
    // so 26 becomes 2026. Under ##anio##, or with no year in the mask, only negatives are refused,
    // and 2026 is passed on as it is. Month 13 is refused when the mask has ##mes##.
    const Case cases[] = {
        {"four digits, long year", "##aniolargo##-##numero##|0000|", "2026", "3", anioLargo, 0},
        {"negative, long year", "##aniolargo##-##numero##|0000|", "-1", "3", anioLargo, 0},
        {"negative, short year", "##anio##-##numero##|0000|", "-1", "3", anio, 0},
        {"negative, no year in the mask", "##numero##|0000|", "-26", "3", anio, 0},
        {"month 13", "##anio####mes##-##numero##|0000|", "26", "13", mes, 0},
        {"two digits, long year", "##aniolargo##-##numero##|0000|", "26", "3", {}, 2026},
        {"four digits, short year", "##anio##-##numero##|0000|", "2026", "3", {}, 2026},
    };
    answerTypes();
    open();
    form().cboTipo->setCurrentIndex(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.boxes.clear();
        seams.modals.clear();
        // The mask is answered again for each case, because Set's checks depend on it.
        handler->answer(statements::kMascara, {"valor"}, {{c.mask}});
        form().txtAnio->setText(c.year);
        form().txtMes->setText(c.month);
        form().cmdSet->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(seams.boxes.empty());
            ASSERT_EQ(seams.modals.size(), 1u);
            // The dialog gets the year as the counter numbers it, for example 2026 for "26" under
            // ##aniolargo##.
            EXPECT_EQ(platform::Instances::get<frmSetContador>().Anio, c.counterYear);
            continue;
        }
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, c.message);
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(seams.modals.empty());
    }
    EXPECT_TRUE(seams.ends.empty());
}

TEST_F(Eventos, SetHandsYearAndTypeToTheCounterDialogAndRefreshesAfterIt) {
    answerTypes();
    answerClients();
    open();
    form().cboTipo->setCurrentIndex(1);
    form().cboClientes->setCurrentIndex(1);
    form().txtAnio->setText(QStringLiteral("26"));
    // onModal primes counter 77 while the dialog is shown, so the refresh after it must read the
    // new value.
    seams.onModal = [this](QDialog&) {
        handler->answer(statements::contadorVentana(1, 26), {"numero"}, {{77}});
    };

    form().cmdSet->click();
    ASSERT_EQ(seams.modals.size(), 1u);
    auto& dialogo = platform::Instances::get<frmSetContador>();
    EXPECT_EQ(seams.modals[0], &dialogo);
    // Year 26 and type number 1, the type at index 1, go to the dialog.
    EXPECT_EQ(dialogo.Anio, 26);
    EXPECT_EQ(dialogo.tipoNro, 1);
    EXPECT_EQ(handler->queries.last(), statements::contadorVentana(1, 26));
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000077"));

    // Events left after the dialog closes must not reload the lists or reset the choices.
    settle();
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(form().cboTipo->currentIndex(), 1);
    EXPECT_EQ(form().cboClientes->currentIndex(), 1);
}

TEST_F(Eventos, SetWithoutTypesUsesMinusOne) {
    // With no type rows the list stays empty, and Set goes on with type number -1 for both the
    // dialog and the counter query, without a warning; a type list that failed to load is handled
    // differently in the Generar tests.
    open();
    form().txtAnio->setText(QStringLiteral("26"));
    form().cmdSet->click();
    ASSERT_EQ(seams.modals.size(), 1u);
    EXPECT_EQ(platform::Instances::get<frmSetContador>().tipoNro, -1);
    EXPECT_EQ(handler->queries.last(), statements::contadorVentana(-1, 26));
    EXPECT_TRUE(seams.boxes.empty());
}

TEST_F(Eventos, MascaraOpensTheMaskDialogAndReloadsNothing) {
    answerTypes();
    answerClients();
    open();
    form().cboTipo->setCurrentIndex(0);
    form().cboClientes->setCurrentIndex(1);
    // The label is kept to show that the mask dialog does not refresh it.
    const QString label = form().lbContador->text();

    form().cmdMascara->click();
    settle();
    ASSERT_EQ(seams.modals.size(), 1u);
    EXPECT_EQ(seams.modals[0], &platform::Instances::get<frmConfigAutonumerico>());
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(form().cboTipo->currentIndex(), 0);
    EXPECT_EQ(form().cboClientes->currentIndex(), 1);
    EXPECT_EQ(form().lbContador->text(), label);
}

TEST_F(Eventos, CancelarAndEscEndWithStatus1WithoutTouchingTheDatabase) {
    // Each way of leaving is tried in turn, with the window reopened before each.
    const std::function<void(frmNuevoInterno&)> ways[] = {
        [](frmNuevoInterno& f) { f.cmdCancelar->click(); },
        [](frmNuevoInterno& f) { pressKey(f, Qt::Key_Escape); },
    };
    for (const auto& leave : ways) {
        // The ending state and recorded ends are reset, so each way's status is checked alone.
        platform::resetEnding();
        seams.ends.clear();
        open();
        // A number is set first, so the check below shows that leaving clears it.
        form().setNumeroInterno(QStringLiteral("26/0001"));
        // A snapshot of the queries so far; leaving must add none.
        const QStringList queries = handler->queries;

        leave(form());
        EXPECT_EQ(seams.ends, std::vector<int>({1}));
        EXPECT_EQ(form().NumeroInterno(), QString());
        EXPECT_FALSE(form().isVisible());
        EXPECT_EQ(handler->queries, queries);
        EXPECT_TRUE(handler->executions.isEmpty());
        EXPECT_TRUE(activationLoads(form(), *handler, statements::kTipos));
    }
}

}  // namespace

namespace {

// The counter "Generar" would advance depends on the year and month: editing either shows it;
// a half-typed year that is no number yet shows nothing and no message.
TEST_F(Eventos, EditingTheYearOrMonthRefreshesTheCounter) {
    answerTypes();
    open();
    // With ##aniolargo## and ##mes##, the counter year is the four-digit year followed by the
    // month: 26 and 3 give 20263, 27 gives 20273, and month 11 gives 202711.
    handler->answer(statements::kMascara, {"valor"},
                    {{"##tipo##-##aniolargo####mes##-##numero##|0000|"}});
    handler->answer(statements::contadorVentana(3, 20263), {"numero"}, {{42}});
    handler->answer(statements::contadorVentana(3, 20273), {"numero"}, {{7}});
    handler->answer(statements::contadorVentana(3, 202711), {"numero"}, {{9}});
    form().txtAnio->setText(QStringLiteral("26"));
    form().txtMes->setText(QStringLiteral("3"));
    form().cboTipo->setCurrentIndex(0);
    emit form().cboTipo->activated(0);
    ASSERT_EQ(form().lbContador->text(), QStringLiteral("000042"));

    // Replaces the field's text key by key, digits as their number keys and anything else as Key_X
    // carrying the character, so the field's edit handling runs as it does when typing.
    const auto typeOver = [](QLineEdit& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        for (const QChar c : text) {
            pressKey(box, c.isDigit() ? Qt::Key_0 + c.digitValue() : int(Qt::Key_X), QString(c));
        }
    };
    typeOver(*form().txtAnio, QStringLiteral("27"));
    EXPECT_EQ(form().txtAnio->text(), QStringLiteral("27"));
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000007"));
    typeOver(*form().txtMes, QStringLiteral("11"));
    EXPECT_EQ(form().lbContador->text(), QStringLiteral("000009"));
    handler->queries.clear();
    // "x" is no number, so while the year is half typed nothing is queried and no warning shows.
    typeOver(*form().txtAnio, QStringLiteral("x"));
    EXPECT_TRUE(handler->queries.isEmpty());
    EXPECT_TRUE(seams.boxes.empty());
}

}  // namespace
