// The rules the windows and tolvenas-db share: typed years, months and counter values, type
// numbers, client entries and the mask a blank box stores.
#include "numbering/AnioMes.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Tolvena.h"
#include "numbering/ValorContador.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using numbering::RechazoAnioMes;

// The year is judged first, so "veintiseis" with month 13 is refused for its year. A numeric month
// must be whole and from 1 to 12, while text such as "marzo" or an empty month is not refused
// here. A year of 2026 passes, since only the mask can refuse it.
TEST(Rules, WhatIsTypedIsRefusedYearFirstThenMonth) {
    struct Case {
        const char* anio;
        const char* mes;
        std::optional<RechazoAnioMes> rechazo;
    };
    const Case cases[] = {
        {"26", "3", std::nullopt},
        {"26", "1", std::nullopt},
        {"26", "12", std::nullopt},
        {"2026", "12", std::nullopt},  // the mask decides about the year
        {"26", "0", RechazoAnioMes::MesFueraDeRango},
        {"26", "13", RechazoAnioMes::MesFueraDeRango},
        {"26", "12.5", RechazoAnioMes::MesFueraDeRango},
        {"26", "0.5", RechazoAnioMes::MesFueraDeRango},
        {"26", "-1", RechazoAnioMes::MesFueraDeRango},
        {"26", "marzo", std::nullopt},  // left to the month's conversion
        {"26", "", std::nullopt},
        {"", "3", RechazoAnioMes::AnioNoNumerico},
        {"veintiseis", "13", RechazoAnioMes::AnioNoNumerico},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "year \"" << c.anio << "\" month \"" << c.mes << "\"");
        EXPECT_EQ(numbering::rechazoDeLoTecleado(c.anio, c.mes), c.rechazo);
    }
}

// The callback tells whether the mask has ##aniolargo##. Values from 0 to 99 are accepted without
// calling it; anything else asks, 99.4 and -0.4 included. With ##aniolargo## such a year is
// AnioNoCorto. Without it, only a year that converts below zero is refused: -0.6 becomes -1 and is
// refused, while -0.4 becomes 0 and passes.
TEST(Rules, TheMaskIsAskedAboutTheYearOnlyOutsideItsLastTwoDigits) {
    struct Case {
        const char* anio;
        bool pideAnioCorto;
        std::optional<RechazoAnioMes> rechazo;
        bool asked;
    };
    const Case cases[] = {
        {"0", true, std::nullopt, false},
        {"99", true, std::nullopt, false},
        {"26", true, std::nullopt, false},
        {"100", true, RechazoAnioMes::AnioNoCorto, true},
        {"2026", true, RechazoAnioMes::AnioNoCorto, true},
        {"99.4", true, RechazoAnioMes::AnioNoCorto, true},
        {"-1", true, RechazoAnioMes::AnioNoCorto, true},
        {"-0.4", true, RechazoAnioMes::AnioNoCorto, true},
        {"2026", false, std::nullopt, true},
        {"-1", false, RechazoAnioMes::AnioNegativo, true},
        {"-0.6", false, RechazoAnioMes::AnioNegativo, true},
        {"-0.4", false, std::nullopt, true},  // converted, the year 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "year " << c.anio << " ##aniolargo## " << c.pideAnioCorto);
        bool asked = false;
        EXPECT_EQ(numbering::rechazoDelAnio(c.anio,
                                            [&] {
                                                asked = true;
                                                return c.pideAnioCorto;
                                            }),
                  c.rechazo);
        EXPECT_EQ(asked, c.asked);
    }
}

// Both texts must read as numbers from 0 to 32767, so month 0 is accepted while 32768 and -1 are
// not. An empty or partly numeric text such as "2-" forms nothing.
TEST(Rules, OnlyAYearAndMonthOfSixteenBitsNameACounterYear) {
    struct Case {
        const char* anio;
        const char* mes;
        bool forman;
    };
    const Case cases[] = {
        {"26", "3", true},      {"0", "0", true},    {"32767", "12", true},
        {"32768", "12", false}, {"26", "-1", false}, {"-1", "3", false},
        {"2", "", false},       {"", "3", false},    {"2-", "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "year \"" << c.anio << "\" month \"" << c.mes << "\"");
        EXPECT_EQ(numbering::formanAnioContador(c.anio, c.mes), c.forman);
    }
}

