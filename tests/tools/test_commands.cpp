// The commands of tolvenas-db on every backend: output and exit status.
#include "data/Component.h"
#include "data/Schema.h"
#include "platform/ado/Provider.h"
#include "support/BackendTest.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using platform::ado::ConnectionString;
using tools::Arguments;

// Status a command returned, and the text it wrote to its stream.
struct Outcome {
    int status = -1;
    QString output;
};

// Runs every test on each backend in kBackends. `db` is the backend's test database, which
// BackendTest provides.
class Commands : public BackendTest {
  protected:
    // The database the commands are given: db's connection string, an empty QString, and the
    // Provider value taken from that string.
    tools::ConfiguredDatabase database() const {
        return {db->connectionString(), QString(),
                ConnectionString(db->connectionString()).value("Provider")};
    }

    // Calls a command that takes no arguments, giving it a QTextStream that writes into the
    // outcome's text. The status is whatever the command returns.
    template <typename Command>
    Outcome run(Command command) const {
        Outcome outcome;
        QTextStream out(&outcome.output);
        outcome.status = command(database(), out);
        return outcome;
    }

    // For commands that take arguments: the list is parsed first and then passed on. A UsageError
    // may come from parsing or from the command; the tests only see it thrown from run.
    Outcome run(int (*command)(const tools::ConfiguredDatabase&, const Arguments&, QTextStream&),
                const QStringList& arguments) const {
        const Arguments parsed = Arguments::parse(arguments);
        // Capturing `parsed` by reference is fine because run calls the lambda before returning.
        return run([&](const tools::ConfiguredDatabase& d, QTextStream& out) {
            return command(d, parsed, out);
        });
    }

    // The table name is pasted into the SQL, which allows the DAVOVODEZOVIDA..TABLE names used by
    // counts().
    int count(const QString& table) const {
        return db->scalar("select count(*) from " + table).toInt();
    }

    // Row counts of every table demo and init touch.
    std::vector<int> counts() const {
        std::vector<int> all;
        for (const char* table :
             {"contadortipo", "contador", "tablasistema", "tolvenas", "CLIENTES", "historial",
              "DAVOVODEZOVIDA..AGENTES", "DAVOVODEZOVIDA..ROLES_AUTORIZADOS"}) {
            all.push_back(count(table));
        }
        return all;
    }

    // An ASSERT inside a helper returns only from the helper, so a test that calls demo() keeps
    // running even when demo fails.
    void demo() const { ASSERT_EQ(run(tools::runDemo).status, tools::kAllWell); }

    // Two-digit current year, the one preview uses when --anio is not given.
    static QString twoDigitYear() { return QDate::currentDate().toString("yy"); }
};
// Instantiates each TEST_P of Commands once for every backend in kBackends.
INSTANTIATE_ON_BACKENDS(Commands, kBackends);

// init succeeds on a database that already has its schema. demo loads 6 types and one mask. A
// second demo is refused with kFoundProblems, and a later init leaves every row count as it was.
TEST_P(Commands, InitAndDemoTwiceChangeNothingTheSecondTime) {
    EXPECT_EQ(run(tools::runInit).status, tools::kAllWell);
    EXPECT_EQ(run(tools::runInit).status, tools::kAllWell);
    const Outcome first = run(tools::runDemo);
    EXPECT_EQ(first.status, tools::kAllWell);
    EXPECT_TRUE(first.output.contains("demo data loaded"));
    const auto loaded = counts();
    EXPECT_EQ(loaded[0], 6);
    EXPECT_EQ(loaded[2], 1);

    const Outcome second = run(tools::runDemo);
    EXPECT_EQ(second.status, tools::kFoundProblems);
    EXPECT_TRUE(second.output.contains("already has data"));
    EXPECT_EQ(run(tools::runInit).status, tools::kAllWell);
    EXPECT_EQ(counts(), loaded);
}

