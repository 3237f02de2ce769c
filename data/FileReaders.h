#pragma once

#include "data/ParameterLookup.h"

#include <QFileDevice>
#include <QString>

#include <vector>

namespace data {

// Whom a file's access rights name, as the parameter file's rules weigh them.
enum class Account {
    Owner,           // the file's owner
    Administration,  // the machine's administration (Windows: SYSTEM, Administrators)
    Group,           // a named group or another account
    Everyone,  // every user of the machine (Windows: Everyone, Users, Authenticated Users ...)
};

// An account or group that access rights name, with its SID on Windows (S-1-...).
struct Grant {
    Account account;
    QString sid;
};

// ReadGroup when a group or another account may read, ReadOther when every user may.
QFileDevice::Permissions readPermissions(const std::vector<Grant>& readers);

#ifdef Q_OS_WIN
// What a security descriptor (a SECURITY_DESCRIPTOR with its owner and its list) grants,
// weighed against its owner.
struct AccessList {
    QString owner;  // the owner's SID; empty when the descriptor names none
    bool ownedByAdministration = false;
    std::vector<Grant> readers;
    // Who may change what the program reads: on a file, write it, delete it or change its
    // rights; on a folder, delete or rename what it holds, or change its rights.
    std::vector<Grant> writers;
};

enum class Object { File, Folder };

AccessList accessListOf(void* securityDescriptor, Object object);

// Why a parameter file with these lists for itself and its folder is refused: anyone but its
// owner, SYSTEM and the Administrators may change it or its folder, or, for the machine's
// file, SYSTEM or the Administrators do not own it. Empty when it is not.
QString changeRefusal(const QString& path, ParameterScope scope, const AccessList& file,
                      const AccessList& folder);

// The icacls command that leaves the file readable as `scope` allows.
QString restrictCommand(const QString& path, ParameterScope scope, const AccessList& file);
#endif

// The file's permissions for the privacy rule: on Windows the readers its access control list
// names; elsewhere its mode. A file whose rights cannot be read counts as readable by all.
QFileDevice::Permissions accessOf(const QString& path);

// Why the parameter file at `path` is refused because others than its owner (and, on Windows,
// the machine's administration) can change it; empty when they cannot.
QString changeRefusal(const QString& path, ParameterScope scope);

// The command that takes away the readers `scope` does not allow.
QString restrictCommand(const QString& path, ParameterScope scope);

}  // namespace data
