// Which parameter file is used, who may read one that holds a password, and who may write one.
#include "data/ParameterFile.h"
#include "platform/core/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Redirects the user and system-wide configuration folders into a temporary folder. On Windows
// only APPDATA is replaced. Elsewhere XDG_CONFIG_HOME becomes the user folder and XDG_CONFIG_DIRS
// lists etc-xdg ahead of an unused folder named other. DAM_PARAMETERS is cleared before and after
// each test, because it outranks both folders.
class ParameterLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        qunsetenv("DAM_PARAMETERS");
#ifdef Q_OS_WIN
        qputenv("APPDATA", QDir::toNativeSeparators(userFolder()).toUtf8());
#else
        qputenv("XDG_CONFIG_HOME", userFolder().toUtf8());
        qputenv("XDG_CONFIG_DIRS", (systemFolder() + ":" + dir.filePath("other")).toUtf8());
#endif
    }

    void TearDown() override {
#ifdef Q_OS_WIN
        qputenv("APPDATA", savedAppData);
#else
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
#endif
        qunsetenv("DAM_PARAMETERS");
    }

    QString userFolder() const {
        return dir.filePath("home-config");
    }
    QString systemFolder() const {
        return dir.filePath("etc-xdg");
    }

    // Any older file is removed first so that open creates a new one. The mode is set only after
    // closing, so each case ends up with exactly the permissions passed in. The file holds a
    // single INTERNOS section.
    static QString write(const QString& folder, const QByteArray& connectionString,
                         QFileDevice::Permissions permissions) {
        QDir().mkpath(folder + "/DataAccessManager");
        const QString path = folder + "/DataAccessManager/parameters.ini";
        QFile file(path);
        file.remove();
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[INTERNOS]\nConnectionString=" + connectionString + "\n");
        file.close();
        file.setPermissions(permissions);
        return path;
    }

    const QByteArray savedAppData = qgetenv("APPDATA");
    QTemporaryDir dir;
};

// Mode 0600: the owner may read and write, and no one else has any access.
constexpr auto kOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The lookup order is traced step by step. Nothing is found at first, then the system-wide file,
// then a user file that takes precedence over it, then DAM_PARAMETERS, which takes precedence over
// both.
TEST_F(ParameterLookup, FirstFoundOfEnvironmentUserAndSystemWide) {
#ifdef Q_OS_WIN
    // %PROGRAMDATA% is the whole machine's: the system-wide step is the candidate list's
    // (WindowsLooksInAppDataThenProgramData); no file is put there.
    EXPECT_FALSE(QFile::exists(data::parameterFileCandidates().back().path));
#else
    EXPECT_FALSE(data::locateParameterFile());

    const QString system = write(systemFolder(), "Provider=SQLite;Data Source=/s", kOwner);
    const auto systemWide = data::locateParameterFile();
    ASSERT_TRUE(systemWide);
    EXPECT_EQ(systemWide->path, system);
    EXPECT_EQ(systemWide->scope, data::ParameterScope::SystemWide);
#endif

    const QString user = write(userFolder(), "Provider=SQLite;Data Source=/u", kOwner);
    auto location = data::locateParameterFile();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->path, user);
    EXPECT_EQ(location->scope, data::ParameterScope::User);

    // The DAM_PARAMETERS path does not exist, yet it is returned as is and gets User scope.
    qputenv("DAM_PARAMETERS", "/elsewhere/parameters.ini");
    location = data::locateParameterFile();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->path, "/elsewhere/parameters.ini");
    EXPECT_EQ(location->scope, data::ParameterScope::User);
}

#ifdef Q_OS_WIN
TEST_F(ParameterLookup, WindowsLooksInAppDataThenProgramData) {
    const auto candidates = data::parameterFileCandidates();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].path, userFolder() + "/DataAccessManager/parameters.ini");
    EXPECT_EQ(candidates[0].scope, data::ParameterScope::User);
    EXPECT_EQ(QDir::toNativeSeparators(candidates[1].path),
              qEnvironmentVariable("ProgramData") + "\\DataAccessManager\\parameters.ini");
    EXPECT_EQ(candidates[1].scope, data::ParameterScope::SystemWide);
}
#endif

