/*
 * Tests the data layer: the rewriting of three-part names; the clManejo handler on each backend,
 * covering rows, statements, error numbers, a second connection, the counter procedure and
 * concurrent writers; connection failures; the DAMMain manager; script splitting; and the
 * parameter file's permission, encoding and text rules. Backend tests take a fresh database from
 * BackendTest and build a clManejo on its connection string. Manager tests point DAM_PARAMETERS at
 * a file written for the test and unset it afterwards. Tests that use threads are skipped under
 * Wine.
 */
#include "data/Component.h"
#include "data/DAMMain.h"
#include "data/ParameterFile.h"
#include "data/Schema.h"
#include "data/ThreePartNames.h"
#include "data/clManejo.h"
#include "platform/ado/Command.h"
#include "platform/ado/QtSqlSession.h"
#include "support/BackendTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

using platform::ado::Recordset;

// Threads that each open their own SQLite connection at once, as these tests' workstations do,
// crashed Wine 8 now and then (a fault inside Qt Core in one of them, about one run in ten),
// whether started as std::thread or QThread; a crashed test process then hung. The program's
// own code starts no thread; workstations as processes are tested in the app tests.
constexpr const char* kThreadsUnderWine =
    "several threads opening SQLite connections at once crash Wine 8 now and then; to be run "
    "on Windows itself";

// Wine's ntdll exports wine_get_version and Windows' does not, so finding that export means the
// test runs under Wine; on other systems the answer is always false.
bool underWine() {
#ifdef Q_OS_WIN
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

// ".." becomes "." only outside quoted literals, and a doubled quote stays inside its literal; as
// the cases show, any ".." outside a literal is rewritten, so "1..5" becomes "1.5".
TEST(ThreePartNames, RewritesNamesOutsideLiteralsOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"select * from DAVOVODEZOVIDA..AGENTES", "select * from DAVOVODEZOVIDA.AGENTES"},
        {"FROM DAVOVODEZOVIDA..AGENTES WHERE x IN (SELECT a FROM "
         "DAVOVODEZOVIDA..ROLES_AUTORIZADOS)",
         "FROM DAVOVODEZOVIDA.AGENTES WHERE x IN (SELECT a FROM DAVOVODEZOVIDA.ROLES_AUTORIZADOS)"},
        {"select 'DAVOVODEZOVIDA..AGENTES'", "select 'DAVOVODEZOVIDA..AGENTES'"},
        {"select 'it''s a..b', c..d", "select 'it''s a..b', c.d"},
        {"select 1..5", "select 1.5"},
        {"select '..' || x", "select '..' || x"},
        {"values ('a'), (x..y)", "values ('a'), (x.y)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::rewriteThreePartNames(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
    }
}

class DatabaseHandler : public BackendTest {
  protected:
    // When the backend is absent, BackendTest skips the test and leaves db null, so no handler is
    // built.
    void SetUp() override {
        BackendTest::SetUp();
        if (db) {
            handler = std::make_unique<data::clManejo>(db->connectionString());
        }
    }

    // Sets the statement, then creates the recordset; the result is CrearRs's, true only when a
    // row came back.
    bool crearRs(const QString& sql, std::shared_ptr<Recordset>& rs) {
        handler->SQL(sql);
        return handler->CrearRs(rs);
    }

    std::unique_ptr<data::clManejo> handler;
};
INSTANTIATE_ON_BACKENDS(DatabaseHandler, kBackends);

TEST_P(DatabaseHandler, CrearRsIsTrueOnlyWithARowAndReadsFieldsInAnyCase) {
    // Type 3 has a null description, so the test can check how a null field reads.
    db->execute("insert into contadortipo (tiponro, descripcion) values (2, 'IVA'), (3, NULL)");
    std::shared_ptr<Recordset> rs;
    ASSERT_TRUE(crearRs("select tiponro, descripcion from contadortipo order by tiponro", rs));
    // Field names are found whatever their case.
    EXPECT_EQ(rs->Fields("TipoNro").Value().toInt(), 2);
    EXPECT_EQ(rs->Fields("DESCRIPCION").Value().toString(), "IVA");
    rs->MoveNext();
    EXPECT_FALSE(rs->Eof());
    EXPECT_TRUE(rs->Fields("descripcion").Value().isNull());
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());

    // An empty result gives false, and reading a field afterwards throws platform::Error.
    EXPECT_FALSE(crearRs("select tiponro from contadortipo where tiponro = 99", rs));
    EXPECT_THROW(rs->Fields("tiponro").Value(), platform::Error);
}

