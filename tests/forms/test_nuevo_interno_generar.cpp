/*
 * Tests the Generar button of the new-folder window: the checks it makes before anything is spent,
 * the failures it reports and what a successful click stores. The Generar fixture loads the window
 * with the given types and one client, the mask "##tipo##-##anio####mes##/##numero##|0000|", year
 * 26 and month 03. `provider` records counter reservations, whose parameter 0 is the type number
 * and parameter 1 the counter year; `handler` records queries and executed inserts. A refused
 * click must leave one box, an open window and no NumeroInterno. A successful click inserts a
 * single row, sets NumeroInterno, hides the window and ends with status 0.
 */
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "numbering/ExpectedStatements.h"
#include "platform/ado/ErrorNumbers.h"
#include "platform/ui/SingleInstance.h"
#include "support/Activation.h"
#include "support/WindowFixture.h"

#include <QPushButton>

#include <functional>

namespace {

// The fixed part of each Generar error report, placed between the failure's description and the
// step number: the click handler's and the controller's names, ending in ":L:".
const QString kButton = QStringLiteral(
    "\r\n\r\nMIRTAX.frmNuevoInterno.cmdGenerar_Click.::"
    "MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:");

class Generar : public WindowFixture {
  protected:
    frmNuevoInterno& form() { return platform::Instances::get<frmNuevoInterno>(); }

    // The window loaded with `types` and one client, shown with year 26 and month 03, the first
    // type (if any) and the client chosen.
    void open(const QVector<QVariantList>& types, const QVariantList& client) {
        handler->answer(statements::kTipos, {"tiponro", "descripcion"}, types);
        handler->answer(statements::kClientes, {"generadorid", "Documento_Numero", "NOMBRE"},
                        {client});
        handler->answer(statements::kMascara, {"valor"},
                        {{"##tipo##-##anio####mes##/##numero##|0000|"}});
        // The load runs before the indexes are set, because choosing index 0 needs the rows to be
        // in the lists.
        form().show();
        settle();
        form().txtAnio->setText(QStringLiteral("26"));
        form().txtMes->setText(QStringLiteral("03"));
        // An empty type list gets -1, meaning no type is chosen.
        form().cboTipo->setCurrentIndex(types.isEmpty() ? -1 : 0);
        form().cboClientes->setCurrentIndex(0);
    }

    // IVA (type 3) comes first, so the default choice is type 3; client 123 has tax number
    // 20-12345678-9.
    void open() { open({{3, "IVA"}, {1, "Ganancias"}}, {123, "20-12345678-9", "Zapata"}); }

    void expectNothingCreated() {
        EXPECT_TRUE(seams.ends.empty());
        EXPECT_TRUE(form().isVisible());
        // After a refused click this must not hold, unlike after a success, where the window has
        // ended.
        EXPECT_FALSE(activationLoads(form(), *handler, statements::kTipos));
        EXPECT_EQ(form().NumeroInterno(), QString());
    }
};

TEST_F(Generar, ChecksWarnInOrderAndWriteNothing) {
    struct Case {
        const char* name;
        bool types;
        int type;
        QString year;
        int client;
        QString warning;
    };
    // Later checks are reached only when earlier ones pass: the first case fails all three, yet
    // only the type warning shows. With no type rows, no type is asked for, and the client warning
    // comes next.
    const Case cases[] = {
        {"type first", true, -1, "año", -1, "Debe seleccionar un TIPO de operación"},
        {"empty year", true, 0, "", -1, "Debe ingresar un año valido"},
        {"year of letters", true, 0, "año", -1, "Debe ingresar un año valido"},
        {"no client", true, 0, "26", -1, "debe seleccionar un cliente"},
        {"no types, no client", false, -1, "26", -1, "debe seleccionar un cliente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so one case's load and choices do not carry into the next.
        platform::Instances::reset();
        seams.boxes.clear();
        open(c.types ? QVector<QVariantList>{{3, "IVA"}} : QVector<QVariantList>{},
             {123, "20-1", "Zapata"});
        form().cboTipo->setCurrentIndex(c.type);
        form().txtAnio->setText(c.year);
        form().cboClientes->setCurrentIndex(c.client);

        form().cmdGenerar->click();
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, c.warning);
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(form().txtAnio->text(), c.year);
        expectNothingCreated();
    }
    // Every warning comes before the mask is read, before any reservation and before any insert.
    EXPECT_FALSE(handler->queries.contains(statements::kMascara));
    EXPECT_TRUE(provider->calls.isEmpty());
    EXPECT_TRUE(handler->executions.isEmpty());
}

// Pieces of a message: the failure's description, then the button's and controller's texts,
// the controller's step and the failure's source, then " linea 20".
QString message(const QString& description, int step, const QString& source) {
    // For example, message("Desbordamiento", 240, "Tolvenas") is "Desbordamiento", then kButton,
    // then "240Tolvenas", then " linea 20".
    return description + kButton + QString::number(step) + source + QStringLiteral(" linea 20");
}

struct Failure {
    const char* name;
    // Changes the window or the database handler after open(), so that one step fails.
    std::function<void(frmNuevoInterno&, RecordingHandler&)> arrange;
    QString message;
    // Counter reservations expected before the failure: 0 when it happens before the number is
    // built, 1 once the insert is reached, because the counter is spent first.
    qsizetype reservations;
};

class GenerarFalla : public Generar, public ::testing::WithParamInterface<Failure> {};

TEST_P(GenerarFalla, ShowsTheWholeChainOnceAndKeepsTheWindow) {
    open();
    GetParam().arrange(form(), *handler);
    form().cmdGenerar->click();

    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, GetParam().message);
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(provider->calls.size(), GetParam().reservations);
    expectNothingCreated();
}