// What a second init could change without changing a row: the schema objects, their
// identities and the versions of their catalog rows, the procedure's body on SQLite.
QString schemaFingerprint(const TestDatabase& db, Backend backend) {
    // SQL Server gives each object an object_id and a modify_date. Dropping and recreating an
    // object, or altering it, changes one of them, and with them the joined string.
    if (backend == Backend::SQLServer) {
        // Every object of the folder database with its identity and last change, and the
        // folder table's columns.
        return db.scalar(
                     "select string_agg(name + ':' + cast(object_id as varchar(20)) + ':' + "
                     "convert(varchar(30), modify_date, 126), ',') within group (order by "
                     "name) from sys.objects where is_ms_shipped = 0")
                   .toString() +
               db.scalar(
                     "select string_agg(name + ':' + cast(column_id as varchar(20)), ',') "
                     "within group (order by name) from sys.columns "
                     "where object_id = object_id('tolvenas')")
                   .toString();
    }
    // sqlite_master holds each object's definition text. The procedimientos rows give the
    // procedure's body, and schema_version rises with any schema change, even one that rewrites
    // the same text.
    if (backend == Backend::SQLite) {
        return db.scalar(
                     "select group_concat(type || name || coalesce(sql, ''), '|') from "
                     "(select * from sqlite_master order by name)")
                   .toString() +
               db.scalar("select group_concat(rowid || cuerpo) from procedimientos").toString() +
               db.scalar("pragma schema_version").toString();
    }
    // In PostgreSQL a catalog row's xmin changes whenever the row is rewritten, and an oid changes
    // when an object is dropped and recreated. Any change to a relation, a tolvenas column, a
    // function or a trigger therefore changes the string.
    return db.scalar(
                 "select string_agg(c.relname || ':' || c.xmin::text, ',' order by c.relname) "
                 "from pg_class c where c.relnamespace = current_schema()::regnamespace")
               .toString() +
           db.scalar(
                 "select string_agg(a.attname || ':' || a.xmin::text, ',' order by a.attname) "
                 "from pg_attribute a where a.attrelid = 'tolvenas'::regclass")
               .toString() +
           db.scalar(
                 "select string_agg(p.proname || ':' || p.oid || ':' || p.xmin::text, ',' "
                 "order by p.proname) from pg_proc p "
                 "where p.pronamespace = current_schema()::regnamespace")
               .toString() +
           db.scalar(
                 "select string_agg(t.tgname || ':' || t.oid || ':' || t.xmin::text, ',' "
                 "order by t.tgname) from pg_trigger t where not t.tgisinternal")
               .toString();
}

// demo plus one reservation leave counter and history rows for init to keep. After init, a second
// reservation must appear as 1 -> 2, which shows the triggers still fire.
TEST_P(Commands, ASecondInitLeavesACurrentDatabaseAsItWas) {
    demo();
    reserveCounter(db->connectionString(), 1, 2026);
    const QString before = schemaFingerprint(*db, GetParam());
    const auto rows = counts();
    EXPECT_EQ(run(tools::runInit).status, tools::kAllWell);
    EXPECT_EQ(schemaFingerprint(*db, GetParam()), before);
    EXPECT_EQ(counts(), rows);
    // The objects still work after it.
    reserveCounter(db->connectionString(), 1, 2026);
    EXPECT_TRUE(run(tools::runHistory, {"history"}).output.contains("2026: 1 -> 2"));
}

// Takes the history triggers and table away, then adds a folder and a counter with no history.
// init must bring the history back empty and keep the folder row; only the reservation made after
// init is recorded.
TEST_P(Commands, InitGivesADatabaseWithoutHistoryItsHistoryAndKeepsItsRows) {
    const bool sqlite = GetParam() == Backend::SQLite;
    const bool postgres = GetParam() == Backend::PostgreSQL;
    // PostgreSQL names a trigger together with its table. SQLite and SQL Server take the trigger
    // name alone, and SQLite has one more trigger to drop.
    db->execute(postgres ? "DROP TRIGGER historial_tolvena ON tolvenas"
                         : "DROP TRIGGER historial_tolvena");
    db->execute(postgres ? "DROP TRIGGER historial_contador ON contador"
                         : "DROP TRIGGER historial_contador");
    if (sqlite) {
        db->execute("DROP TRIGGER historial_contador_nuevo");
    }
    db->execute("DROP TABLE historial");
    db->execute("insert into tolvenas (Numero, clienteId, clienteCUIT) values ('A-1', 1, 'x')");
    reserveCounter(db->connectionString(), 1, 2026);

    EXPECT_EQ(run(tools::runInit).status, tools::kAllWell);
    EXPECT_EQ(count("tolvenas"), 1);
    EXPECT_EQ(count("historial"), 0);
    reserveCounter(db->connectionString(), 1, 2026);
    EXPECT_TRUE(run(tools::runHistory, {"history"}).output.contains("2026: 1 -> 2"));
}

