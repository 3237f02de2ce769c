// The library's operations over a recording handler: what each sends, what it makes of the
// answers, and where its failures arise.
#include "numbering/Composicion.h"
#include "numbering/Contador.h"
#include "numbering/ExpectedStatements.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Mask.h"
#include "numbering/Tolvena.h"
#include "platform/ado/Command.h"
#include "platform/ado/Provider.h"
#include "support/ExpectError.h"
#include "support/FakeProvider.h"
#include "support/RecordingHandler.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The largest counter a row can hold; both the next value and a reservation refuse a counter
// already at it.
constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();

// Each test gets a FakeProvider registered under "Fake" for the fixture's lifetime and a
// RecordingHandler that answers statements and records what is sent to it.
class Operations : public ::testing::Test {
  protected:
    Operations() { platform::ado::registerProvider(QStringLiteral("Fake"), provider); }
    ~Operations() override { platform::ado::unregisterProvider(QStringLiteral("Fake")); }

    // Makes the mask statement answer with a single row whose valor column holds mask.
    void storeMask(const QVariant& mask) {
        handler->answer(statements::kMascara, {QStringLiteral("valor")}, {{mask}});
    }
    void storeCounter(const QString& statement, const QVariant& numero) {
        handler->answer(statement, {QStringLiteral("numero")}, {{numero}});
    }

    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    // Looked up at each use, as the program's handler is: a test may replace it.
    numbering::Manejo manejo = [this]() -> data::DbHandler& { return *handler; };
};

// Worked reads: the window statement finds 15. An empty type reads row -1, which has no answer and
// gives 0. The dialog statement's 15.9 comes back as 15, and a year without a row as 0. The query
// list shows that leer uses the window statement and leerParaEstablecer the dialog one. A failing
// query stops leer at step 130.
TEST_F(Operations, TheCounterIsReadAsEachCallerHasAlwaysReadIt) {
    storeCounter(statements::contadorVentana(2, 2026), 15);
    storeCounter(statements::contadorDialogo(2, 2026), 15.9);
    int step = 0;
    EXPECT_EQ(contador::leer(manejo, 2, 2026, step), 15);
    EXPECT_EQ(step, 140);
    EXPECT_EQ(contador::leer(manejo, listas::kSinTipo, 2026, step), 0);
    EXPECT_EQ(step, 160);
    EXPECT_EQ(contador::leerParaEstablecer(manejo, 2, 2026), 15);
    EXPECT_EQ(contador::leerParaEstablecer(manejo, 2, 2025), 0);
    EXPECT_EQ(
        handler->queries,
        QStringList({statements::contadorVentana(2, 2026), statements::contadorVentana(-1, 2026),
                     statements::contadorDialogo(2, 2026), statements::contadorDialogo(2, 2025)}));

    handler->failQueries = databaseError();
    expectError([&] { contador::leer(manejo, 2, 2026, step); });
    EXPECT_EQ(step, 130);
}

// establecer reads through the dialog statement first: the year that has a row gets an update to
// 40, and the year without one gets an insert of 0.
TEST_F(Operations, SettingACounterUpdatesItsRowOrInsertsOne) {
    storeCounter(statements::contadorDialogo(2, 2026), 15);
    contador::establecer(manejo, 2, 2026, QStringLiteral("40"));
    contador::establecer(manejo, 2, 2027, QStringLiteral("0"));
    EXPECT_EQ(handler->executions, QStringList({statements::contadorUpdate("40", 2, 2026),
                                                statements::contadorInsert("0", 2, 2027)}));
}

