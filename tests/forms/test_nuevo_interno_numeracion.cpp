/*
 * Checks how frmNuevoInterno reads its internal-number mask from the database and builds a folder
 * number from it, a type, a year, a month and a counter value reserved through a stored procedure.
 * The Numeracion fixture installs answers in the recording handler and records calls in the fake
 * provider, then drives the form. Errors are caught with expectError and compared by number,
 * source and description, where a step number ("linea" or "L:") tells which stage failed. Most
 * failure cases also check whether the reservation procedure ran, because a counter value is only
 * spent once it does.
 */
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "numbering/ExpectedStatements.h"
#include "platform/ado/Command.h"
#include "platform/ui/SingleInstance.h"
#include "support/ExpectError.h"
#include "support/WindowFixture.h"

namespace {

// Expected description for a missing mask; the lookup appends " linea 80", the step that finds it
// missing.
const QString kMissingMask = QStringLiteral(
    "No se encuentra la configuración de mascara para autonumerico.\r\n\r\n"
    "En [Menu Principial] -> [Configuración] -> [Configurar Mascara para autonumerico] puede "
    "carga las mascara\r\n\r\n\r\n");

// The handler answers the form's queries and the provider records each procedure call, so tests
// arrange both before calling the form.
class Numeracion : public WindowFixture {
  public:
    // The form under test comes from platform::Instances on each use; the fixture never builds
    // one.
    frmNuevoInterno& form() { return platform::Instances::get<frmNuevoInterno>(); }

    void storeMask(const QVariant& mask) {
        // Answers the mask query with one row whose single column, valor, holds the given mask.
        handler->answer(statements::kMascara, {QStringLiteral("valor")}, {{mask}});
    }

    QString generate(std::int16_t anio, std::int16_t mes, QString tipo, QString tipoNro) {
        return form().GenerarInternoAutonumerico(anio, mes, tipo, tipoNro);
    }

