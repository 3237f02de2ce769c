/*
 * Checks frmSetContador, the dialog that shows and sets the counter of one type and year. Each
 * opening sets Anio and tipoNro, then shows it modally. Loading reads the counter into
 * txtContador, rounded down. Aceptar parses the typed text, reads the counter again to choose
 * between update and insert, and closes. Text that is not a number warns and closes. An
 * out-of-range or negative value, or a failed store, warns and keeps the dialog open with its
 * text. The fixture acts on the dialog through the modal hook and inspects the handler's queries
 * and executions, the recorded message boxes and whether a later activation would load again.
 */
#include "forms/basTolvenas.h"
#include "forms/frmSetContador.h"
#include "numbering/ExpectedStatements.h"
#include "platform/core/Error.h"
#include "platform/ui/SingleInstance.h"
#include "support/Activation.h"
#include "support/Keys.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace {

// Warning for text that parses to no number; after it the dialog closes without storing.
const QString kNotANumber = QStringLiteral("debe ingresar un valor numerico");
// Warning for a typed value that, once rounded down, falls outside the 32-bit signed range; after
// it the dialog stays open.
const QString kOutOfRange = QStringLiteral("El contador debe estar entre -2147483648 y 2147483647");

// Fixture that opens the dialog through its modal hook and arranges the counter row the dialog
// reads.
class SetContadorTest : public WindowFixture {
  protected:
    static frmSetContador& dialog() { return platform::Instances::get<frmSetContador>(); }

    // The counter row of (tipo, anio); nullopt for no row.
    void storeCounter(int tipo, int anio, const std::optional<QVariant>& numero) {
        // The row's numero column may hold a fraction, a null or a number past 32 bits.
        if (numero) {
            handler->answer(statements::contadorDialogo(tipo, anio), {QStringLiteral("numero")},
                            {{*numero}});
        } else {
            // No columns and no rows, with the flag false; the dialog then shows 0.
            handler->answerExactly(statements::contadorDialogo(tipo, anio), false, {}, {});
        }
    }

    // Opens the dialog as the new-folder window does; `whileOpen` acts on it once loaded.
    void open(std::int16_t tipo, std::int16_t anio,
              const std::function<void(frmSetContador&)>& whileOpen = {}) {
        // The hook runs while the dialog is modal and already loaded, so whileOpen sees the loaded
        // text and can press its buttons.
        seams.onModal = [&whileOpen](QDialog&) {
            if (whileOpen) {
                whileOpen(dialog());
            }
        };
        // Anio and tipoNro are set before showModal because loading reads the counter for that
        // pair.
        dialog().Anio = anio;
        dialog().tipoNro = tipo;
        dialog().showModal();
    }

    QString textShownOnOpening(std::int16_t tipo, std::int16_t anio) {
        QString shown;
        open(tipo, anio, [&shown](frmSetContador& d) { shown = d.txtContador->text(); });
        return shown;
    }

    // Opens the dialog for type 3 and year 14, types `text` and presses "Aceptar".
    void confirm(const QString& text, const std::function<void(frmSetContador&)>& after = {}) {
        // Aceptar is clicked inside the hook, so after can check whether the dialog stayed open.
        open(3, 14, [&](frmSetContador& d) {
            d.txtContador->setText(text);
            d.cmdAceptar->click();
            if (after) {
                after(d);
            }
        });
    }
};

// Loading -------------------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    std::int16_t tipo;
    std::optional<QVariant> stored;
    QString shown;
};

// Prints just the case name in gtest output.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterLoad : public SetContadorTest, public ::testing::WithParamInterface<LoadCase> {};

