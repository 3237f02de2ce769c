// A SQLite database on a network share is refused with a pointer to a database server; one on
// a local disk is not.
#include "data/Component.h"
#include "data/NetworkShare.h"
#include "platform/ado/Provider.h"
#include "platform/core/Error.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(NetworkShare, UncPathsAndNetworkFileSystemsAreShares) {
    const struct {
        const char* path;
        bool share;
    } paths[] = {
        {R"(\\servidor\tolvenas\internos.db)", true},
        {"//servidor/tolvenas/internos.db", true},
        {R"(\\?\UNC\servidor\tolvenas\internos.db)", true},
        {R"(\\?\C:\tolvenas\internos.db)", false},
        {R"(\\.\C:\tolvenas\internos.db)", false},
        {R"(C:\tolvenas\internos.db)", false},
        {"/srv/tolvenas/internos.db", false},
        {"///srv/tolvenas/internos.db", false},
    };
    for (const auto& p : paths) {
        EXPECT_EQ(data::isUncPath(QString::fromUtf8(p.path)), p.share) << p.path;
    }
    const struct {
        unsigned long type;
        bool network;
    } types[] = {
        {0x6969, true},      {0xFF534D42, true},  {0xFE534D42, true},  {0x517B, true},
        {0xEF53, false},     {0x58465342, false}, {0x01021994, false},  // ext4, XFS, tmpfs
        {0x65735546, false},                                            // FUSE: often local
    };
    // Only the first four type values count as network file systems. Everything else, FUSE
    // included, is treated as local.
    for (const auto& t : types) {
        EXPECT_EQ(data::isNetworkFileSystemType(t.type), t.network) << std::hex << t.type;
    }
}

TEST(NetworkShare, AShareIsRefusedWithWhatToUseInstead) {
    QTemporaryDir dir;
    // The folder nuevo was never created, yet onNetworkShare still gives false for a path inside
    // it.
    EXPECT_FALSE(data::onNetworkShare(dir.filePath("nuevo/internos.db")));
    const QString refusal = data::networkShareRefusal(QStringLiteral("/mnt/oficina/internos.db"));
    // The quoted path is written in the platform's separators, so on Windows the expected text
    // contains backslashes.
    EXPECT_TRUE(refusal.contains("\"" + QDir::toNativeSeparators("/mnt/oficina/internos.db") +
                                 "\" está en una carpeta de red"));
    EXPECT_TRUE(refusal.contains("servidor de base de datos (PostgreSQL o SQL Server)"));
#ifdef Q_OS_WIN
    // A share is refused before it is reached, for reading as for writing.
    data::registerComponent();
    const QString share = QStringLiteral(R"(\\servidor\tolvenas\internos.db)");
    // Both access modes must throw an Error whose description mentions carpeta de red. Reaching
    // ADD_FAILURE means a session was opened.
    for (const auto access : {platform::ado::Access::ReadWrite, platform::ado::Access::ReadOnly}) {
        try {
            platform::ado::openSession(QStringLiteral("Provider=SQLite;Data Source=") + share,
                                       access);
            ADD_FAILURE() << "opened";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.description().contains("carpeta de red")) << e.what();
        }
    }
#endif
}

}  // namespace