// An accounting database that already holds an agent makes demo refuse with kFoundProblems and
// write nothing.
TEST_P(Commands, DemoIntoAnAccountingDatabaseWithAgentsChangesNothing) {
    db->execute(
        "insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) "
        "values (120, '20-1', 'Cliente real')");
    const auto before = counts();
    EXPECT_EQ(run(tools::runDemo).status, tools::kFoundProblems);
    EXPECT_EQ(counts(), before);
}

// SQLite cannot add a CHECK constraint with ALTER TABLE, so the table is recreated with only a
// CUIT column carrying the check.
TEST_P(Commands, DemoFailingHalfwayLeavesNoRowBehind) {
    // The last demo statement fails: every statement before it is undone.
    if (GetParam() == Backend::SQLite) {
        db->execute("DROP TABLE CLIENTES");
        db->execute("CREATE TABLE CLIENTES (CUIT TEXT CHECK (CUIT <> '27-80901020-8'))");
    } else {
        db->execute("ALTER TABLE CLIENTES ADD CHECK (CUIT <> '27-80901020-8')");
    }
    const auto before = counts();
    // The throw together with unchanged counts shows that demo runs all its statements as one
    // transaction.
    EXPECT_THROW(run(tools::runDemo), platform::Error);
    EXPECT_EQ(counts(), before);
}

// The demo data passes check. Then four problems are planted, one of each kind: a mask without
// ##tipo##, a type description with a line break, a document number with a comma, and one longer
// than 15 characters.
TEST_P(Commands, CheckPassesTheDemoAndFindsWhatWillHurt) {
    demo();
    const Outcome clean = run(tools::runCheck);
    EXPECT_EQ(clean.status, tools::kAllWell) << clean.output.toStdString();
    EXPECT_TRUE(clean.output.contains("parameter file: none, the embedded default"));
    EXPECT_FALSE(clean.output.contains("PROBLEM"));

    db->execute("update tablasistema set valor = '##aniolargo##-##numero##|0000|'");
    // The array is indexed by the Backend value, so its order must follow that enum: each entry is
    // the line-break expression in one engine's dialect.
    const char* lineBreak[] = {"'Linea' || char(10) || 'partida'",
                               "'Linea' || chr(10) || 'partida'", "'Linea' + char(10) + 'partida'"};
    db->execute(QString("insert into contadortipo (tiponro, descripcion) values (7, %1)")
                    .arg(lineBreak[static_cast<int>(GetParam())]));
    db->execute(
        "update DAVOVODEZOVIDA..AGENTES set Documento_Numero = '20-1,5' "
        "where generadorid = 101");
    db->execute(
        "update DAVOVODEZOVIDA..AGENTES set Documento_Numero = '20-12345678-3-0001' "
        "where generadorid = 102");
    const Outcome found = run(tools::runCheck);
    EXPECT_EQ(found.status, tools::kFoundProblems);
    // Only lines that begin with "PROBLEM: " are counted; the summary line "4 problems found" is
    // checked separately.
    const QStringList problems = found.output.split('\n').filter(QRegularExpression("^PROBLEM: "));
    EXPECT_EQ(problems.size(), 4) << found.output.toStdString();
    EXPECT_TRUE(found.output.contains("has no ##tipo## while 7 types exist"));
    EXPECT_TRUE(found.output.contains("description of type 7 holds a line break"));
    EXPECT_TRUE(found.output.contains("cuts it at the comma"));
    EXPECT_TRUE(found.output.contains("only its first 15 characters"));
    EXPECT_TRUE(found.output.contains("4 problems found"));
}

// A mask without ##numero## is one problem; a tablasistema with no row at all is another.
TEST_P(Commands, CheckFindsAMissingMaskAndAMaskWithoutNumber) {
    demo();
    db->execute("update tablasistema set valor = '##tipo##-##anio##'");
    EXPECT_TRUE(run(tools::runCheck).output.contains("has no number section"));
    db->execute("delete from tablasistema");
    const Outcome missing = run(tools::runCheck);
    EXPECT_EQ(missing.status, tools::kFoundProblems);
    EXPECT_TRUE(missing.output.contains("no number mask is stored"));
}

// A mask with a second number section numbers as it always has; check says what it gives.
TEST_P(Commands, CheckWarnsAboutASecondNumberSection) {
    demo();
    // The sample number appears padded by the first section's |000| in both places, and the second
    // section's |00| is left as literal text. That is why check reports it.
    db->execute("update tablasistema set valor = '##tipo##-##numero##|000|-##numero##|00|'");
    const Outcome check = run(tools::runCheck);
    EXPECT_EQ(check.status, tools::kFoundProblems);
    const QStringList problems = check.output.split('\n').filter(QRegularExpression("^PROBLEM: "));
    ASSERT_EQ(problems.size(), 1) << check.output.toStdString();
    EXPECT_TRUE(problems[0].contains("has more than one number section"))
        << check.output.toStdString();
    EXPECT_TRUE(problems[0].contains("-007-007|00|)")) << check.output.toStdString();

    // A second ##numero## with no width of its own raises no problem, and check exits kAllWell.
    db->execute("update tablasistema set valor = '##tipo##-##numero##|000|-##numero##'");
    EXPECT_EQ(run(tools::runCheck).status, tools::kAllWell);
}

