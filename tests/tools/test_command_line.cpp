// tolvenas-db as a person runs it: arguments, the parameter file it finds, exit statuses.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// What one run of the tool gave: its exit code and its standard output and standard error, each
// decoded as UTF-8.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Each test gets fresh temporary folders. The tool's configuration, system configuration and data
// folders all point inside `dir`, so the only parameter file it can find is one the test wrote.
class CommandLine : public ::testing::Test {
  protected:
    // Runs the tool through bash as `shell` says ("$0" is the tool, "$@" the arguments); as
    // a user without privileges when `unprivileged` and the test runs as root.
    Outcome run(const QStringList& arguments, const QString& shell = "exec \"$0\" \"$@\"",
                bool unprivileged = false) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Dropping DAM_PARAMETERS and redirecting the XDG folders keeps the environment the tests
        // run in from choosing the tool's parameter file.
        environment.remove("DAM_PARAMETERS");
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        // writeSystemWide writes under this folder, at xdg/DataAccessManager/parameters.ini, so
        // that file acts as the system-wide one.
        environment.insert("XDG_CONFIG_DIRS", dir.filePath("xdg"));
        environment.insert("XDG_DATA_HOME", dir.filePath("data"));
        process.setProcessEnvironment(environment);
#ifdef Q_OS_WIN
        // No bash on Windows: the tool itself (tests that need a shell or another user skip).
        Q_UNUSED(shell);
        Q_UNUSED(unprivileged);
        QStringList command = QStringList{tool} + arguments;
#else
        // With `bash -c`, the word after the script becomes $0 and the rest become $1 and onward.
        // The default script execs the tool, so the exit status is the tool's own and not the
        // shell's.
        QStringList command = QStringList{"bash", "-c", shell, tool} + arguments;
        // Only root can switch users. When the test runs as root, setpriv runs the whole command
        // as uid and gid 65534 with no supplementary groups. Otherwise the command runs as the
        // current user.
        if (unprivileged && geteuid() == 0) {
            command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} +
                      command;
        }
#endif
        // takeFirst splits the list into the program and its arguments.
        process.start(command.takeFirst(), command);
        // After a 60-second timeout the expectation fails, but whatever exit code and output exist
        // are still returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Writes a one-line [INTERNOS] section, then applies `mode` once the file is closed, because
    // the tool decides whether to accept the file by its mode.
    void writeSystemWide(const QByteArray& connectionString, QFileDevice::Permissions mode) {
        QDir().mkpath(dir.filePath("xdg/DataAccessManager"));
        QFile file(dir.filePath("xdg/DataAccessManager/parameters.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[INTERNOS]\nConnectionString=" + connectionString + "\n");
        file.close();
        file.setPermissions(mode);
    }

    // Lets the user without privileges run the tool: from a copy in a folder everyone may
    // enter, since the build folder may be inside one only its owner enters (a clone in a
    // private home). The reason when that user still cannot reach the copy or the test's folder.
    std::optional<QString> runnableByOthers() {
#ifdef Q_OS_WIN
        return QStringLiteral("another user's file modes are POSIX");
#else
        // When the test is not root, run() never switches users, so there is nothing to prepare
        // and no reason to skip.
        if (geteuid() != 0) {
            return std::nullopt;  // no other user: run() runs the tool as this one
        }
        using P = QFileDevice;
        // Read and execute for owner, group and others, so uid 65534 can enter the folder and run
        // the copy.
        constexpr auto kEnter =
            P::ReadOwner | P::ReadGroup | P::ReadOther | P::ExeOwner | P::ExeGroup | P::ExeOther;
        const QString copy = toolDir.filePath("tolvenas-db");
        // QFile::copy fails when the target already exists, so the copy is made only once per
        // fixture.
        if (!QFile::exists(copy) && !QFile::copy(TOLVENAS_DB, copy)) {
            return QStringLiteral("cannot copy %1 to %2").arg(TOLVENAS_DB, copy);
        }
        QFile::setPermissions(toolDir.path(), kEnter);
        QFile::setPermissions(copy, kEnter);
        // From here on, run() starts the copy instead of the built tool.
        tool = copy;
        // Running `test -x` as the unprivileged user checks search permission on the folder and
        // execute permission on the copy. Both are needed before that user can run the tool
        // against the files in `dir`.
        for (const QString& path : {copy, dir.path()}) {
            QProcess probe;
            probe.start("setpriv",
                        {"--reuid=65534", "--regid=65534", "--clear-groups", "test", "-x", path});
            // A timeout or a nonzero exit is returned as the reason, and the caller skips the test
            // with it.
            if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
                return QStringLiteral(
                           "the user without privileges cannot reach %1 (a temporary "
                           "folder only its owner enters?)")
                    .arg(path);
            }
        }
        return std::nullopt;
#endif
    }

    // `dir` holds the configuration folders and the databases. `toolDir` holds the copy that
    // runnableByOthers makes.
    QTemporaryDir dir;
    QTemporaryDir toolDir;
    // Starts as the TOLVENAS_DB path; runnableByOthers may switch it to the copy.
    QString tool = TOLVENAS_DB;
};