// Loading rounds down, toward minus infinity: 12.7 shows 12, -2.5 shows -3, 2147483647.9 shows
// 2147483647. With no row it shows 0, and type -1 loads like any other.
TEST_P(CounterLoad, ShowsTheStoredCounterRoundedDown) {
    const LoadCase& c = GetParam();
    storeCounter(c.tipo, 14, c.stored);

    // Opening runs exactly one query and shows no message box.
    EXPECT_EQ(textShownOnOpening(c.tipo, 14), c.shown);
    EXPECT_EQ(handler->queries, QStringList{statements::contadorDialogo(c.tipo, 14)});
    EXPECT_TRUE(seams.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SetContador, CounterLoad,
    ::testing::Values(LoadCase{"NoRow", 3, std::nullopt, "0"}, LoadCase{"Integer", 3, 15, "15"},
                      LoadCase{"Fraction", 3, 12.7, "12"},
                      LoadCase{"NegativeFraction", 3, -2.5, "-3"},
                      LoadCase{"LargestCounter", 3, 2147483647.9, "2147483647"},
                      LoadCase{"NoTypes", -1, 8, "8"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadFailure {
    const char* name;
    std::function<void(RecordingHandler&)> arrange;
    QString description;
};

void PrintTo(const LoadFailure& c, std::ostream* os) {
    *os << c.name;
}

class CounterLoadFailure : public SetContadorTest,
                           public ::testing::WithParamInterface<LoadFailure> {};

// A load failure reaches whoever opened the dialog as one pass-on error, before the user sees
// anything, and leaves the dialog hidden with its text back at 0.
TEST_P(CounterLoadFailure, ReachesTheOpenerOnceAndClosesTheDialog) {
    const LoadFailure& c = GetParam();
    c.arrange(*handler);
    bool userSawTheDialog = false;

    try {
        open(3, 14, [&userSawTheDialog](frmSetContador&) { userSawTheDialog = true; });
        // Reaching this line means showModal returned normally, so the load error never reached
        // the opener.
        FAIL() << "the opener got no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kPassOn);
        EXPECT_EQ(e.description(), c.description);
    }

    EXPECT_FALSE(userSawTheDialog);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().txtContador->text(), QStringLiteral("0"));
    EXPECT_EQ(handler->queries, QStringList{statements::contadorDialogo(3, 14)});
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_TRUE(seams.ends.empty());
    // True means a later activation would read the counter again, so the failure does not stick.
    EXPECT_TRUE(activationLoads(dialog(), *handler, statements::contadorDialogo(3, 14)));
}

// 2147483648.0 is one past the largest 32-bit counter and gives Desbordamiento. A null numero
// gives Uso no válido de Null, and a failing query passes on its own text.
INSTANTIATE_TEST_SUITE_P(
    SetContador, CounterLoadFailure,
    ::testing::Values(LoadFailure{"NullNumero",
                                  [](RecordingHandler& h) {
                                      h.answer(statements::contadorDialogo(3, 14),
                                               {QStringLiteral("numero")}, {{QVariant()}});
                                  },
                                  QStringLiteral("Uso no válido de Null")},
                      LoadFailure{"BeyondThirtyTwoBits",
                                  [](RecordingHandler& h) {
                                      h.answer(statements::contadorDialogo(3, 14),
                                               {QStringLiteral("numero")}, {{2147483648.0}});
                                  },
                                  QStringLiteral("Desbordamiento")},
                      LoadFailure{"QueryFails",
                                  [](RecordingHandler& h) {
                                      h.failQueries = databaseError(QStringLiteral("sin conexión"));
                                  },
                                  QStringLiteral("sin conexión")}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the query works again, the next opening reads and shows the stored 9.
TEST_F(SetContadorTest, AfterAFailedLoadTheNextOpeningLoadsAgain) {
    handler->failQueries = databaseError();
    EXPECT_THROW(open(3, 14), platform::Error);

    handler->failQueries.reset();
    storeCounter(3, 14, 9);
    EXPECT_EQ(textShownOnOpening(3, 14), QStringLiteral("9"));
}

// Storing -------------------------------------------------------------------------------------

struct StoreCase {
    const char* name;
    std::int16_t tipo;
    bool rowExists;
    QString typed;
    QString executed;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterStore : public SetContadorTest, public ::testing::WithParamInterface<StoreCase> {};

// Aceptar reads the counter a second time; rowExists decides whether it updates or inserts, and
// the rounded value is written as digits into the statement.
TEST_P(CounterStore, WritesTheTypedValueRoundedDownAndCloses) {
    const StoreCase& c = GetParam();
    storeCounter(c.tipo, 14, c.rowExists ? std::optional<QVariant>(4) : std::nullopt);

    open(c.tipo, 14, [&c](frmSetContador& d) {
        d.txtContador->setText(c.typed);
        d.cmdAceptar->click();
    });

    EXPECT_EQ(handler->executions, QStringList{c.executed});
    // Two identical queries: one on loading and one on Aceptar.
    EXPECT_EQ(handler->queries, (QStringList{statements::contadorDialogo(c.tipo, 14),
                                             statements::contadorDialogo(c.tipo, 14)}));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_TRUE(activationLoads(dialog(), *handler, statements::contadorDialogo(c.tipo, 14)));
}

// Typed text is trimmed and may use grouping or an exponent before rounding down: "1,234" stores
// 1234, "1.5E3" 1500, "7.9" 7, "-0" 0 and "2147483647.5" 2147483647.
INSTANTIATE_TEST_SUITE_P(
    SetContador, CounterStore,
    ::testing::Values(
        StoreCase{"Insert", 3, false, "15", statements::contadorInsert("15", 3, 14)},
        StoreCase{"Update", 3, true, "15", statements::contadorUpdate("15", 3, 14)},
        StoreCase{"FractionRoundedDown", 3, true, "7.9", statements::contadorUpdate("7", 3, 14)},
        StoreCase{"BlanksAround", 3, true, "  15 ", statements::contadorUpdate("15", 3, 14)},
        StoreCase{"Grouping", 3, true, "1,234", statements::contadorUpdate("1234", 3, 14)},
        StoreCase{"Exponent", 3, true, "1.5E3", statements::contadorUpdate("1500", 3, 14)},
        StoreCase{"Zero", 3, true, "0", statements::contadorUpdate("0", 3, 14)},
        StoreCase{"MinusZero", 3, true, "-0", statements::contadorUpdate("0", 3, 14)},
        StoreCase{"Largest", 3, true, "2147483647.5",
                  statements::contadorUpdate("2147483647", 3, 14)},
        StoreCase{"NoTypesInsert", -1, false, "15", statements::contadorInsert("15", -1, 14)},
        StoreCase{"NoTypesUpdate", -1, true, "15", statements::contadorUpdate("15", -1, 14)}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts that parse to no number, including 1e999, which is beyond what a double holds.
class CounterNotANumber : public SetContadorTest, public ::testing::WithParamInterface<QString> {};

TEST_P(CounterNotANumber, WarnsThenClosesWithNothingStored) {
    storeCounter(3, 14, 4);
    confirm(GetParam());

    // One exclamation box, then the dialog closes without a second query or any statement.
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, kNotANumber);
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(handler->queries, QStringList{statements::contadorDialogo(3, 14)});
    EXPECT_TRUE(handler->executions.isEmpty());
    EXPECT_TRUE(activationLoads(dialog(), *handler, statements::contadorDialogo(3, 14)));
}

INSTANTIATE_TEST_SUITE_P(SetContador, CounterNotANumber,
                         ::testing::Values(QString(), QStringLiteral("   "), QStringLiteral("abc"),
                                           QStringLiteral("1.2.3"), QStringLiteral("12abc"),
                                           QStringLiteral("1e999")));

// A counter that does not fit the column is refused and the dialog stays open for a correction,
// unlike a text that is no number at all.
class CounterOutOfRange : public SetContadorTest, public ::testing::WithParamInterface<QString> {};

// A refused value keeps the typed text, and activationLoads is false, so no reload overwrites it.
// Correcting the text to 21 then stores an update without another box.
TEST_P(CounterOutOfRange, IsRefusedAndTheDialogStaysOpenForCorrection) {
    storeCounter(3, 14, 4);
    bool openAfterRefusal = false;
    bool loadsAgain = true;
    QString shownAfterRefusal;

    confirm(GetParam(), [&](frmSetContador& d) {
        openAfterRefusal = d.isVisible();
        loadsAgain = activationLoads(d, *handler, statements::contadorDialogo(3, 14));
        shownAfterRefusal = d.txtContador->text();
        EXPECT_TRUE(handler->executions.isEmpty());
        // The range check comes before the second query, so only the loading query is recorded.
        EXPECT_EQ(handler->queries, QStringList{statements::contadorDialogo(3, 14)});

        d.txtContador->setText(QStringLiteral("21"));
        d.cmdAceptar->click();
    });

    EXPECT_TRUE(openAfterRefusal);
    EXPECT_FALSE(loadsAgain);
    EXPECT_EQ(shownAfterRefusal, GetParam());
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, kOutOfRange);
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(handler->executions, QStringList{statements::contadorUpdate("21", 3, 14)});
    EXPECT_FALSE(dialog().isVisible());
}

// -2147483648.5 rounds down to -2147483649, one below the range; 1E15 is far above it.
INSTANTIATE_TEST_SUITE_P(SetContador, CounterOutOfRange,
                         ::testing::Values(QStringLiteral("2147483648"),
                                           QStringLiteral("-2147483649"),
                                           QStringLiteral("-2147483648.5"),
                                           QStringLiteral("1E15")));

struct StoreFailure {
    const char* name;
    std::function<void(RecordingHandler&)> breakHandler;
    QString description;
};

void PrintTo(const StoreFailure& c, std::ostream* os) {
    *os << c.name;
}

class CounterStoreFailure : public SetContadorTest,
                            public ::testing::WithParamInterface<StoreFailure> {};

// The handler is broken only after loading, so just the store path fails. The box shows the
// error's description alone, and the typed 15 stays for another try.
TEST_P(CounterStoreFailure, ShowsTheDescriptionAloneAndStaysOpen) {
    storeCounter(3, 14, 4);
    bool openAfterFailure = false;
    bool loadsAgain = true;
    QString shownAfterFailure;

    open(3, 14, [&](frmSetContador& d) {
        d.txtContador->setText(QStringLiteral("15"));
        // Applied after loading and after typing, so the opening query succeeded.
        GetParam().breakHandler(*handler);
        d.cmdAceptar->click();
        openAfterFailure = d.isVisible();
        loadsAgain = activationLoads(d, *handler, statements::contadorDialogo(3, 14));
        shownAfterFailure = d.txtContador->text();
    });

    EXPECT_TRUE(openAfterFailure);
    EXPECT_FALSE(loadsAgain);
    EXPECT_EQ(shownAfterFailure, QStringLiteral("15"));
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, GetParam().description);
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(seams.ends.empty());
}

// A failing statement, a failing second query and a missing oManejo each surface only as their
// description.
INSTANTIATE_TEST_SUITE_P(
    SetContador, CounterStoreFailure,
    ::testing::Values(StoreFailure{"StatementFails",
                                   [](RecordingHandler& h) {
                                       h.failExecutes =
                                           databaseError(QStringLiteral("clave duplicada"));
                                   },
                                   QStringLiteral("clave duplicada")},
                      StoreFailure{"QueryFails",
                                   [](RecordingHandler& h) {
                                       h.failQueries =
                                           databaseError(QStringLiteral("sin conexión"));
                                   },
                                   QStringLiteral("sin conexión")},
                      StoreFailure{
                          "NoHandler", [](RecordingHandler&) { basTolvenas::oManejo.reset(); },
                          QStringLiteral("Variable de objeto o bloque With no establecido")}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving and reopening ---------------------------------------------------------------------

struct WayOut {
    const char* name;
    std::function<void(frmSetContador&)> leave;
};

void PrintTo(const WayOut& c, std::ostream* os) {
    *os << c.name;
}

class CounterLeave : public SetContadorTest, public ::testing::WithParamInterface<WayOut> {};

// Leaving by Salir, Escape or the window's close stores nothing. The next opening, for type 5,
// reads its own 40 instead of keeping the 99 typed before.
TEST_P(CounterLeave, StoresNothingAndTheNextOpeningReadsAgain) {
    storeCounter(3, 14, 4);
    storeCounter(5, 14, 40);
    bool closedByIt = false;
    open(3, 14, [&](frmSetContador& d) {
        d.txtContador->setText(QStringLiteral("99"));
        GetParam().leave(d);
        closedByIt = !d.isVisible();
    });
    EXPECT_TRUE(closedByIt);
    EXPECT_TRUE(handler->executions.isEmpty());

    EXPECT_EQ(textShownOnOpening(5, 14), QStringLiteral("40"));
    EXPECT_EQ(handler->queries, (QStringList{statements::contadorDialogo(3, 14),
                                             statements::contadorDialogo(5, 14)}));
    EXPECT_TRUE(seams.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SetContador, CounterLeave,
    ::testing::Values(WayOut{"Salir", [](frmSetContador& d) { d.cmdCancelar->click(); }},
                      WayOut{"Escape", [](frmSetContador& d) { pressEscape(*d.txtContador); }},
                      WayOut{"WindowClose", [](frmSetContador& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A second activation of an open dialog neither queries again nor replaces the typed 77.
TEST_F(SetContadorTest, ActivatingAgainNeitherReadsNorTouchesTheTypedText) {
    storeCounter(3, 14, 4);
    QString shownAfterActivation;
    open(3, 14, [&](frmSetContador& d) {
        d.txtContador->setText(QStringLiteral("77"));
        activateAgain(d);
        shownAfterActivation = d.txtContador->text();
    });

    EXPECT_EQ(shownAfterActivation, QStringLiteral("77"));
    EXPECT_EQ(handler->queries, QStringList{statements::contadorDialogo(3, 14)});
}

// Focus moved to Salir in one opening does not carry over, and a failed load shows 0 instead of
// the earlier value.
TEST_F(SetContadorTest, EachOpeningStartsFromTheLaidOutControls) {
    storeCounter(3, 14, 4);
    open(3, 14, [](frmSetContador& d) {
        d.cmdCancelar->setFocus();
        d.cmdCancelar->click();
    });

    handler->failQueries = databaseError();
    EXPECT_THROW(open(3, 14), platform::Error);
    EXPECT_EQ(dialog().txtContador->text(), QStringLiteral("0"));

    handler->failQueries.reset();
    QWidget* focusOnOpening = nullptr;
    open(3, 14, [&focusOnOpening](frmSetContador& d) { focusOnOpening = d.focusWidget(); });
    EXPECT_EQ(focusOnOpening, dialog().txtContador);
}

}  // namespace

namespace {

// A negative counter would put a "-" inside the next number: refused like one out of range,
// the dialog open for a correction, nothing stored. Zero still goes in.
TEST_F(SetContadorTest, NegativeCounterIsRefusedAndTheDialogStaysOpen) {
    // These negatives fit 32 bits yet get their own message. -2147483649 and beyond get the range
    // message instead, so the range check comes first.
    for (const QString& text :
         {QStringLiteral("-3"), QStringLiteral("-2.5"), QStringLiteral("-2147483648")}) {
        SCOPED_TRACE(text.toStdString());
        // Boxes and executions are cleared for each text so each refusal is counted alone, and the
        // row is answered again for each opening.
        seams.boxes.clear();
        handler->executions.clear();
        storeCounter(3, 14, 4);
        bool openAfterRefusal = false;
        confirm(text, [&](frmSetContador& d) {
            openAfterRefusal = d.isVisible();
            EXPECT_TRUE(handler->executions.isEmpty());
            d.cmdCancelar->click();
        });
        EXPECT_TRUE(openAfterRefusal);
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, QStringLiteral("El contador no puede ser negativo"));
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(handler->executions.isEmpty());
    }
    // Zero passes both checks and updates the existing row.
    confirm(QStringLiteral("0"));
    EXPECT_EQ(handler->executions, QStringList{statements::contadorUpdate("0", 3, 14)});
}

}  // namespace
