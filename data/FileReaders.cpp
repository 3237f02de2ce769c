#include "data/FileReaders.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>

#include <aclapi.h>
#endif

namespace data {

QFileDevice::Permissions readPermissions(const std::vector<Reader>& readers) {
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner;
    for (const Reader reader : readers) {
        if (reader == Reader::Group) {
            permissions |= QFileDevice::ReadGroup;
        } else if (reader == Reader::Everyone) {
            permissions |= QFileDevice::ReadOther;
        }
    }
    return permissions;
}

#ifdef Q_OS_WIN

namespace {

Reader classify(PSID sid, PSID owner) {
    if ((owner != nullptr && EqualSid(sid, owner)) || IsWellKnownSid(sid, WinCreatorOwnerSid)) {
        return Reader::Owner;
    }
    if (IsWellKnownSid(sid, WinLocalSystemSid) ||
        IsWellKnownSid(sid, WinBuiltinAdministratorsSid)) {
        return Reader::Administration;
    }
    for (const WELL_KNOWN_SID_TYPE everyone :
         {WinWorldSid, WinAuthenticatedUserSid, WinBuiltinUsersSid, WinBuiltinGuestsSid,
          WinAnonymousSid, WinInteractiveSid, WinNetworkSid}) {
        if (IsWellKnownSid(sid, everyone)) {
            return Reader::Everyone;
        }
    }
    return Reader::Group;
}

}  // namespace

std::vector<Reader> readersOf(void* securityDescriptor) {
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    GetSecurityDescriptorOwner(securityDescriptor, &owner, &defaulted);
    BOOL present = FALSE;
    PACL dacl = nullptr;
    if (!GetSecurityDescriptorDacl(securityDescriptor, &present, &dacl, &defaulted) || !present ||
        dacl == nullptr) {
        return {Reader::Everyone};  // no list at all: no restriction
    }
    std::vector<Reader> readers;
    for (DWORD index = 0; index < dacl->AceCount; ++index) {
        void* ace = nullptr;
        if (!GetAce(dacl, index, &ace)) {
            continue;
        }
        const auto* header = static_cast<const ACE_HEADER*>(ace);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE)) {
            continue;
        }
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        if (allowed->Mask & (FILE_READ_DATA | GENERIC_READ | GENERIC_ALL)) {
            readers.push_back(classify(&allowed->SidStart, owner));
        }
    }
    return readers;
}

QFileDevice::Permissions accessOf(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return readPermissions({Reader::Everyone});
    }
    const std::vector<Reader> readers = readersOf(descriptor);
    LocalFree(descriptor);
    return readPermissions(readers);
}

#else

QFileDevice::Permissions accessOf(const QString& path) {
    return QFile(path).permissions();
}

#endif

}  // namespace data