    // Year 14, month 3 and type IVA are fixed, and only the type number varies; the default "2" is
    // numeric, so the failure happens at the stage each case arranges.
    platform::Error generateFailure(QString tipoNro = QStringLiteral("2")) {
        return expectError([&] { generate(14, 3, QStringLiteral("IVA"), tipoNro); });
    }
};

// The stored mask loses its surrounding blanks, and two calls run two queries, so no mask is kept
// between calls.
TEST_F(Numeracion, MaskIsReadTrimmedOnEveryCall) {
    storeMask(QStringLiteral("  ##numero##|00|  "));
    EXPECT_EQ(form().getMascaraNumeroInterno(), QStringLiteral("##numero##|00|"));
    EXPECT_EQ(form().getMascaraNumeroInterno(), QStringLiteral("##numero##|00|"));
    EXPECT_EQ(handler->queries, QStringList({statements::kMascara, statements::kMascara}));
}

TEST_F(Numeracion, MissingMaskIsReportedFromStep80) {
    struct Case {
        const char* name;
        std::function<void(RecordingHandler&)> store;
    };
    const Case cases[] = {
        {"no row", [](RecordingHandler&) {}},
        {"null",
         [](RecordingHandler& h) { h.answer(statements::kMascara, {"valor"}, {{QVariant()}}); }},
        {"blanks",
         [](RecordingHandler& h) { h.answer(statements::kMascara, {"valor"}, {{"   "}}); }},
        {"row but false",
         [](RecordingHandler& h) {
             // A row is answered, yet with answerExactly's flag false the mask still counts as
             // missing.
             h.answerExactly(statements::kMascara, false, {"valor"}, {{"##numero##||"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh handler for each case, installed as basTolvenas::oManejo where the form looks
        // for it, keeps one case's answers out of the next.
        handler = std::make_shared<RecordingHandler>();
        basTolvenas::oManejo = handler;
        c.store(*handler);
        const platform::Error e = expectError([&] { form().getMascaraNumeroInterno(); });
        EXPECT_EQ(e.number(), platform::kPassOnMask);
        EXPECT_EQ(e.source(),
                  QStringLiteral("mirtax.getMascaraNumeroInterno.global [Obtener Mascara]"));
        EXPECT_EQ(e.description(), kMissingMask + QStringLiteral(" linea 80"));
    }
}

// The step in the description tells the failures apart: 50 when the answer has a valor column but
// no row, 40 when the query fails (its own text comes first), and 30 when there is no handler at
// all.
TEST_F(Numeracion, MaskLookupFailuresCarryTheirStep) {
    handler->answerExactly(statements::kMascara, true, {QStringLiteral("valor")}, {});
    platform::Error e = expectError([&] { form().getMascaraNumeroInterno(); });
    EXPECT_EQ(e.source(),
              QStringLiteral("mirtax.getMascaraNumeroInterno.global [ADODB.Recordset]"));
    EXPECT_TRUE(e.description().endsWith(QStringLiteral(" linea 50")));

    handler->failQueries = databaseError(QStringLiteral("sin conexión"));
    e = expectError([&] { form().getMascaraNumeroInterno(); });
    EXPECT_EQ(e.source(), QStringLiteral("mirtax.getMascaraNumeroInterno.global [Base]"));
    EXPECT_EQ(e.description(), QStringLiteral("sin conexión linea 40"));

    basTolvenas::oManejo.reset();
    e = expectError([&] { form().getMascaraNumeroInterno(); });
    EXPECT_TRUE(e.description().endsWith(QStringLiteral(" linea 30")));
}

TEST_F(Numeracion, ComposesTheNumberWithAReservedCounter) {
    // Worked example with year 14, month 3 and counter 14: ##tipo## gives IVA, ##aniolargo## 2014,
    // ##mes## 03, and ##numero## the reserved 15, padded to the four zeros between the pipes as
    // 0015.
    storeMask(QStringLiteral("##tipo##-##aniolargo##.##mes##-##numero##|0000|"));
    provider->counter = 14;
    EXPECT_EQ(generate(14, 3, QStringLiteral("IVA"), QStringLiteral("2")),
              QStringLiteral("IVA-2014.03-0015"));
    ASSERT_EQ(provider->calls.size(), 1);
    const auto& call = provider->calls.front();
    EXPECT_EQ(call.procedure, statements::kReservarContador);
    ASSERT_EQ(call.parameters.size(), 3);
    EXPECT_EQ(call.parameters[0].name, QStringLiteral("@tiponro"));
    EXPECT_EQ(call.parameters[0].value, QVariant(2));
    EXPECT_EQ(call.parameters[1].name, QStringLiteral("@anio"));
    // @anio is the long year followed by the month: 2014 and 3 give 20143.
    EXPECT_EQ(call.parameters[1].value, QVariant(20143));
    EXPECT_EQ(call.parameters[2].name, QStringLiteral("@ultimonumero"));
    EXPECT_EQ(call.parameters[2].direction, platform::ado::adParamOutput);
    // The reservation opens its own connection, using the handler's connection string.
    EXPECT_EQ(provider->connectionStrings, QStringList({handler->connectionString}));
}

// With no type number the reservation runs under -1 with @anio 0. The empty type leaves nothing
// before the slash, and empty padding prints the 1 unpadded.
TEST_F(Numeracion, EmptyTypeNumberReservesUnderMinusOne) {
    storeMask(QStringLiteral("##tipo##/##numero##||"));
    EXPECT_EQ(generate(14, 3, QString(), QString()), QStringLiteral("/1"));
    EXPECT_EQ(provider->calls.front().parameters[0].value, QVariant(-1));
    EXPECT_EQ(provider->calls.front().parameters[1].value, QVariant(0));
}

// Month 12 takes both digits: 2026 and 12 give 202612, and 1 is padded to 001.
TEST_F(Numeracion, LongYearWithMonthWorksInTheLastQuarter) {
    storeMask(QStringLiteral("##aniolargo####mes##-##numero##|000|"));
    EXPECT_EQ(generate(26, 12, QStringLiteral("IVA"), QStringLiteral("1")),
              QStringLiteral("202612-001"));
    EXPECT_EQ(provider->calls.front().parameters[1].value, QVariant(202612));
}

TEST_F(Numeracion, FailuresPassOnWithTheStepAndSpendNoCounterBeforeTheReservation) {
    struct Case {
        const char* name;
        std::function<void(Numeracion&)> arrange;
        QString tipoNro;
        int step;
        QString innerSource;
        bool reserved;
    };
    // Stages come in order: 20 mask, 170 mask format, 180 and 190 connection, 240 type number, 300
    // and 310 procedure. Only the last two run after the procedure call and so have spent a
    // counter value.
    const Case cases[] = {
        {"missing mask", [](Numeracion&) {}, "2", 20,
         "mirtax.getMascaraNumeroInterno.global [Obtener Mascara]", false},
        {"mask without number section",
         [](Numeracion& t) { t.storeMask(QStringLiteral("##anio##-##numero##")); }, "2", 170,
         "Formato Mascara", false},
        {"mask without closing pipe",
         [](Numeracion& t) { t.storeMask(QStringLiteral("##anio##-##numero##|000")); }, "2", 170,
         "Formato Mascara", false},
        {"no assembly connection",
         [](Numeracion& t) {
             t.storeMask(QStringLiteral("##numero##|0|"));
             t.handler->failAssembly = databaseError();
         },
         "2", 180, "Base", false},
        {"open refused",
         [](Numeracion& t) {
             t.storeMask(QStringLiteral("##numero##|0|"));
             t.provider->failOpen = databaseError();
         },
         "2", 190, "Base", false},
        {"type number not a number",
         [](Numeracion& t) { t.storeMask(QStringLiteral("##numero##|0|")); }, "x2", 240, "Tolvenas",
         false},
        {"procedure fails",
         [](Numeracion& t) {
             t.storeMask(QStringLiteral("##numero##|0|"));
             t.provider->failCall = databaseError();
         },
         "2", 300, "Base", true},
        {"null output",
         [](Numeracion& t) {
             t.storeMask(QStringLiteral("##numero##|0|"));
             t.provider->output = QVariant();
         },
         "2", 310, "Tolvenas", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handler = std::make_shared<RecordingHandler>();
        basTolvenas::oManejo = handler;
        *provider = FakeProvider();
        c.arrange(*this);
        const platform::Error e = generateFailure(c.tipoNro);
        EXPECT_EQ(e.number(), platform::kPassOn);
        EXPECT_EQ(e.source(),
                  QStringLiteral("mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:") +
                      QString::number(c.step) + c.innerSource);
        // A recorded procedure call means a counter value was reserved.
        EXPECT_EQ(!provider->calls.isEmpty(), c.reserved);
    }
}

// The description quotes the ##numero##| section the mask lacks, and the mask is refused before
// any reservation.
TEST_F(Numeracion, MalformedMaskIsNamedInSpanish) {
    storeMask(QStringLiteral("F##numero##"));
    const platform::Error e = generateFailure();
    EXPECT_TRUE(e.description().contains(QStringLiteral("##numero##|")));
    EXPECT_TRUE(provider->calls.isEmpty());
}

}  // namespace

namespace {

// A number the folder column cannot keep, or that would print on two lines, is refused before
// a counter value is spent, naming the type.
TEST_F(Numeracion, NumbersThatCannotBeStoredOrPrintedSpendNoCounter) {
    struct Case {
        const char* name;
        QString mask;
        QString tipo;
        QString problem;
    };
    // Worked length: 120 copies of Ganancias make 1080 characters, plus the dash and a four-digit
    // number, 1085.
    const Case cases[] = {
        {"line break in the type", "##tipo##-##numero##|0000|", "IVA\nmensual",
         "tendría un salto de línea"},
        {"carriage return in the mask", "A\r##numero##|0|", "IVA", "tendría un salto de línea"},
        {"type repeated past the column", QString("##tipo##").repeated(120) + "-##numero##|0000|",
         "Ganancias", "tendría 1085 caracteres y la base de datos guarda hasta 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *provider = FakeProvider();
        storeMask(c.mask);
        const platform::Error e =
            expectError([&] { generate(26, 3, c.tipo, QStringLiteral("2")); });
        EXPECT_TRUE(e.description().contains(c.problem)) << e.description().toStdString();
        // Each refusal quotes the type between double quotes.
        EXPECT_TRUE(e.description().contains("\"" + c.tipo + "\""));
        EXPECT_TRUE(provider->calls.isEmpty());
    }
    // A number exactly as long as the column is kept.
    *provider = FakeProvider();
    // 996 characters plus a four-digit number make exactly 1000.
    storeMask(QString("X").repeated(996) + "##numero##|0000|");
    EXPECT_EQ(generate(26, 3, "IVA", "2").size(), 1000);
    EXPECT_EQ(provider->calls.size(), 1);
}

}  // namespace