TEST_P(DatabaseHandler, ReachesTheAccountingDatabaseByItsThreePartName) {
    // The name holds "..", showing that a literal keeps it while the table name is rewritten.
    db->execute(
        "insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) "
        "values (1, '20-1', 'a..b')");
    std::shared_ptr<Recordset> rs;
    ASSERT_TRUE(crearRs("select NOMBRE from DAVOVODEZOVIDA..AGENTES where NOMBRE = 'a..b'", rs));
    EXPECT_EQ(rs->Fields("nombre").Value().toString(), "a..b");
}

TEST_P(DatabaseHandler, EjecutarWritesAndFailuresRaiseTheDatabaseText) {
    handler->SQL("insert into tolvenas (Numero, clienteId, clienteCUIT) values ('A-1',5,'20-1')");
    handler->Ejecutar();
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 1);
    // A duplicate Numero gives kDuplicateKey; a null Numero, a clienteId beyond the 32-bit range
    // and a missing table each give kDatabaseError.
    const struct {
        const char* statement;
        std::int32_t number;
    } failures[] = {
        {"insert into tolvenas (Numero, clienteId, clienteCUIT) values ('A-1',6,'20-2')",
         platform::ado::kDuplicateKey},
        {"insert into tolvenas (Numero, clienteId, clienteCUIT) values (NULL,6,'20-2')",
         platform::ado::kDatabaseError},
        {"insert into tolvenas (Numero, clienteId, clienteCUIT) values ('A-2',2147483648,'20-2')",
         platform::ado::kDatabaseError},
        {"insert into nowhere values (1)", platform::ado::kDatabaseError},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.statement);
        handler->SQL(failure.statement);
        try {
            handler->Ejecutar();
            // Reached only when Ejecutar did not throw.
            ADD_FAILURE() << "the statement was accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), failure.number) << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
    // None of the failing statements added a row.
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 1);
}

TEST_P(DatabaseHandler, WorkstationsStoringTheSameNumberAtOnceLeaveOneRow) {
    if (underWine()) {
        GTEST_SKIP() << kThreadsUnderWine;
    }
    constexpr int kWorkstations = 4;
    // Every entry starts at 1, not success's 0, so a thread that records nothing is never counted
    // as having succeeded.
    std::vector<std::int32_t> outcomes(kWorkstations, 1);
    std::vector<std::thread> workstations;
    const QString cs = db->connectionString();
    for (int i = 0; i < kWorkstations; ++i) {
        // Each thread builds its own clManejo, so it has its own connection, and inserts the same
        // Numero with a different clienteId.
        workstations.emplace_back([&cs, &outcomes, i] {
            try {
                data::clManejo own(cs);
                own.SQL(QString("insert into tolvenas (Numero, clienteId, clienteCUIT) values "
                                "('26/00001',%1,'20-1')")
                            .arg(i));
                own.Ejecutar();
                // Only thread i writes element i, so no two threads write the same element.
                outcomes[i] = 0;
            } catch (const platform::Error& e) {
                outcomes[i] = e.number();
            }
        });
    }
    for (std::thread& workstation : workstations) {
        workstation.join();
    }
    // Exactly one insert wins, and each of the other three gets kDuplicateKey.
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 0), 1);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), platform::ado::kDuplicateKey),
              kWorkstations - 1);
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 1);
}