// Each argument list is a usage error. The tool must exit with 64, the sysexits usage code, write
// exactly one line to standard error pointing at --help, and write nothing to standard output.
TEST_F(CommandLine, UsageErrorsAreOneLineAndStatus64) {
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"bogus"}, QStringList{"check", "--anio", "26"},
          QStringList{"preview", "--anio"}, QStringList{"--version", "init"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 64);
        // Exactly one newline means the error is a single line that ends with one.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("--help"));
        EXPECT_TRUE(r.out.isEmpty());
    }
    // --help and --version are not errors: each exits 0 and writes to standard output.
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("preview [--anio YY] [--mes MM]"));
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("tolvenas-db 1."));
}

// A file everyone may read (mode 644) is accepted while it holds no password. The same mode on a
// file with Password= is refused with status 2 and a chmod 640 hint.
TEST_F(CommandLine, UsesTheSystemWideFileAndRefusesItWhenEveryoneCanReadThePassword) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "%PROGRAMDATA% is the whole machine's and cannot be moved for one process; "
                    "the Windows places are checked by the ParameterLookup tests and "
                    "scripts/windows-smoke";
#endif
    // SQLite keeps the two databases in two files: the internal one as Data Source and the
    // DAVOVODEZOVIDA one attached beside it.
    const QByteArray sqlite =
        "Provider=SQLite;Data Source=" + dir.filePath("internos.db").toUtf8() +
        ";Attach DAVOVODEZOVIDA=" + dir.filePath("contable.db").toUtf8();
    writeSystemWide(sqlite, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // demo fills the database so that check has data to examine.
    EXPECT_EQ(run({"demo"}).status, 0);
    const Outcome check = run({"check"});
    EXPECT_EQ(check.status, 0) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(
        "parameter file: " + dir.filePath("xdg/DataAccessManager/parameters.ini") + "\n"));
    EXPECT_TRUE(check.out.contains("provider: SQLite\n"));

    writeSystemWide("Provider=PostgreSQL;Host=/nowhere;Password=s3cret",
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    const Outcome refused = run({"check"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains("chmod 640"));
    // The password must not appear on either stream, not even inside the refusal.
    EXPECT_FALSE((refused.out + refused.err).contains("s3cret"));
}

TEST_F(CommandLine, CheckOfADatabaseThatDoesNotAnswerIsStatus2WithoutThePassword) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "needs the system-wide parameter file (see above) and the PostgreSQL "
                    "driver, which the Windows build does not have";
#endif
    // Mode 640 keeps the password from others, so the file is accepted. The nonexistent host and
    // port 1 make the connection itself fail, and that failure gives status 2.
    writeSystemWide("Provider=PostgreSQL;Host=/nonexistent;Port=1;User Id=x;Password=s3cret",
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const Outcome r = run({"check"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.contains("database: does not answer"));
    EXPECT_FALSE((r.out + r.err).contains("s3cret"));
}

// A demo database in the folder "db", named by a system-wide file only its owner can write.
class WithDemoDatabase : public CommandLine {
  protected:
    // The file has mode 644 and no password, so the tool accepts it. ASSERT_EQ stops the test when
    // demo fails to load.
    void SetUp() override {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "its database is named by the system-wide parameter file, which cannot "
                        "be moved for one process on Windows; the full device and another "
                        "user's file modes are POSIX as well";
#endif
        // The databases get their own folder so its permissions can change without touching `dir`.
        QDir().mkpath(dir.filePath("db"));
        writeSystemWide("Provider=SQLite;Data Source=" + database().toUtf8() +
                            ";Attach DAVOVODEZOVIDA=" + dir.filePath("db/contable.db").toUtf8(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        ASSERT_EQ(run({"demo"}).status, 0);
    }

    QString database() const {
        return dir.filePath("db/internos.db");
    }
};

// Every write to /dev/full fails, so every command, --help and --version included, must report
// status 2 and the standard-output error. The final run to /dev/null exits 0, which shows the
// failure comes from the device.
TEST_F(WithDemoDatabase, EveryCommandFailsWhenItsOutputCannotBeWritten) {
    for (const QStringList& arguments :
         {QStringList{"check"}, QStringList{"preview"}, QStringList{"counters"},
          QStringList{"history"}, QStringList{"init"}, QStringList{"--help"},
          QStringList{"--version"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome r = run(arguments, "exec \"$0\" \"$@\" >/dev/full");
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.startsWith("tolvenas-db: cannot write to standard output: "))
            << r.err.toStdString();
    }
    EXPECT_EQ(run({"counters"}, "exec \"$0\" \"$@\" >/dev/null").status, 0);
}

// A reader that goes away (tolvenas-db history | head -1) is lost output too: status 2, not
// the end by SIGPIPE (141).
TEST_F(WithDemoDatabase, AReaderThatGoesAwayIsStatus2) {
    // The reader closes its input at once and sleeps, so the tool writes into a pipe with no
    // reader. pipefail makes the pipeline's status the tool's; without it the status would be the
    // subshell's 0.
    const Outcome r = run({"history"}, "set -o pipefail; \"$0\" \"$@\" | (exec 0<&-; sleep 1)");
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("tolvenas-db: cannot write to standard output: "))
        << r.err.toStdString();
    // glibc's strerror gives "Success" for errno 0; the message must carry a real error text
    // instead.
    EXPECT_FALSE(r.err.contains("Success")) << r.err.toStdString();
}

TEST_F(WithDemoDatabase, ADatabaseTheUserCannotWriteIsNamedAsSuch) {
    using P = QFileDevice;
    constexpr auto kEveryone =
        P::ReadOwner | P::ReadGroup | P::ReadOther | P::ExeOwner | P::ExeGroup | P::ExeOther;
    constexpr auto kReadOnly = P::ReadOwner | P::ReadGroup | P::ReadOther;
    constexpr auto kWritable = kReadOnly | P::WriteOwner | P::WriteGroup | P::WriteOther;
    // Another user must reach the files at all.
    QFile::setPermissions(dir.path(), kEveryone);
    if (const auto why = runnableByOthers()) {
        GTEST_SKIP() << why->toStdString();
    }
    // One case has a read-only file in a writable folder; the other has a writable file in a
    // read-only folder. The expected message names whichever of the two is read-only, after the
    // database path.
    const struct {
        const char* name;
        QFileDevice::Permissions file;
        QFileDevice::Permissions folder;
        QString readOnly;
    } cases[] = {
        {"read-only file", kReadOnly, kEveryone | kWritable, database()},
        {"read-only folder", kWritable, kEveryone, dir.filePath("db")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // contable.db is made writable again for each case, so internos.db or its folder is the
        // only read-only thing.
        QFile::setPermissions(dir.filePath("db/contable.db"), kWritable);
        QFile::setPermissions(database(), c.file);
        QFile::setPermissions(dir.filePath("db"), c.folder);
        // The final `true` runs these three commands as the unprivileged user, who cannot get
        // around the file modes as root could.
        const Outcome r = run({"check"}, "exec \"$0\" \"$@\"", true);
        // The commands that only read, read it all the same.
        const Outcome counters = run({"counters"}, "exec \"$0\" \"$@\"", true);
        const Outcome history = run({"history"}, "exec \"$0\" \"$@\"", true);
        // The folder is made writable again before checking, so the next case and QTemporaryDir's
        // cleanup can change and delete its files.
        QFile::setPermissions(dir.filePath("db"), kEveryone | kWritable);
        EXPECT_EQ(counters.status, 0) << counters.err.toStdString();
        EXPECT_TRUE(counters.out.contains("no counters stored yet")) << counters.out.toStdString();
        EXPECT_EQ(history.status, 0) << history.err.toStdString();
        EXPECT_TRUE(history.out.contains("nothing recorded")) << history.out.toStdString();
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.contains("No se puede escribir en la base de datos \"" + database() +
                                   "\": \"" + c.readOnly + "\" es de solo lectura"))
            << r.out.toStdString();
        // A read-only database must not be reported as a missing one.
        EXPECT_FALSE(r.out.contains("missing")) << r.out.toStdString();
    }
}

}  // namespace