// Of two ConnectionString lines for INTERNOS the last is used, and check says so.
TEST_P(Commands, CheckNamesARepeatedConnectionString) {
    demo();
    // Sets the line count directly, as if the parameter file had repeated the key, without writing
    // a file.
    tools::ConfiguredDatabase repeated = database();
    repeated.connectionStringLines = 2;
    QString output;
    QTextStream out(&output);
    EXPECT_EQ(tools::runCheck(repeated, out), tools::kFoundProblems);
    EXPECT_TRUE(
        output.contains("PROBLEM: the parameter file gives [INTERNOS] 2 ConnectionString "
                        "lines and only the last one is used"))
        << output.toStdString();
}

// Numbers "Generar" would refuse to store are found by check and told by preview in the
// words "Generar" uses.
TEST_P(Commands, CheckAndPreviewTellTheNumbersGenerarRefuses) {
    demo();
    // "Bienes Personales" has 17 characters, so 90 copies give 1530, and the four-digit number
    // makes 1534. That is over the 1000 the column holds.
    db->execute("update tablasistema set valor = '" + QString("##tipo##").repeated(90) +
                "##numero##|0000|'");
    const Outcome check = run(tools::runCheck);
    EXPECT_EQ(check.status, tools::kFoundProblems);
    // "Bienes Personales" 90 times and four digits.
    const QString tooLong =
        "El número de la tolvena del tipo \"Bienes Personales\" tendría 1534 "
        "caracteres y la base de datos guarda hasta 1000";
    EXPECT_TRUE(check.output.contains(tooLong)) << check.output.toStdString();
    const Outcome preview = run(tools::runPreview, {"preview"});
    EXPECT_TRUE(preview.output.contains(tooLong)) << preview.output.toStdString();
}

// Two reservations for 2027 put type 1's counter at 2, so preview shows 0003 for IVA. Ganancias
// has no counter yet and shows 0001. Preview must leave every row and the counter value unchanged.
TEST_P(Commands, PreviewComposesTheNextNumbersAndReservesNothing) {
    demo();
    reserveCounter(db->connectionString(), 1, 2027);
    reserveCounter(db->connectionString(), 1, 2027);
    const auto before = counts();
    // demo stores no counter, so after the two reservations contador has a single row.
    const int counterBefore = db->scalar("select numero from contador").toInt();

    const Outcome preview = run(tools::runPreview, {"preview", "--anio", "27", "--mes", "3"});
    EXPECT_EQ(preview.status, tools::kAllWell);
    EXPECT_TRUE(preview.output.contains("1 IVA: IVA-2027-0003")) << preview.output.toStdString();
    EXPECT_TRUE(preview.output.contains("2 Ganancias: Ganancias-2027-0001"));
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(db->scalar("select numero from contador").toInt(), counterBefore);

    const Outcome today = run(tools::runPreview, {"preview"});
    EXPECT_TRUE(today.output.contains("IVA-20" + twoDigitYear() + "-0001"));
    // A month of 13 and a four-digit year are both usage errors.
    EXPECT_THROW(run(tools::runPreview, {"preview", "--mes", "13"}), tools::UsageError);
    EXPECT_THROW(run(tools::runPreview, {"preview", "--anio", "2027"}), tools::UsageError);
}

// demo stores no counter. Then one counter is reserved and another inserted directly. The output
// is a header line followed by one row per counter, giving type, description, year and number.
TEST_P(Commands, CountersListEveryStoredCounterWithItsType) {
    demo();
    EXPECT_TRUE(run(tools::runCounters).output.contains("no counters stored yet"));
    reserveCounter(db->connectionString(), 2, 2026);
    db->execute("insert into contador (numero, tiponro, anio) values (41, 1, 2025)");
    const Outcome counters = run(tools::runCounters);
    EXPECT_EQ(counters.status, tools::kAllWell);
    // simplified() collapses the column padding, so the rows can be compared as single-spaced
    // text.
    const QStringList lines = counters.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << counters.output.toStdString();
    EXPECT_EQ(lines[1].simplified(), "1 IVA 2025 41");
    EXPECT_EQ(lines[2].simplified(), "2 Ganancias 2026 1");
}