TEST_P(DatabaseHandler, AssemblyConnectionOpensASeparateConnectionToTheSameDatabase) {
    auto connection = std::make_shared<platform::ado::Connection>();
    // A plain Connection built from the handler's connection string; the handler then reads the
    // row written through it, so both reach the same database.
    connection->setConnectionString(handler->GetAssemblyConnection()->ConnectionString());
    connection->Open();
    connection->session().execute("insert into tablasistema (propiedad, valor) values ('k', 'v')");
    std::shared_ptr<Recordset> rs;
    ASSERT_TRUE(crearRs("select valor from tablasistema where propiedad = 'k'", rs));
}

TEST_P(DatabaseHandler, CounterProcedureCountsPerTypeAndYear) {
    const QString cs = db->connectionString();
    // Numbers start at 1 for each type and year pair and rise by one per call: type 2, year 14
    // gives 1 and 2, then 3 after other pairs have taken their own 1.
    EXPECT_EQ(reserveCounter(cs, 2, 14), 1);
    EXPECT_EQ(reserveCounter(cs, 2, 14), 2);
    EXPECT_EQ(reserveCounter(cs, 2, 15), 1);
    EXPECT_EQ(reserveCounter(cs, 3, 14), 1);
    EXPECT_EQ(reserveCounter(cs, 2, 14), 3);
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = 2 and anio = 14").toInt(), 3);
}

TEST_P(DatabaseHandler, ConcurrentReservationsNeverShareAValue) {
    if (underWine()) {
        GTEST_SKIP() << kThreadsUnderWine;
    }
    // Each reservation opens a connection: about half a second of the T-SQL test server's time.
    const int perThread = GetParam() == Backend::SQLServer ? 30 : 150;
    std::vector<int> first;
    std::vector<int> second;
    const QString cs = db->connectionString();
    // Each thread reserves perThread values for type 7, year 26, into its own vector; the vectors
    // are read only after both joins.
    auto work = [&cs, perThread](std::vector<int>& got) {
        for (int i = 0; i < perThread; ++i) {
            got.push_back(reserveCounter(cs, 7, 26));
        }
    };
    std::thread a(work, std::ref(first));
    std::thread b(work, std::ref(second));
    a.join();
    b.join();
    std::set<int> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    // No value is repeated: 2 × perThread distinct values, 300 when perThread is 150.
    EXPECT_EQ(all.size(), 2u * static_cast<unsigned>(perThread));
    // With distinct values starting from 1, a largest value of 2 × perThread means every number up
    // to it was handed out, with no gap.
    EXPECT_EQ(*all.rbegin(), 2 * perThread);
}

// A missing database file and an unknown provider are each refused with a Spanish message, and
// what() never contains the password from the connection string.
TEST(SqliteConnection, FailuresAreClearAndNeverShowThePassword) {
    data::registerComponent();
    const struct {
        const char* connectionString;
        const char* mentions;
    } cases[] = {
        {"Provider=SQLite;Data Source=/nonexistent/x.db;Password=s3cret",
         "No existe la base de datos"},
        {"Provider=Nada;Password=s3cret", "No se encuentra el proveedor"},
    };
    for (const auto& c : cases) {
        try {
            // The constructor opens the connection, so an unusable connection string throws here.
            data::clManejo handler{QString::fromUtf8(c.connectionString)};
            ADD_FAILURE() << "opened " << c.connectionString;
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.mentions))) << e.what();
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains("s3cret"));
        }
    }
}

class Manager : public ::testing::Test {
  protected:
    // Unset so a later test does not read this test's parameter file.
    void TearDown() override { qunsetenv("DAM_PARAMETERS"); }
};

