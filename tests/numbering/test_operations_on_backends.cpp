// The library's statements and the reservation on every engine: what they store is what the
// next operation reads.
#include "data/clManejo.h"
#include "numbering/Contador.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Tolvena.h"
#include "platform/ado/ErrorNumbers.h"
#include "support/BackendTest.h"
#include "support/ExpectError.h"

#include <limits>

namespace {

// Runs each test against a BackendTest database. SetUp returns early when the test is skipped, so
// no handler is built; otherwise it reads and writes through a data::clManejo on that database's
// connection string.
class OperationsOnBackends : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        handler = std::make_shared<data::clManejo>(db->connectionString());
    }

    std::shared_ptr<data::clManejo> handler;
    numbering::Manejo manejo = [this]() -> data::DbHandler& { return *handler; };
};
INSTANTIATE_ON_BACKENDS(OperationsOnBackends, kBackends);

// The first guardar inserts with quotes turned into blanks and the second updates, leaving a
// single row. An ##anio## mask leaves pideAnioCorto false.
TEST_P(OperationsOnBackends, AMaskIsInsertedThenUpdatedInItsOneRow) {
    EXPECT_FALSE(mascara::guardada(manejo).has_value());
    EXPECT_EQ(mascara::cuantas(manejo), 0);
    QString mask = QStringLiteral("'IVA'-##aniolargo##-##numero##|0000|");
    mascara::guardar(manejo, mask);
    EXPECT_EQ(mascara::guardada(manejo), QStringLiteral("IVA -##aniolargo##-##numero##|0000|"));
    QString other = QStringLiteral("##anio##/##numero##|00000|");
    mascara::guardar(manejo, other);
    EXPECT_EQ(mascara::buscar(manejo, nullptr), other);
    EXPECT_EQ(mascara::cuantas(manejo), 1);
    EXPECT_FALSE(mascara::pideAnioCorto(manejo));
}

// siguiente only reads, so after setting 41 both it and the reservation give 42. Setting 99
// afterwards updates the same row, and one counter row remains.
TEST_P(OperationsOnBackends, ACounterSetIsTheOneReadAndReserved) {
    int step = 0;
    EXPECT_EQ(contador::leer(manejo, 1, 2026, step), 0);
    contador::establecer(manejo, 1, 2026, QStringLiteral("41"));
    EXPECT_EQ(contador::leer(manejo, 1, 2026, step), 41);
    EXPECT_EQ(contador::leerParaEstablecer(manejo, 1, 2026), 41);
    EXPECT_EQ(contador::siguiente(manejo, 1, 2026, QStringLiteral("IVA"), step), 42);
    EXPECT_EQ(contador::reservar(manejo, QStringLiteral("1"), QStringLiteral("IVA"), 2026, step),
              42);
    contador::establecer(manejo, 1, 2026, QStringLiteral("99"));
    EXPECT_EQ(contador::leer(manejo, 1, 2026, step), 99);
    EXPECT_EQ(db->scalar("select count(*) from contador").toInt(), 1);
}

// Reservations with no type count under kSinTipo for year 0, giving 1 then 2, while type 1 for
// year 0 stays at 0.
TEST_P(OperationsOnBackends, NoTypeHasItsOwnCounter) {
    int step = 0;
    EXPECT_EQ(contador::reservar(manejo, QString(), QString(), 0, step), 1);
    EXPECT_EQ(contador::reservar(manejo, QString(), QString(), 0, step), 2);
    EXPECT_EQ(contador::leer(manejo, listas::kSinTipo, 0, step), 2);
    EXPECT_EQ(contador::leer(manejo, 1, 0, step), 0);
}

// Both reservar and siguiente refuse a counter at the 32-bit limit with kContadorAgotado, and the
// stored value stays unchanged.
TEST_P(OperationsOnBackends, ACounterAtItsLimitIsNamedAndStaysAsItIs) {
    const QString maximo = QString::number(std::numeric_limits<std::int32_t>::max());
    contador::establecer(manejo, 1, 2026, maximo);
    int step = 0;
    platform::Error e = expectError([&] {
        contador::reservar(manejo, QStringLiteral("1"), QStringLiteral("IVA"), 2026, step);
    });
    EXPECT_EQ(e.number(), contador::kContadorAgotado);
    e = expectError([&] { contador::siguiente(manejo, 1, 2026, QStringLiteral("IVA"), step); });
    EXPECT_EQ(e.number(), contador::kContadorAgotado);
    EXPECT_EQ(contador::leerParaEstablecer(manejo, 1, 2026),
              std::numeric_limits<std::int32_t>::max());
}

// Clients seeded as Zeta and Alfa come back Alfa first, each entry made of identifier and tax
// number. A folder number keeps its quotes in the table, and a second folder with the same number
// fails with kDuplicateKey at step 70.
TEST_P(OperationsOnBackends, TypesClientsAndFoldersAreWhatTheWindowLists) {
    seedWindowData(*db, QStringLiteral("##tipo##-##numero##|0000|"),
                   {QStringLiteral("Zeta"), QStringLiteral("Alfa")});
    const QList<listas::Tipo> tipos = listas::tipos(manejo);
    ASSERT_EQ(tipos.size(), 1);
    EXPECT_EQ(tipos[0].tiponro, QStringLiteral("1"));
    EXPECT_EQ(tipos[0].descripcion, QStringLiteral("IVA"));

    QStringList entradas;
    listas::leerClientes(manejo, [&](QStringView id, QStringView cuit, QStringView nombre) {
        entradas << nombre.toString() + u'=' + listas::entradaCliente(id, cuit);
    });
    EXPECT_EQ(entradas, QStringList({"Alfa=2,20-2", "Zeta=1,20-1"}));

    int step = 0;
    tolvena::crear(manejo, QStringLiteral("IVA-'0001'"), 2, QStringLiteral("20-2"), step);
    EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(), QStringLiteral("IVA-'0001'"));
    const platform::Error e = expectError([&] {
        tolvena::crear(manejo, QStringLiteral("IVA-'0001'"), 1, QStringLiteral("20-1"), step);
    });
    EXPECT_EQ(e.number(), platform::ado::kDuplicateKey);
    EXPECT_EQ(step, 70);
}

}  // namespace