// The first reservation creates the counter row and is shown as (new). A direct update appears as
// an ordinary change, and inserting a folder adds a fourth line.
TEST_P(Commands, HistoryRecordsFoldersAndCounterChangesOldestFirst) {
    demo();
    reserveCounter(db->connectionString(), 1, 2026);
    reserveCounter(db->connectionString(), 1, 2026);
    db->execute("update contador set numero = 10 where tiponro = 1 and anio = 2026");
    db->execute("insert into tolvenas (Numero, clienteId, clienteCUIT) values ('IVA-1', 1, 'x')");

    const Outcome history = run(tools::runHistory, {"history"});
    EXPECT_EQ(history.status, tools::kAllWell);
    const QStringList lines = history.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << history.output.toStdString();
    EXPECT_TRUE(lines[0].contains("counter of type 1, year 2026: (new) -> 1"));
    EXPECT_TRUE(lines[1].contains("counter of type 1, year 2026: 1 -> 2"));
    EXPECT_TRUE(lines[2].contains("counter of type 1, year 2026: 2 -> 10"));
    EXPECT_TRUE(lines[3].contains("folder IVA-1 created"));
    EXPECT_TRUE(lines[3].startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
    // The servers record who signed in; SQLite has no users.
    EXPECT_EQ(lines[3].contains(" by tolvenas"), GetParam() != Backend::SQLite);

    // A --desde in the future gives a message. One in the past lists all four events, and a date
    // not in yyyy-MM-dd form is a usage error.
    EXPECT_TRUE(run(tools::runHistory, {"history", "--desde", "2999-01-01"})
                    .output.contains("nothing recorded since 2999-01-01"));
    EXPECT_EQ(run(tools::runHistory, {"history", "--desde", "2000-01-01"})
                  .output.split('\n', Qt::SkipEmptyParts)
                  .size(),
              4);
    EXPECT_THROW(run(tools::runHistory, {"history", "--desde", "01/02/2026"}), tools::UsageError);
}

// --desde starts at local midnight of its day, whatever the engine keeps a moment as.
TEST_P(Commands, HistorySinceADayStartsAtItsLocalMidnight) {
    ASSERT_EQ(run(tools::runInit).status, tools::kAllWell);
    // startOfDay gives local midnight. The three moments sit one second before it, at it and an
    // hour after it, so only the last two may be listed.
    const QDateTime midnight = QDate(2026, 3, 1).startOfDay();
    for (const QDateTime& moment : {midnight.addSecs(-1), midnight, midnight.addSecs(3600)}) {
        // As each engine reads a moment's text: local time in SQLite and SQL Server, an instant
        // with its offset in PostgreSQL.
        const QString text =
            GetParam() == Backend::PostgreSQL
                ? moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate)
                : moment.toString(GetParam() == Backend::SQLite ? "yyyy-MM-dd HH:mm:ss"
                                                                : "yyyy-MM-ddTHH:mm:ss");
        db->execute(QStringLiteral("insert into historial (momento, evento, numero) values "
                                   "('%1', 'tolvena', '%2')")
                        .arg(text, moment.toString("HH:mm:ss")));
    }
    QStringList lines = run(tools::runHistory, {"history", "--desde", "2026-03-01"})
                            .output.split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines) {
        // Strips the " by user" suffix, which only the servers add.
        line = line.section(QStringLiteral("  by "), 0, 0);
    }
    EXPECT_EQ(lines, QStringList({"2026-03-01 00:00:00  folder 00:00:00 created",
                                  "2026-03-01 01:00:00  folder 01:00:00 created"}));
}

