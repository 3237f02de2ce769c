// Every statement numbering/ names, character for character as the office's databases have
// always received it.
#include "numbering/ExpectedStatements.h"
#include "numbering/Statements.h"

#include <gtest/gtest.h>

namespace {

using namespace numbering::sentencias;

// Each check compares a text from ExpectedStatements.h with what Statements.h gives. Templates on
// the expected side are filled with the same arguments first, so any difference in spacing, case
// or placeholders fails.
TEST(Statements, AreSentCharacterForCharacter) {
    EXPECT_EQ(kMascara, statements::kMascara);
    EXPECT_EQ(kMascaras, statements::kMascaras);
    EXPECT_EQ(kMascaraUpdate.arg("##numero##|0|"), statements::mascaraUpdate("##numero##|0|"));
    EXPECT_EQ(kMascaraInsert.arg("##numero##|0|"), statements::mascaraInsert("##numero##|0|"));
    EXPECT_EQ(kTipos, statements::kTipos);
    EXPECT_EQ(kClientes, statements::kClientes);
    EXPECT_EQ(kContadorVentana.arg(-1).arg(2026), statements::contadorVentana(-1, 2026));
    EXPECT_EQ(kContador.arg(3).arg(20263), statements::contadorDialogo(3, 20263));
    // The expected template gets the numbers as strings while contadorUpdate and contadorInsert
    // take them as ints, so both must render the same digits.
    EXPECT_EQ(kContadorUpdate.arg("15", "3", "2026"), statements::contadorUpdate("15", 3, 2026));
    EXPECT_EQ(kContadorInsert.arg("15", "3", "2026"), statements::contadorInsert("15", 3, 2026));
    EXPECT_EQ(kInsertTolvena, statements::kTolvenaInsert);
    EXPECT_EQ(kReservarContador, statements::kReservarContador);
}

}  // namespace