// siguiente only reads. A stored 15 gives 16 and no row gives 1, while kMaximo is refused with
// kContadorAgotado naming the type and year. The empty provider call list shows no procedure ran.
TEST_F(Operations, TheNextValueIsTheStoredCounterPlusOneUntilItsLimit) {
    storeCounter(statements::contadorVentana(2, 2026), 15);
    storeCounter(statements::contadorVentana(2, 2027), kMaximo);
    int step = 0;
    EXPECT_EQ(contador::siguiente(manejo, 2, 2026, QStringLiteral("IVA"), step), 16);
    EXPECT_EQ(contador::siguiente(manejo, 2, 2025, QStringLiteral("IVA"), step), 1);
    const platform::Error e =
        expectError([&] { contador::siguiente(manejo, 2, 2027, QStringLiteral("IVA"), step); });
    EXPECT_EQ(e.number(), contador::kContadorAgotado);
    EXPECT_TRUE(e.description().contains(QStringLiteral("tipo \"IVA\" para el año 2027")));
    EXPECT_TRUE(provider->calls.isEmpty());
}

// reservar returns what the procedure writes into @ultimonumero; with the fake's counter set to 14
// the calls give 15 and then 16. Type "2" is passed as the number 2 and an empty type as -1. Each
// call opens its own connection with the handler's connection string.
TEST_F(Operations, AReservationCallsTheProcedureOnAConnectionOfItsOwn) {
    provider->counter = 14;
    int step = 0;
    EXPECT_EQ(contador::reservar(manejo, QStringLiteral("2"), QStringLiteral("IVA"), 2026, step),
              15);
    EXPECT_EQ(step, 310);
    EXPECT_EQ(contador::reservar(manejo, QString(), QString(), 0, step), 16);
    ASSERT_EQ(provider->calls.size(), 2);
    for (const FakeProvider::Call& call : provider->calls) {
        EXPECT_EQ(call.procedure, statements::kReservarContador);
        ASSERT_EQ(call.parameters.size(), 3);
        EXPECT_EQ(call.parameters[2].name, QStringLiteral("@ultimonumero"));
        EXPECT_EQ(call.parameters[2].direction, platform::ado::adParamOutput);
    }
    EXPECT_EQ(provider->calls[0].parameters[0].value, QVariant(2));
    EXPECT_EQ(provider->calls[0].parameters[1].value, QVariant(2026));
    EXPECT_EQ(provider->calls[1].parameters[0].value, QVariant(-1));
    EXPECT_EQ(provider->connectionStrings,
              QStringList({handler->connectionString, handler->connectionString}));
    // The handler sends nothing: the reservation is the procedure's alone.
    EXPECT_TRUE(handler->queries.isEmpty());
}

// When the procedure fails, reservar reads the window counter. At kMaximo the failure becomes
// kContadorAgotado at step 300. At 41, or when that read fails as well, the procedure's own
// description passes through unchanged.
TEST_F(Operations, AFailedReservationNamesACounterAtItsLimit) {
    provider->failCall = databaseError(QStringLiteral("desborde"));
    storeCounter(statements::contadorVentana(2, 2026), kMaximo);
    storeCounter(statements::contadorVentana(2, 2027), 41);
    int step = 0;
    platform::Error e = expectError([&] {
        contador::reservar(manejo, QStringLiteral("2"), QStringLiteral("IVA"), 2026, step);
    });
    EXPECT_EQ(e.number(), contador::kContadorAgotado);
    EXPECT_EQ(step, 300);
    e = expectError([&] {
        contador::reservar(manejo, QStringLiteral("2"), QStringLiteral("IVA"), 2027, step);
    });
    EXPECT_EQ(e.description(), QStringLiteral("desborde"));
    // A counter that cannot be read either leaves the procedure's failure as it is.
    handler->failQueries = databaseError(QStringLiteral("sin conexión"));
    e = expectError([&] {
        contador::reservar(manejo, QStringLiteral("2"), QStringLiteral("IVA"), 2026, step);
    });
    EXPECT_EQ(e.description(), QStringLiteral("desborde"));
}