// The client list item holds the identifier and the tax number separated by a comma. Without a
// comma the report carries step 250. An identifier of 2147483648, one past the largest 32-bit
// signed value, overflows, and letters fail as a type mismatch, both at step 240. An empty month
// or year 99999 fails at 260. An insert error comes at 270 with the database's own chain.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerarFalla,
    ::testing::Values(Failure{"no_comma",
                              [](frmNuevoInterno& f, RecordingHandler&) {
                                  f.cboClientesID->setItemText(0, QStringLiteral("123"));
                              },
                              message("El subíndice está fuera del intervalo", 250, "Tolvenas"), 0},
                      Failure{"client_identifier_beyond_32_bits",
                              [](frmNuevoInterno& f, RecordingHandler&) {
                                  f.cboClientesID->setItemText(0,
                                                               QStringLiteral("2147483648,20-1"));
                              },
                              message("Desbordamiento", 240, "Tolvenas"), 0},
                      Failure{"client_identifier_not_a_number",
                              [](frmNuevoInterno& f, RecordingHandler&) {
                                  f.cboClientesID->setItemText(0, QStringLiteral("12a,20-1"));
                              },
                              message("No coinciden los tipos", 240, "Tolvenas"), 0},
                      Failure{"empty_month",
                              [](frmNuevoInterno& f, RecordingHandler&) { f.txtMes->clear(); },
                              message("No coinciden los tipos", 260, "Tolvenas"), 0},
                      Failure{"year_too_large",
                              [](frmNuevoInterno& f, RecordingHandler&) {
                                  f.txtAnio->setText(QStringLiteral("99999"));
                              },
                              message("Desbordamiento", 260, "Tolvenas"), 0},
                      Failure{"insert_refused",
                              [](frmNuevoInterno&, RecordingHandler& h) {
                                  h.failExecutes = databaseError(QStringLiteral("duplicado"));
                              },
                              message("\r\nduplicado linea 70", 270,
                                      "frmNuevoInterno.CrearInternoEnBasedeDatos.::Base"),
                              1},
                      Failure{"number_exists",
                              [](frmNuevoInterno&, RecordingHandler& h) {
                                  // A duplicate key replaces the database text with a message
                                  // naming the number the insert tried, IVA-2603/0001.
                                  h.failExecutes = platform::Error(platform::ado::kDuplicateKey,
                                                                   QStringLiteral("Base"),
                                                                   QStringLiteral("UNIQUE"));
                              },
                              message("\r\nYa existe una tolvena con el número IVA-2603/0001. "
                                      "linea 70",
                                      270, "frmNuevoInterno.CrearInternoEnBasedeDatos.::Base"),
                              1}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(Generar, ComposerFailureArrivesWithStep260) {
    // An empty mask answer makes building the number fail; its report comes at step 260 with its
    // own source text ending in " L:20".
    open();
    handler->answer(statements::kMascara, {"valor"}, {});
    form().cmdGenerar->click();
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_TRUE(seams.boxes[0].text.startsWith(
        QStringLiteral("No se encuentra la configuración de mascara para autonumerico.")));
    EXPECT_TRUE(seams.boxes[0].text.contains(
        kButton + QStringLiteral("260mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:20")));
    expectNothingCreated();
}

TEST_F(Generar, PressingAgainAfterARefusedInsertTakesANewCounter) {
    // The first click reserves counter 1 and its insert fails; the second click reserves again and
    // gets 2, so the refused counter is not reused and the folder becomes IVA-2603/0002.
    open();
    handler->failExecutes = databaseError();
    form().cmdGenerar->click();
    handler->failExecutes.reset();
    form().cmdGenerar->click();

    EXPECT_EQ(provider->calls.size(), 2);
    EXPECT_EQ(handler->executions.last(),
              statements::kTolvenaInsert + QStringLiteral("'IVA-2603/0002',123,'20-12345678-9')"));
    EXPECT_EQ(form().NumeroInterno(), QStringLiteral("IVA-2603/0002"));
    EXPECT_EQ(seams.ends, std::vector<int>({0}));
}

// A type list that failed to load is no database without types: neither "Generar" nor "set"
// makes a folder or a counter of type -1 from it. Each reads the list again; while that fails
// its message shows again, and once it succeeds a type must be chosen.
TEST_F(Generar, ATypeListThatFailedToLoadMakesNoFolderUntilItIsReadAgain) {
    const QString busy = QStringLiteral(
        "La base de datos está ocupada por otro puesto. Intente de nuevo en unos segundos.");
    // The type load fails with a busy message, and the list stays empty rather than being taken as
    // a database without types.
    handler->fail(statements::kTipos, databaseError(busy));
    open({{3, "IVA"}, {1, "Ganancias"}}, {123, "20-12345678-9", "Zapata"});
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, busy + QStringLiteral("\r\n\r\nBase"));
    EXPECT_EQ(form().cboTipo->count(), 0);

    // Generar and Set each read the types again and show the same message without an icon; neither
    // opens a dialog or reserves a counter.
    for (QPushButton* button : {form().cmdGenerar, form().cmdSet}) {
        seams.boxes.clear();
        button->click();
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, busy + QStringLiteral("\r\n\r\nBase"));
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::None);
    }
    EXPECT_TRUE(seams.modals.empty());
    EXPECT_TRUE(provider->calls.isEmpty());
    EXPECT_TRUE(handler->executions.isEmpty());
    EXPECT_EQ(form().txtAnio->text(), QStringLiteral("26"));

    // nullopt removes the failure, so the next read succeeds.
    handler->fail(statements::kTipos, std::nullopt);
    seams.boxes.clear();
    form().cmdGenerar->click();
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, QStringLiteral("Debe seleccionar un TIPO de operación"));
    EXPECT_EQ(form().cboTipo->count(), 2);
    EXPECT_TRUE(provider->calls.isEmpty());
    expectNothingCreated();

    // Read once: choosing a type now creates its folder, and the year typed stayed.
    form().cboTipo->setCurrentIndex(0);
    form().cmdGenerar->click();
    // Four type reads: the first load, Generar, Set, and the Generar whose read succeeded; the
    // last click, with the list now loaded, reads it no more.
    EXPECT_EQ(handler->queries.count(statements::kTipos), 4);
    EXPECT_EQ(form().NumeroInterno(), QStringLiteral("IVA-2603/0001"));
    EXPECT_EQ(seams.ends, std::vector<int>({0}));
}