TEST_F(Manager, HandsOutTheHandlerOfTheConfiguredEntity) {
    QTemporaryDir dir;
    auto db = TestDatabase::create(Backend::SQLite);
    QFile file(dir.filePath("parameters.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Another section and a comment line come first; sections are matched without regard to case,
    // since INTERNOS finds [Internos].
    file.write(
        ("; the office's databases\n[OTRA]\nConnectionString=Provider=SQLite;Data Source=/x\n"
         "[Internos]\nConnectionString=" +
         db->connectionString() + "\n")
            .toUtf8());
    file.close();
    qputenv("DAM_PARAMETERS", dir.filePath("parameters.ini").toUtf8());

    data::DAMMain manager;
    manager.LoadParameters();
    auto handler =
        std::dynamic_pointer_cast<data::DbHandler>(manager.getDataConnectionByEntity("INTERNOS"));
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetAssemblyConnection()->ConnectionString(), db->connectionString());
    // An entity absent from the file raises platform::Error.
    EXPECT_THROW(manager.getDataConnectionByEntity("CONTABLE"), platform::Error);
}

TEST_F(Manager, UnreadableParameterFileIsAClearError) {
    qputenv("DAM_PARAMETERS", "/nonexistent/parameters.ini");
    data::DAMMain manager;
    try {
        manager.LoadParameters();
        ADD_FAILURE() << "loaded";
    } catch (const platform::Error& e) {
        // The message names the file that could not be read.
        EXPECT_TRUE(e.description().contains("parameters.ini"));
    }
}

}  // namespace

namespace {

// scriptStatements drops comment lines, splits on semicolons, keeps line breaks inside a statement
// and takes a final statement without a semicolon; sqlServerBatches splits on GO lines in either
// case and keeps the semicolons within a batch.
TEST(Scripts, SplitIntoStatementsAndBatches) {
    EXPECT_EQ(data::scriptStatements(
                  "-- note\ncreate table a (x int);\n\ninsert into a values\n  (1);\nselect 1"),
              QStringList({"create table a (x int)", "insert into a values\n  (1)", "select 1"}));
    EXPECT_EQ(
        data::sqlServerBatches(
            "create table a (x int);\nGO\ncreate procedure p as\nbegin\n  select 1;\nend\ngo\n"),
        QStringList({"create table a (x int);", "create procedure p as\nbegin\n  select 1;\nend"}));
}

}  // namespace

namespace {

// A connection string with a password is refused when group or others can read the file, with a
// message pointing to chmod 600 and leaving out the password; owner-only modes, or no password,
// let the file be read.
TEST(ParameterFileSecrets, PasswordReadableByOthersIsRefused) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "file modes are POSIX; on Windows the access control list decides "
                    "(FileReaders tests)";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("parameters.ini");
    const struct {
        const char* connectionString;
        QFileDevice::Permissions permissions;
        bool refused;
    } cases[] = {
        {"Provider=PostgreSQL;Host=db;Password=s3cret",
         QFileDevice::ReadOwner | QFileDevice::WriteOwner, false},
        {"Provider=PostgreSQL;Host=db;Password=s3cret",
         QFileDevice::ReadOwner | QFileDevice::ReadGroup, true},
        {"Provider=ODBC;Driver={FreeTDS};PWD=s3cret",
         QFileDevice::ReadOwner | QFileDevice::ReadOther, true},
        {"Provider=PostgreSQL;Host=db", QFileDevice::ReadOwner | QFileDevice::ReadOther, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connectionString);
        QFile file(path);
        // Removed first so each case starts from a new file instead of keeping the previous case's
        // mode.
        file.remove();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[INTERNOS]\nConnectionString=") + c.connectionString + "\n");
        file.close();
        // Set after writing, so the file can be written before a mode without write permission
        // applies.
        file.setPermissions(c.permissions);
        try {
            const auto parameters = data::ParameterFile::read(path);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(parameters.connectionString("INTERNOS"),
                      QString::fromUtf8(c.connectionString));
        } catch (const platform::Error& e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_TRUE(e.description().contains("chmod 600"));
            EXPECT_FALSE(e.description().contains("s3cret"));
        }
    }
}

}  // namespace

