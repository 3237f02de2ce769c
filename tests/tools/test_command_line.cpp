// tolvenas-db as a person runs it: arguments, the parameter file it finds, exit statuses.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

class CommandLine : public ::testing::Test {
  protected:
    Outcome run(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DAM_PARAMETERS");
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        environment.insert("XDG_CONFIG_DIRS", dir.filePath("xdg"));
        environment.insert("XDG_DATA_HOME", dir.filePath("data"));
        process.setProcessEnvironment(environment);
        process.start(TOLVENAS_DB, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    void writeSystemWide(const QByteArray& connectionString, QFileDevice::Permissions mode) {
        QDir().mkpath(dir.filePath("xdg/DataAccessManager"));
        QFile file(dir.filePath("xdg/DataAccessManager/parameters.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[INTERNOS]\nConnectionString=" + connectionString + "\n");
        file.close();
        file.setPermissions(mode);
    }

    QTemporaryDir dir;
};

TEST_F(CommandLine, UsageErrorsAreOneLineAndStatus64) {
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"bogus"}, QStringList{"check", "--anio", "26"},
          QStringList{"preview", "--anio"}, QStringList{"--version", "init"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 64);
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("--help"));
        EXPECT_TRUE(r.out.isEmpty());
    }
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("preview [--anio YY] [--mes MM]"));
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("tolvenas-db 1."));
}

TEST_F(CommandLine, UsesTheSystemWideFileAndRefusesItWhenEveryoneCanReadThePassword) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "%PROGRAMDATA% is the whole machine's and cannot be moved for one process; "
                    "the Windows places are checked by the ParameterLookup tests and "
                    "scripts/windows-smoke";
#endif
    const QByteArray sqlite =
        "Provider=SQLite;Data Source=" + dir.filePath("internos.db").toUtf8() +
        ";Attach DAVOVODEZOVIDA=" + dir.filePath("contable.db").toUtf8();
    writeSystemWide(sqlite, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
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
    EXPECT_FALSE((refused.out + refused.err).contains("s3cret"));
}

TEST_F(CommandLine, CheckOfADatabaseThatDoesNotAnswerIsStatus2WithoutThePassword) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "needs the system-wide parameter file (see above) and the PostgreSQL "
                    "driver, which the Windows build does not have";
#endif
    writeSystemWide("Provider=PostgreSQL;Host=/nonexistent;Port=1;User Id=x;Password=s3cret",
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const Outcome r = run({"check"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.contains("database: does not answer"));
    EXPECT_FALSE((r.out + r.err).contains("s3cret"));
}

}  // namespace