struct Success {
    // `number` is the expected NumeroInterno, `insert` is the text after kTolvenaInsert, and
    // `tipoNro` is the type number passed to the reservation.
    const char* name;
    QVector<QVariantList> types;
    QVariantList client;
    QString number;
    QString insert;
    int tipoNro;
};

class GenerarExito : public Generar, public ::testing::WithParamInterface<Success> {};

TEST_P(GenerarExito, InsertsOneFolderAndEndsTheProgram) {
    open(GetParam().types, GetParam().client);
    form().cmdGenerar->click();

    EXPECT_EQ(handler->executions, QStringList({statements::kTolvenaInsert + GetParam().insert}));
    ASSERT_EQ(provider->calls.size(), 1);
    EXPECT_EQ(provider->calls[0].parameters[0].value, QVariant(GetParam().tipoNro));
    // The counter year 263 is year 26 followed by month 3.
    EXPECT_EQ(provider->calls[0].parameters[1].value, QVariant(263));
    EXPECT_EQ(form().NumeroInterno(), GetParam().number);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(seams.ends, std::vector<int>({0}));
    EXPECT_TRUE(activationLoads(form(), *handler, statements::kTipos));
}

INSTANTIATE_TEST_SUITE_P(Table, GenerarExito,
                         ::testing::Values(Success{"quotes_doubled",
                                                   {{3, "IVA's"}},
                                                   {-5, "20-1'2", "O'Brien"},
                                                   "IVA's-2603/0001",
                                                   "'IVA''s-2603/0001',-5,'20-1''2')",
                                                   3},
                                           Success{"client_identifier_beyond_16_bits",
                                                   {{3, "IVA"}},
                                                   {40000, "20-4", "Grande"},
                                                   "IVA-2603/0001",
                                                   "'IVA-2603/0001',40000,'20-4')",
                                                   3},
                                           Success{"no_types_and_comma_in_tax_number",
                                                   {},
                                                   {123, "20,55", "Coma"},
                                                   "-2603/0001",
                                                   "'-2603/0001',123,'20')",
                                                   -1}),
                         [](const ::testing::TestParamInfo<Success>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

// Years and months that would make a wrong number are refused before a counter is spent; a
// two-digit year under ##aniolargo## is a year of this century, ##anio## takes any year.
TEST_F(Generar, YearsAndMonthsTheMaskCannotNumberAreRefusedBeforeTheReservation) {
    struct Case {
        const char* name;
        QString mask;
        QString year;
        QString month;
        QString warning;  // empty: the folder is created with `number`
        QString number;
        int counterYear;
    };
    const QString mesNoValido = QStringLiteral("Debe ingresar un mes valido (1 a 12)");
    const QString anioLargo = QStringLiteral(
        "Debe ingresar un año valido: la mascara usa ##aniolargo##, ingrese las dos ultimas "
        "cifras del año (0 a 99)");
    // "-0.4" rounds to 0 and is accepted, giving year 0; "5" under ##aniolargo## becomes 2005;
    // "2026" under ##anio## stays 2026. No mask here has ##mes##, so the counter year is the year
    // alone.
    const Case cases[] = {
        {"month 13", "##tipo##-##anio##-##numero##|0000|", "26", "13", mesNoValido, {}, 0},
        {"month 0", "##tipo##-##anio##-##numero##|0000|", "26", "0", mesNoValido, {}, 0},
        {"four digits, long year",
         "##tipo##-##aniolargo##-##numero##|0000|",
         "2026",
         "3",
         anioLargo,
         {},
         0},
        {"negative, long year",
         "##tipo##-##aniolargo##-##numero##|0000|",
         "-1",
         "3",
         anioLargo,
         {},
         0},
        {"negative, short year",
         "##tipo##-##anio##-##numero##|0000|",
         "-1",
         "3",
         QStringLiteral("Debe ingresar un año valido"),
         {},
         0},
        {"negative, no year in the mask",
         "##tipo##-##numero##|0000|",
         "-3",
         "3",
         QStringLiteral("Debe ingresar un año valido"),
         {},
         0},
        {"a fraction that rounds to 0",
         "##tipo##-##anio##-##numero##|0000|",
         "-0.4",
         "3",
         {},
         "IVA-0-0001",
         0},
        {"one digit, long year",
         "##tipo##-##aniolargo##-##numero##|0000|",
         "5",
         "3",
         {},
         "IVA-2005-0001",
         2005},
        {"four digits, short year",
         "##tipo##-##anio##-##numero##|0000|",
         "2026",
         "3",
         {},
         "IVA-2026-0001",
         2026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Instances::reset();
        seams.boxes.clear();
        seams.ends.clear();
        platform::resetEnding();
        *provider = FakeProvider();
        open();
        // Answered after open(), replacing the fixture's mask for this case.
        handler->answer(statements::kMascara, {"valor"}, {{c.mask}});
        form().txtAnio->setText(c.year);
        form().txtMes->setText(c.month);

        form().cmdGenerar->click();
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(seams.boxes.empty());
            EXPECT_EQ(form().NumeroInterno(), c.number);
            ASSERT_EQ(provider->calls.size(), 1);
            EXPECT_EQ(provider->calls[0].parameters[1].value, QVariant(c.counterYear));
            continue;
        }
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text, c.warning);
        EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(provider->calls.isEmpty());
        expectNothingCreated();
    }
}