namespace {

TEST(ParameterFileEncoding, ReadsUtf16WithItsMarkAndRefusesWhatIsNotUtf8) {
    const QString text = QStringLiteral(
        "[INTERNOS]\r\nConnectionString=Provider=SQLite;Data Source=/srv/año/internos.db\r\n");
    const QString connectionString =
        QStringLiteral("Provider=SQLite;Data Source=/srv/año/internos.db");
    const auto encoded = [&text](QStringConverter::Encoding encoding) {
        // WriteBom puts the byte order mark at the start of the encoded bytes.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    // In the case without a mark, mid(2) removes the two-byte UTF-16 mark.
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"UTF-8", text.toUtf8(), true},
        {"UTF-8 with its mark", encoded(QStringConverter::Utf8), true},
        {"UTF-16 little-endian with its mark", encoded(QStringConverter::Utf16LE), true},
        {"UTF-16 big-endian with its mark", encoded(QStringConverter::Utf16BE), true},
        {"UTF-16 without a mark", encoded(QStringConverter::Utf16LE).mid(2), false},
        {"Latin-1", text.toLatin1(), false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("parameters.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        // Truncate so a shorter encoding does not keep the tail of the previous case's bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        try {
            const auto parameters = data::ParameterFile::read(path);
            EXPECT_TRUE(c.read);
            EXPECT_EQ(parameters.connectionString("INTERNOS"), connectionString);
        } catch (const platform::Error& e) {
            EXPECT_FALSE(c.read) << e.what();
            EXPECT_TRUE(e.description().contains("UTF-8")) << e.what();
            EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(path))) << e.what();
        }
    }
}

}  // namespace

namespace {

// A section's line may end in a comment; of two ConnectionString lines the last is used and
// both are counted (check names them).
TEST(ParameterFileText, CommentsAfterASectionAndRepeatedConnectionStrings) {
    // "[INTERNOS] ; ..." and "[OTRA]# ..." open sections; "[ROTA] x" does not, so its line counts
    // under OTRA; "[internos]" reopens INTERNOS, and its later line is the one used.
    const auto parameters = data::ParameterFile::parse(
        "[INTERNOS] ; puesto 3\nConnectionString=Provider=SQLite;Data Source=/a\n"
        "[OTRA]# otra\nConnectionString=Provider=SQLite;Data Source=/b\n"
        "[ROTA] x\nConnectionString=Provider=SQLite;Data Source=/d\n"
        "[internos]\nConnectionString=Provider=SQLite;Data Source=/c\n");
    EXPECT_EQ(parameters.connectionString("INTERNOS"), "Provider=SQLite;Data Source=/c");
    EXPECT_EQ(parameters.connectionStringLines("INTERNOS"), 2);
    // A section line with more than a comment after it opens no section: /d stays in [OTRA].
    EXPECT_EQ(parameters.connectionString("OTRA"), "Provider=SQLite;Data Source=/d");
    // ROTA and the empty name have no section, so each gives an empty string.
    EXPECT_EQ(parameters.connectionString("ROTA"), QString());
    EXPECT_EQ(parameters.connectionString(""), QString());
}

// What keeps a file from being read is said in the office's words, never the system's
// English, and a file far larger than any parameter file is refused unread.
TEST(ParameterFileText, WhyAFileCannotBeReadIsToldInSpanish) {
    QTemporaryDir dir;
    QFile big(dir.filePath("grande.ini"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[INTERNOS]\nConnectionString=Provider=SQLite;Data Source=/a\n");
    // kLargestFile bytes of ';' after the real content take the file past the limit, which the
    // message gives as 1024 KB, while the file stays valid text.
    big.write(QByteArray(data::ParameterFile::kLargestFile, ';'));
    big.close();
    const struct {
        const char* name;
        QString path;
        QString says;
    } cases[] = {
        {"missing", dir.filePath("nada.ini"), "no existe."},
        {"a folder", dir.path(), "es una carpeta, no un archivo."},
        {"far too large", big.fileName(), "es demasiado grande (más de 1024 KB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            data::ParameterFile::read(c.path);
            ADD_FAILURE() << "read";
        } catch (const platform::Error& e) {
            // Each message names the path in the system's native form.
            EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(c.path)));
            EXPECT_TRUE(e.description().contains(c.says)) << e.what();
            // None of these fragments of the system's English error text may appear.
            for (const char* english : {"directory", "No such", "file or"}) {
                EXPECT_FALSE(e.description().contains(english)) << e.what();
            }
        }
    }
}

}  // namespace