// A number reserved and never stored (a failed insert, a workstation that went away) is listed
// with when and by whom; numbers stored, and counters "set" changed, are not.
TEST_P(Commands, SkippedListsEachNumberReservedAndNeverStored) {
    // Type 1 is reserved three times, reaching 3, and type 2 once. Numbers 0001 and 0003 of type 1
    // and 0001 of type 2 are stored, so 0002 is skipped. Setting the counter to 10 and reserving
    // gives 11, never stored. The set change itself is not listed.
    demo();
    for (int i = 0; i < 3; ++i) {
        reserveCounter(db->connectionString(), 1, 2026);
    }
    reserveCounter(db->connectionString(), 2, 2026);
    db->execute(
        "insert into tolvenas (Numero, clienteId, clienteCUIT) values "
        "('IVA-2026-0001', 1, 'x')");
    db->execute(
        "insert into tolvenas (Numero, clienteId, clienteCUIT) values "
        "('IVA-2026-0003', 1, 'x')");
    db->execute(
        "insert into tolvenas (Numero, clienteId, clienteCUIT) values "
        "('Ganancias-2026-0001', 1, 'x')");
    db->execute("update contador set numero = 10 where tiponro = 1 and anio = 2026");
    reserveCounter(db->connectionString(), 1, 2026);

    const Outcome skipped = run(tools::runSkipped, {"skipped"});
    EXPECT_EQ(skipped.status, tools::kAllWell);
    const QStringList lines = skipped.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << skipped.output.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
    EXPECT_TRUE(lines[0].contains("type 1, year 2026, counter 2: IVA-2026-0002 never stored"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("type 1, year 2026, counter 11: IVA-2026-0011 never stored"))
        << lines[1].toStdString();
    EXPECT_EQ(lines[1].contains(" by tolvenas"), GetParam() != Backend::SQLite);
    EXPECT_EQ(lines[2], "2 numbers reserved and never stored");

    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // A range of today through today includes both skipped numbers and the summary line.
    EXPECT_EQ(run(tools::runSkipped, {"skipped", "--desde", today, "--hasta", today})
                  .output.split('\n', Qt::SkipEmptyParts)
                  .size(),
              3);
    EXPECT_EQ(run(tools::runSkipped, {"skipped", "--desde", "2999-01-01"}).output,
              "every number reserved since 2999-01-01 was stored\n");
    EXPECT_EQ(run(tools::runSkipped, {"skipped", "--hasta", "2000-01-31"}).output,
              "every number reserved until 2000-01-31 was stored\n");
    // A --desde later than --hasta is a usage error.
    EXPECT_THROW(
        run(tools::runSkipped, {"skipped", "--desde", "2026-03-02", "--hasta", "2026-03-01"}),
        tools::UsageError);
}

// A SQLite-only test. An accounting file that already exists, holding only AGENTES in DELETE
// journal mode, must come through two inits unchanged. A new accounting file gets its tables.
TEST(CommandsOnSqlite, InitLeavesAnExistingAccountingDatabaseAsItIs) {
    QTemporaryDir dir;
    const QString accounting = dir.filePath("contable.db");
    const QString connectionString = "Provider=SQLite;Data Source=" + dir.filePath("internos.db") +
                                     ";Attach DAVOVODEZOVIDA=" + accounting;
    data::registerComponent();
    {
        // Opening for writing creates the empty file before SQLite opens it.
        QFile file(accounting);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        auto session = platform::ado::openSession("Provider=SQLite;Data Source=" + accounting);
        // Sets a journal mode other than the one init might choose, so a change made by init would
        // show in tablesOf. The block closes the session before init runs.
        session->execute("PRAGMA journal_mode=DELETE");
        session->execute(
            "CREATE TABLE AGENTES (generadorid INTEGER, Documento_Numero TEXT, "
            "NOMBRE TEXT)");
    }
    // The accounting file's table names, followed by its journal mode as the last entry.
    const auto tablesOf = [&] {
        auto session = platform::ado::openSession("Provider=SQLite;Data Source=" + accounting);
        QStringList names;
        for (auto rows = session->query("select name from sqlite_master order by name");
             !rows->atEnd(); rows->next()) {
            names << rows->value(0).toString();
        }
        auto mode = session->query("PRAGMA journal_mode");
        names << mode->value(0).toString();
        return names;
    };
    const QStringList before = tablesOf();

    data::initializeDatabase(connectionString);
    data::initializeDatabase(connectionString);
    EXPECT_EQ(tablesOf(), before);
    // Confirms the journal mode read back before init really is "delete".
    EXPECT_TRUE(before.contains("delete"));

    // A new accounting file gets its tables.
    const QString fresh = dir.filePath("nuevo.db");
    // nuevo.db does not exist yet; init creates it and gives it the accounting tables.
    data::initializeDatabase("Provider=SQLite;Data Source=" + dir.filePath("internos.db") +
                             ";Attach DAVOVODEZOVIDA=" + fresh);
    auto session = platform::ado::openSession("Provider=SQLite;Data Source=" + fresh);
    EXPECT_FALSE(
        session->query("select name from sqlite_master where name = 'ROLES_AUTORIZADOS'")->atEnd());
}

}  // namespace
