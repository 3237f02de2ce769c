// The first run on a workstation without a parameter file: the embedded database.
#include "data/Component.h"
#include "data/DAMMain.h"
#include "data/EmbeddedDatabase.h"
#include "platform/ado/Provider.h"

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
    }

    void TearDown() override {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", savedHome);
        qunsetenv("XDG_CONFIG_DIRS");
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
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tolvenas";
    ASSERT_TRUE(folder.startsWith(home.path()));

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