// anioPara falls back to the typed year 26 when no mask is stored, the mask is blank, or it has no
// number section. Otherwise it is the mask's counter year for year 26 and month 3: 2026 for
// ##aniolargo##, 263 for ##anio####mes##, and 0 when neither is present.
TEST_F(Operations, TheCounterYearFollowsAUsableStoredMaskElseTheTypedYear) {
    struct Case {
        QVariant mask;  // invalid: none stored
        std::int32_t anio;
    };
    const Case cases[] = {
        {QVariant(), 26},
        {QStringLiteral("   "), 26},
        {QStringLiteral("##aniolargo##-##numero##"), 26},  // no number section
        {QStringLiteral("##aniolargo##-##numero##|0|"), 2026},
        {QStringLiteral("##anio####mes##-##numero##|0|"), 263},
        {QStringLiteral("##tipo##-##numero##|0|"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.toString().toStdString());
        // A new handler clears the answered mask; manejo dereferences handler on each call, so it
        // follows the replacement.
        handler = std::make_shared<RecordingHandler>();
        if (c.mask.isValid()) {
            storeMask(c.mask);
        }
        EXPECT_EQ(contador::anioPara(manejo, QStringLiteral("26"), QStringLiteral("3")), c.anio);
    }
}

// With no mask, guardada gives nullopt while buscar throws kPassOnMask, whose description ends
// with " linea 80". A stored mask is read trimmed. buscarUtilizable still refuses one without a
// number section, and pideAnioCorto is false without ##aniolargo## and true with it. A failing
// read is reported with the [Base] source and " linea 40".
TEST_F(Operations, TheMaskIsReadWithoutBlanksAroundAndMissingIsNamed) {
    EXPECT_FALSE(mascara::guardada(manejo).has_value());
    platform::Error e = expectError([&] { mascara::buscar(manejo, nullptr); });
    EXPECT_EQ(e.number(), platform::kPassOnMask);
    EXPECT_EQ(e.source(),
              QStringLiteral("mirtax.getMascaraNumeroInterno.global [Obtener Mascara]"));
    EXPECT_TRUE(e.description().endsWith(QStringLiteral(" linea 80")));

    storeMask(QStringLiteral("  ##tipo##-##numero##  "));
    EXPECT_EQ(mascara::buscar(manejo, nullptr), QStringLiteral("##tipo##-##numero##"));
    EXPECT_EQ(mascara::guardada(manejo), QStringLiteral("##tipo##-##numero##"));
    EXPECT_FALSE(mascara::buscarUtilizable(manejo).has_value());
    EXPECT_FALSE(mascara::pideAnioCorto(manejo));

    storeMask(QStringLiteral("##aniolargo##-##numero##|0|"));
    EXPECT_EQ(mascara::buscarUtilizable(manejo), QStringLiteral("##aniolargo##-##numero##|0|"));
    EXPECT_TRUE(mascara::pideAnioCorto(manejo));

    handler->failQueries = databaseError(QStringLiteral("sin conexión"));
    e = expectError([&] { mascara::guardada(manejo); });
    EXPECT_EQ(e.source(), QStringLiteral("mirtax.getMascaraNumeroInterno.global [Base]"));
    EXPECT_EQ(e.description(), QStringLiteral("sin conexión linea 40"));
}

// A short year such as 26 is decided without any query. 2026 needs the mask, and this one has
// ##aniolargo## and refuses it. With ##anio## instead, 2026 passes and -1 is refused as negative.
TEST_F(Operations, TheYearIsJudgedByTheStoredMaskReadOnlyWhenItMatters) {
    storeMask(QStringLiteral("##aniolargo##-##numero##|0|"));
    EXPECT_FALSE(mascara::rechazoDelAnio(manejo, QStringLiteral("26")).has_value());
    EXPECT_TRUE(handler->queries.isEmpty());
    EXPECT_EQ(mascara::rechazoDelAnio(manejo, QStringLiteral("2026")),
              numbering::RechazoAnioMes::AnioNoCorto);
    EXPECT_EQ(handler->queries, QStringList{statements::kMascara});

    storeMask(QStringLiteral("##anio##-##numero##|0|"));
    EXPECT_FALSE(mascara::rechazoDelAnio(manejo, QStringLiteral("2026")).has_value());
    EXPECT_EQ(mascara::rechazoDelAnio(manejo, QStringLiteral("-1")),
              numbering::RechazoAnioMes::AnioNegativo);
}

// guardar changes the caller's string, replacing each single quote with a blank. It inserts when
// no mask is stored and updates when one is, so the second call sends the already changed text as
// an update.
TEST_F(Operations, StoringAMaskTurnsItsQuotesIntoBlanksAndUpdatesOrInserts) {
    QString mask = QStringLiteral("'IVA'-##numero##|0|");
    mascara::guardar(manejo, mask);
    EXPECT_EQ(mask, QStringLiteral(" IVA -##numero##|0|"));
    storeMask(QStringLiteral("##numero##|0|"));
    mascara::guardar(manejo, mask);
    EXPECT_EQ(handler->executions,
              QStringList({statements::mascaraInsert(mask), statements::mascaraUpdate(mask)}));
}

// rechazo judges a mask without storing it. A missing number section gives kMalformedMask, and
// 1000 X's before the section give kNumeroNoGuardable.
TEST_F(Operations, AMaskGenerarWouldRefuseIsToldBeforeItIsStored) {
    EXPECT_FALSE(mascara::rechazo(QStringLiteral("##tipo##-##numero##|0000|")).has_value());
    EXPECT_EQ(mascara::rechazo(QStringLiteral("##tipo##-##numero##"))->number(),
              numbering::kMalformedMask);
    EXPECT_EQ(mascara::rechazo(QString("X").repeated(1000) + "##numero##|0|")->number(),
              numbering::kNumeroNoGuardable);
    // Its quotes become blanks before it is judged, as they do before it is stored.
    EXPECT_FALSE(mascara::rechazo(QStringLiteral("'##numero##|0|'")).has_value());
}

// A count statement with no answer gives 0 masks.
TEST_F(Operations, TheStoredMasksAreCounted) {
    EXPECT_EQ(mascara::cuantas(manejo), 0);
    handler->answer(statements::kMascaras, {QStringLiteral("cuantas")}, {{2}});
    EXPECT_EQ(mascara::cuantas(manejo), 2);
}

// Rows come back in the order the statement returned them, with tiponro turned into text. A null
// tax number reaches the callback as empty text.
TEST_F(Operations, TypesAndClientsAreHandedOnInTheOrderRead) {
    handler->answer(statements::kTipos, {QStringLiteral("tiponro"), QStringLiteral("descripcion")},
                    {{2, QStringLiteral("Ganancias")}, {1, QStringLiteral("IVA")}});
    const QList<listas::Tipo> tipos = listas::tipos(manejo);
    ASSERT_EQ(tipos.size(), 2);
    EXPECT_EQ(tipos[0].tiponro, QStringLiteral("2"));
    EXPECT_EQ(tipos[0].descripcion, QStringLiteral("Ganancias"));
    EXPECT_EQ(tipos[1].tiponro, QStringLiteral("1"));

    handler->answer(statements::kClientes,
                    {QStringLiteral("generadorid"), QStringLiteral("Documento_Numero"),
                     QStringLiteral("NOMBRE")},
                    {{7, QStringLiteral("20-1"), QStringLiteral("Díaz")},
                     {8, QVariant(), QStringLiteral("Sin CUIT")}});
    QStringList filas;
    listas::leerClientes(manejo, [&](QStringView id, QStringView cuit, QStringView nombre) {
        filas << QStringLiteral("%1|%2|%3").arg(id, cuit, nombre);
    });
    EXPECT_EQ(filas, QStringList({"7|20-1|Díaz", "8||Sin CUIT"}));
}

TEST_F(Operations, NoTypesAndNoClientsAreEmptyLists) {
    EXPECT_TRUE(listas::tipos(manejo).isEmpty());
    int filas = 0;
    listas::leerClientes(manejo, [&](QStringView, QStringView, QStringView) { ++filas; });
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(handler->queries, QStringList({statements::kTipos, statements::kClientes}));
}

// Each single quote in the number and the tax number is doubled inside the statement. The step is
// 70 both after success and when the execution fails.
TEST_F(Operations, AFolderIsInsertedWithItsQuotesDoubled) {
    int step = 0;
    tolvena::crear(manejo, QStringLiteral("O'Brien-0001"), 12, QStringLiteral("20-1'"), step);
    EXPECT_EQ(step, 70);
    EXPECT_EQ(handler->executions,
              QStringList{statements::kTolvenaInsert + "'O''Brien-0001',12,'20-1''')"});
    handler->failExecutes = databaseError();
    expectError([&] { tolvena::crear(manejo, QStringLiteral("A-2"), 12, QString(), step); });
    EXPECT_EQ(step, 70);
}

// What componer checks comes before the counter: a refused number spends nothing.
TEST_F(Operations, ComposingAsksForACounterValueOnlyOnceTheNumberCanBeKept) {
    struct Case {
        const char* name;
        QString mask;
        std::int16_t anio;
        QString tipo;
        std::int32_t error;  // 0: composed
        int step;
    };
    const Case cases[] = {
        {"composed", "##tipo##-##aniolargo##-##numero##|0000|", 26, "IVA", 0, 460},
        {"long year not short", "##aniolargo##-##numero##|0|", 2026, "IVA",
         numbering::kAnioLargoNoValido, 25},
        {"no number section", "##anio##-##numero##", 26, "IVA", numbering::kMalformedMask, 170},
        {"line break in the type", "##tipo##-##numero##|0|", 26, "IVA\n2",
         numbering::kNumeroNoGuardable, 450},
        {"too long", QString("##tipo##").repeated(400) + "##numero##|0|", 26, "IVA",
         numbering::kNumeroNoGuardable, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<std::int32_t> asked;
        // Records the counter year asked for and answers 7, which the |0000| pattern writes as
        // 0007.
        const numbering::FuenteContador fuente = [&](std::int32_t anioContador,
                                                     platform::StepMark paso) {
            paso = 300;
            asked << anioContador;
            return 7;
        };
        int step = 0;
        if (c.error == 0) {
            EXPECT_EQ(numbering::componer(c.mask, c.anio, 3, c.tipo, fuente, step),
                      QStringLiteral("IVA-2026-0007"));
            EXPECT_EQ(asked, QList<std::int32_t>{2026});
        } else {
            const platform::Error e =
                expectError([&] { numbering::componer(c.mask, c.anio, 3, c.tipo, fuente, step); });
            EXPECT_EQ(e.number(), c.error);
            EXPECT_TRUE(asked.isEmpty());
        }
        EXPECT_EQ(step, c.step);
    }
}

// 996 X's plus a four-digit counter make 1000 characters, which is kept. 10000 adds a fifth digit
// and is refused at step 460, after the counter value was taken.
TEST_F(Operations, ACounterWiderThanThePatternIsRefusedAfterItIsSpent) {
    const QString mask = QString("X").repeated(996) + "##numero##|0000|";
    int step = 0;
    EXPECT_EQ(numbering::componer(
                  mask, 26, 3, {}, [](std::int32_t, auto) { return 9999; }, step)
                  .size(),
              1000);
    const platform::Error e = expectError([&] {
        numbering::componer(
            mask, 26, 3, {}, [](std::int32_t, auto) { return 10000; }, step);
    });
    EXPECT_EQ(e.number(), numbering::kNumeroNoGuardable);
    EXPECT_EQ(step, 460);
}

}  // namespace