// The whole part is taken downwards, so 15.9 stores 15 and -0.5 gives -1. The range is checked
// before the sign: -2147483649 is out of range, while -2147483648 fits and is refused as negative.
// A refused value leaves numero empty.
TEST(Rules, ATypedCounterIsStoredAsItsWholePartWhenItFitsAndIsNotNegative) {
    using contador::RechazoValor;
    struct Case {
        const char* texto;
        std::optional<RechazoValor> rechazo;
        const char* numero;
    };
    const Case cases[] = {
        {"0", std::nullopt, "0"},
        {"15", std::nullopt, "15"},
        {"15.9", std::nullopt, "15"},
        {"2147483647", std::nullopt, "2147483647"},
        {"2147483647.5", std::nullopt, "2147483647"},
        {"2147483648", RechazoValor::FueraDeRango, ""},
        {"-2147483649", RechazoValor::FueraDeRango, ""},
        {"1e20", RechazoValor::FueraDeRango, ""},
        {"-1", RechazoValor::Negativo, ""},
        {"-0.5", RechazoValor::Negativo, ""},  // its whole part is -1
        {"-2147483648", RechazoValor::Negativo, ""},
        {"", RechazoValor::NoNumerico, ""},
        {"quince", RechazoValor::NoNumerico, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        const contador::ValorTecleado valor = contador::valorTecleado(c.texto);
        EXPECT_EQ(valor.rechazo, c.rechazo);
        EXPECT_EQ(valor.numero, QString::fromUtf8(c.numero));
    }
}

// An empty type text maps to kSinTipo, -1, and a number down to -32768 is read as it stands. Text
// that is no number throws kTypeMismatch.
TEST(Rules, NoTypeIsCountedUnderMinusOne) {
    EXPECT_EQ(listas::numeroDeTipo(QString()), listas::kSinTipo);
    EXPECT_EQ(listas::kSinTipo, -1);
    EXPECT_EQ(listas::numeroDeTipo("7"), 7);
    EXPECT_EQ(listas::numeroDeTipo("-32768"), -32768);
    try {
        listas::numeroDeTipo("IVA");
        ADD_FAILURE() << "a type number that is no number";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::runtime::kTypeMismatch);
    }
}

// The entry the window hides beside a client comes apart into what "Generar" stores.
TEST(Rules, AClientEntryComesApartIntoIdentifierAndTaxNumber) {
    struct Case {
        const char* generadorid;
        const char* cuit;
        const char* entrada;
        const char* cuitGuardado;
    };
    const Case cases[] = {
        {"12", "20-12345678-3", "12,20-12345678-3", "20-12345678-3"},
        {"12", "  20-1  ", "12,20-1", "20-1"},
        {"12", "20-12345678-3   sucursal", "12,20-12345678-3", "20-12345678-3"},
        {"12", "", "12,", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cuit);
        const QString generadorid = QString::fromUtf8(c.generadorid);
        const QString cuit = QString::fromUtf8(c.cuit);
        const QString entrada = listas::entradaCliente(generadorid, cuit);
        EXPECT_EQ(entrada, QString::fromUtf8(c.entrada));
        // The window's list gets the same entry, written in place.
        platform::TextList lista;
        listas::agregarEntradaCliente(lista, generadorid, cuit);
        EXPECT_EQ(lista.at(0), entrada);
        const QStringList partes = tolvena::partesCliente(entrada);
        EXPECT_EQ(tolvena::clienteId(partes), 12);
        EXPECT_EQ(tolvena::parte(partes, 1), QString::fromUtf8(c.cuitGuardado));
    }
    // A comma in the tax number cuts it there.
    EXPECT_EQ(tolvena::parte(tolvena::partesCliente(listas::entradaCliente(u"3", u"20,1")), 1),
              QStringLiteral("20"));
}

// clienteId fails on an empty entry with kSubscriptOutOfRange, on an identifier that is no number
// with kTypeMismatch, and on one too large with kOverflow.
TEST(Rules, AClientEntryWithoutAWholeIdentifierFails) {
    struct Case {
        const char* entrada;
        std::int32_t error;
    };
    const Case cases[] = {
        {"", platform::runtime::kSubscriptOutOfRange},
        {"x12,20-1", platform::runtime::kTypeMismatch},
        {"99999999999,20-1", platform::runtime::kOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrada);
        try {
            tolvena::clienteId(tolvena::partesCliente(c.entrada));
            ADD_FAILURE() << "no failure";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

// Only empty or all-blank text is replaced with kPorDefecto; any other text is stored as typed,
// surrounding blanks included.
TEST(Rules, ABlankMaskBoxStoresTheDefaultMask) {
    EXPECT_EQ(mascara::aGuardar(QString()), mascara::kPorDefecto);
    EXPECT_EQ(mascara::aGuardar("   "), mascara::kPorDefecto);
    EXPECT_EQ(mascara::kPorDefecto, QStringLiteral("##anio##/##numero##|00000|"));
    EXPECT_EQ(mascara::aGuardar(" ##numero##|0| "), QStringLiteral(" ##numero##|0| "));
    // The default is a mask "Generar" numbers with.
    EXPECT_FALSE(mascara::rechazo(mascara::kPorDefecto).has_value());
}

}  // namespace
