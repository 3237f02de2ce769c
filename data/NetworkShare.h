#pragma once

#include <QString>

// Whether a file lies on another machine's disk, where SQLite's write-ahead log (which needs
// memory shared by every process that opens the file) and its locks are not safe.
namespace data {

// True for `path` on a network share: on Windows a UNC path (\\server\share) or a drive mapped
// to one; elsewhere a network file system (NFS, SMB/CIFS, AFS ...). The folder of a file that
// does not exist yet is asked about.
bool onNetworkShare(const QString& path);

// True for a Windows UNC path, \\server\share\... or //server/share/... (a local device path
// such as \\?\C:\ is none).
bool isUncPath(const QString& path);

// True for the file system types statfs gives network file systems on Linux.
bool isNetworkFileSystemType(unsigned long type);

// The refusal of a SQLite database at `path` on a network share: what to use instead.
QString networkShareRefusal(const QString& path);

}  // namespace data
