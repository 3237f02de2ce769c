#pragma once

#include <QFileDevice>
#include <QString>

#include <vector>

namespace data {

// Who a file's access rights let read it, as the parameter file's privacy rule weighs them.
enum class Reader {
    Owner,           // the file's owner
    Administration,  // the machine's administration (Windows: SYSTEM, Administrators)
    Group,           // a named group or another account
    Everyone,  // every user of the machine (Windows: Everyone, Users, Authenticated Users ...)
};

// ReadGroup when a group or another account may read, ReadOther when every user may.
QFileDevice::Permissions readPermissions(const std::vector<Reader>& readers);

#ifdef Q_OS_WIN
// The readers a security descriptor's access control list names, weighed against its owner.
// `securityDescriptor` is a SECURITY_DESCRIPTOR with its owner and its list.
std::vector<Reader> readersOf(void* securityDescriptor);
#endif

// The file's permissions for the privacy rule: on Windows the readers its access control list
// names; elsewhere its mode. A file whose rights cannot be read counts as readable by all.
QFileDevice::Permissions accessOf(const QString& path);

}  // namespace data
