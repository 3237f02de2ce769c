// SQLite keeps procedures as SQL text; a process reads each text once per database file.
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

// Replaces the stored body of the counter procedure with a constant query, so every later
// reservation on that database file returns 41 instead of the next counter value.
const QString kAnswerFortyOne = QStringLiteral(
    "update procedimientos set cuerpo = 'SELECT 41 AS ultimonumero' "
    "where nombre = 'generarContadorInterno'");

// Two files are open at once, and the calls alternate between them. The counting file still
// advances from 1 to 2 around the fixed one's 41, so the text read for one file never answers for
// the other.
TEST(SqliteProcedures, EachDatabaseFileRunsItsOwnText) {
    const auto counting = TestDatabase::create(Backend::SQLite);
    const auto fixed = TestDatabase::create(Backend::SQLite);
    fixed->execute(kAnswerFortyOne);
    EXPECT_EQ(reserveCounter(counting->connectionString(), 1, 26), 1);
    EXPECT_EQ(reserveCounter(fixed->connectionString(), 1, 26), 41);
    EXPECT_EQ(reserveCounter(counting->connectionString(), 1, 26), 2);
    EXPECT_EQ(reserveCounter(fixed->connectionString(), 1, 26), 41);
}

// The broken body makes the first reservation throw. If the failing text were kept, the second
// call would throw again instead of returning the 41 from the replaced body.
TEST(SqliteProcedures, ATextThatFailsIsReadAgainOnTheNextCall) {
    const auto db = TestDatabase::create(Backend::SQLite);
    db->execute(
        QStringLiteral("update procedimientos set cuerpo = 'SELECT nothing FROM nowhere' "
                       "where nombre = 'generarContadorInterno'"));
    EXPECT_THROW(reserveCounter(db->connectionString(), 1, 26), std::exception);
    db->execute(kAnswerFortyOne);
    EXPECT_EQ(reserveCounter(db->connectionString(), 1, 26), 41);
}

// With every row deleted, the lookup fails. The row inserted afterwards must be found, so a
// procedure once found missing is not remembered as missing.
TEST(SqliteProcedures, AMissingProcedureIsLookedUpAgain) {
    const auto db = TestDatabase::create(Backend::SQLite);
    db->execute(QStringLiteral("delete from procedimientos"));
    EXPECT_THROW(reserveCounter(db->connectionString(), 1, 26), std::exception);
    db->execute(
        QStringLiteral("insert into procedimientos (nombre, cuerpo) values "
                       "('generarContadorInterno', 'SELECT 41 AS ultimonumero')"));
    EXPECT_EQ(reserveCounter(db->connectionString(), 1, 26), 41);
}

}  // namespace