// The user file holding a password must be 0600; any group or other read bit is refused with chmod
// 600. The system-wide file may also let its group read (0640), but read access for others is
// refused with chmod 640. Without a password, 0644 is accepted. An ODBC PWD key counts as a
// password too.
TEST_F(ParameterLookup, PasswordMayBeReadByTheOfficeGroupOnlyInTheSystemWideFile) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "file modes are POSIX; on Windows the access control list decides "
                    "(FileReaders tests)";
#endif
    using P = QFileDevice;
    const struct {
        const char* name;
        bool systemWide;
        const char* connectionString;
        QFileDevice::Permissions permissions;
        const char* refusedWith;  // null: accepted
    } cases[] = {
        {"user 0600", false, "Provider=PostgreSQL;Password=s3cret", kOwner, nullptr},
        {"user 0640", false, "Provider=PostgreSQL;Password=s3cret", kOwner | P::ReadGroup,
         "chmod 600"},
        {"user 0604", false, "Provider=ODBC;PWD=s3cret", kOwner | P::ReadOther, "chmod 600"},
        {"system 0600", true, "Provider=PostgreSQL;Password=s3cret", kOwner, nullptr},
        {"system 0640", true, "Provider=PostgreSQL;Password=s3cret", kOwner | P::ReadGroup,
         nullptr},
        {"system 0644", true, "Provider=PostgreSQL;Password=s3cret",
         kOwner | P::ReadGroup | P::ReadOther, "chmod 640"},
        {"system 0644 without password", true, "Provider=PostgreSQL;Host=db",
         kOwner | P::ReadGroup | P::ReadOther, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user file would win over the system-wide one, so it is removed before every case.
        // write replaces the file in the folder it targets.
        QFile::remove(userFolder() + "/DataAccessManager/parameters.ini");
        write(c.systemWide ? systemFolder() : userFolder(), c.connectionString, c.permissions);
        const auto location = data::locateParameterFile();
        ASSERT_TRUE(location);
        try {
            const auto parameters = data::ParameterFile::read(location->path, location->scope);
            EXPECT_FALSE(c.refusedWith);
            EXPECT_EQ(parameters.connectionString("INTERNOS"), c.connectionString);
        } catch (const platform::Error& e) {
            ASSERT_TRUE(c.refusedWith) << e.what();
            EXPECT_TRUE(e.description().contains(c.refusedWith)) << e.what();
            // The message must name the file's path, never the password, and stay on one line.
            EXPECT_TRUE(e.description().contains(location->path));
            EXPECT_FALSE(e.description().contains("s3cret"));
            EXPECT_FALSE(e.description().contains('\n'));
        }
    }
}

// Write access for the group or others is refused in both scopes, with or without a password. A
// read-only 0400 file is accepted, and the refusal ends with chmod go-w and the path.
TEST_F(ParameterLookup, AFileAnyoneButItsOwnerCanWriteIsRefused) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "file modes are POSIX; on Windows the access control lists of the file and "
                    "its folder decide (FileReaders tests)";
#endif
    using P = QFileDevice;
    const struct {
        const char* name;
        bool systemWide;
        QFileDevice::Permissions permissions;
        bool refused;
    } cases[] = {
        {"system 0640", true, kOwner | P::ReadGroup, false},
        {"system 0644", true, kOwner | P::ReadGroup | P::ReadOther, false},
        {"system 0660", true, kOwner | P::ReadGroup | P::WriteGroup, true},
        {"system 0606", true, kOwner | P::ReadOther | P::WriteOther, true},
        {"user 0620", false, kOwner | P::WriteGroup, true},
        {"user 0400", false, P::ReadOwner, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(userFolder() + "/DataAccessManager/parameters.ini");
        // No password: the file chooses the database all the same.
        write(c.systemWide ? systemFolder() : userFolder(), "Provider=PostgreSQL;Host=db",
              c.permissions);
        const auto location = data::locateParameterFile();
        ASSERT_TRUE(location);
        try {
            data::ParameterFile::read(location->path, location->scope);
            EXPECT_FALSE(c.refused);
        } catch (const platform::Error& e) {
            ASSERT_TRUE(c.refused) << e.what();
            EXPECT_TRUE(e.description().endsWith("chmod go-w " + location->path)) << e.what();
            EXPECT_FALSE(e.description().contains('\n'));
        }
    }
}

}  // namespace
