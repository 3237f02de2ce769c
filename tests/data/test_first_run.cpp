// The first run on a workstation without a parameter file: the embedded database.
#include "data/Component.h"
#include "data/DAMMain.h"
#include "data/EmbeddedDatabase.h"
#include "platform/ado/Provider.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Standard paths in Qt's test mode under a home folder of the test's own; no parameter file
// anywhere.
class FirstRun : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", home.filePath("etc-xdg").toUtf8());
        qunsetenv("DAM_PARAMETERS");
        QStandardPaths::setTestModeEnabled(true);
        data::registerComponent();
#ifdef Q_OS_WIN
        // Windows keeps the test mode's folders in the real profile (...\qttest).
        QDir(dataFolder()).removeRecursively();
#endif
    }

    void TearDown() override {
#ifdef Q_OS_WIN
        QDir(dataFolder()).removeRecursively();
#endif
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", savedHome);
        qunsetenv("XDG_CONFIG_DIRS");
    }

    static QString dataFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tolvenas";
    }

    static qlonglong count(const QString& table) {
        auto rows = platform::ado::openSession(data::embeddedConnectionString())
                        ->query(QStringLiteral("select count(*) from ") + table);
        return rows->value(0).toLongLong();
    }

    const QByteArray savedHome = qgetenv("HOME");
    QTemporaryDir home;
};

TEST_F(FirstRun, CreatesTheEmbeddedDatabaseInTheUsersDataFolderAndKeepsItAfterwards) {
    const QString folder = dataFolder();
#ifdef Q_OS_WIN
    // The user's local application data: %LOCALAPPDATA%\tolvenas (in test mode ...\qttest).
    ASSERT_TRUE(QDir::toNativeSeparators(folder).startsWith(qEnvironmentVariable("LOCALAPPDATA")))
        << folder.toStdString();
#else
    ASSERT_TRUE(folder.startsWith(home.path()));
#endif

    data::DAMMain manager;
    manager.LoadParameters();
    EXPECT_NE(manager.getDataConnectionByEntity(QStringLiteral("INTERNOS")), nullptr);
    EXPECT_TRUE(QFile::exists(folder + "/internos.db"));
    EXPECT_TRUE(QFile::exists(folder + "/contable.db"));
    EXPECT_EQ(count(QStringLiteral("contadortipo")), 0);
    EXPECT_EQ(count(QStringLiteral("DAVOVODEZOVIDA..AGENTES")), 0);

    platform::ado::openSession(data::embeddedConnectionString())
        ->execute(
            QStringLiteral("insert into contadortipo (tiponro, descripcion) values (1, 'IVA')"));
    manager.LoadParameters();
    EXPECT_EQ(count(QStringLiteral("contadortipo")), 1);
}

}  // namespace
