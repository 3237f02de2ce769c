/*
 * Decides whether a path lies on a network share, so that a SQLite database there can be refused,
 * and words that refusal. Windows checks the path's form first, then whether its drive letter is
 * mapped to a remote disk. Linux asks statfs about the nearest existing folder and matches the
 * file system type against a fixed list. Other systems report no share.
 */
#include "data/NetworkShare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/vfs.h>
#endif

namespace data {

namespace {

// The nearest existing folder of `path` (itself when it exists).
[[maybe_unused]] QString existing(const QString& path) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    // Climbs to parent folders until one exists; reaching the root, or a path that is its own
    // parent, ends the loop.
    while (!info.exists() && !info.isRoot() && info.absoluteFilePath() != info.absolutePath()) {
        info = QFileInfo(info.absolutePath());
    }
    return info.absoluteFilePath();
}

}  // namespace

bool isUncPath(const QString& path) {
    const QString native = QString(path).replace(u'\\', u'/');
    if (native.startsWith(QStringLiteral("//?/UNC/"), Qt::CaseInsensitive)) {
        return true;
    }
    if (native.startsWith(QStringLiteral("//?/")) || native.startsWith(QStringLiteral("//./"))) {
        return false;
    }
    // Two slashes followed by a name; a third slash right after them, as in ///x, names no server.
    return native.startsWith(QStringLiteral("//")) && native.size() > 2 && native.at(2) != u'/';
}

bool isNetworkFileSystemType(unsigned long type) {
    static constexpr std::array<unsigned long, 10> kNetwork = {
        0x6969,      // NFS
        0x517B,      // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x5346414F,  // AFS
        0x73757245,  // Coda
        0x564C,      // NCP (NetWare)
        0x00C36400,  // Ceph
        0x0BD00BD0,  // Lustre
        0x47504653,  // GPFS
    };
    for (const unsigned long network : kNetwork) {
        if (type == network) {
            return true;
        }
    }
    return false;
}

bool onNetworkShare(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
#ifdef Q_OS_WIN
    if (isUncPath(path)) {
        return true;
    }
    const QString root = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).left(3);
    return root.size() == 3 && root.at(1) == u':' &&
           GetDriveTypeW(reinterpret_cast<const wchar_t*>(root.utf16())) == DRIVE_REMOTE;
#elif defined(Q_OS_LINUX)
    struct statfs system {};
    // A statfs failure counts as local.
    if (statfs(QFile::encodeName(existing(path)).constData(), &system) != 0) {
        return false;
    }
    return isNetworkFileSystemType(static_cast<unsigned long>(system.f_type));
#else
    return false;
#endif
}

QString networkShareRefusal(const QString& path) {
    return QStringLiteral(
               "La base de datos \"%1\" está en una carpeta de red, donde SQLite no la protege: "
               "varios puestos a la vez pueden dañarla. Para compartirla entre puestos use un "
               "servidor de base de datos (PostgreSQL o SQL Server) en el ConnectionString del "
               "archivo de parámetros; para un solo puesto, guárdela en un disco de este equipo.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace data
