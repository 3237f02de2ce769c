/*
 * Judges who may read or change a parameter file and its folder, turns that into refusal messages,
 * and builds the shell commands that would tighten the file's rights. On Windows the security
 * descriptor becomes an AccessList. Each allow entry that applies to the object itself is classed
 * as owner, administration, everyone or group, and added once to readers and/or writers according
 * to its access mask. changeRefusal and restrictCommand turn the entries the scope does not allow
 * into icacls commands. On other systems the Unix mode bits stand in for the list, with chmod
 * commands.
 */
#include "data/FileReaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#endif

namespace data {

// Owner read is always set, so results differ only in the group and other bits; Owner and
// Administration entries add nothing. E.g. readers {Owner, Everyone} give ReadOwner|ReadOther.
QFileDevice::Permissions readPermissions(const std::vector<Grant>& readers) {
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner;
    for (const Grant& reader : readers) {
        if (reader.account == Account::Group) {
            permissions |= QFileDevice::ReadGroup;
        } else if (reader.account == Account::Everyone) {
            permissions |= QFileDevice::ReadOther;
        }
    }
    return permissions;
}

#ifdef Q_OS_WIN

namespace {

constexpr auto kEveryoneSid = "S-1-1-0";
constexpr auto kAdministratorsSid = "S-1-5-32-544";
constexpr auto kOwnerRightsSid = "S-1-3-4";

// Order matters: an SID equal to the owner counts as Owner even when it is also an administration
// SID, and anything unrecognized falls through to Group. A null owner skips only the equality
// test.
Account classify(PSID sid, PSID owner) {
    if ((owner != nullptr && EqualSid(sid, owner)) || IsWellKnownSid(sid, WinCreatorOwnerSid) ||
        IsWellKnownSid(sid, WinCreatorOwnerRightsSid)) {
        return Account::Owner;
    }
    if (IsWellKnownSid(sid, WinLocalSystemSid) ||
        IsWellKnownSid(sid, WinBuiltinAdministratorsSid)) {
        return Account::Administration;
    }
    // Machine-wide groups, including guests, anonymous, interactive and network logons, all count
    // as every user.
    for (const WELL_KNOWN_SID_TYPE everyone :
         {WinWorldSid, WinAuthenticatedUserSid, WinBuiltinUsersSid, WinBuiltinGuestsSid,
          WinAnonymousSid, WinInteractiveSid, WinNetworkSid}) {
        if (IsWellKnownSid(sid, everyone)) {
            return Account::Everyone;
        }
    }
    return Account::Group;
}

QString sidText(PSID sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) {
        return {};
    }
    const QString result = QString::fromWCharArray(text);
    // ConvertSidToStringSidW allocates the text with LocalAlloc, so it is released once copied
    // into the QString.
    LocalFree(text);
    return result;
}

// Deduplicates by SID text alone: an SID reached by several entries keeps the account class of its
// first entry.
void addOnce(std::vector<Grant>& grants, const Grant& grant) {
    for (const Grant& known : grants) {
        if (known.sid == grant.sid) {
            return;
        }
    }
    grants.push_back(grant);
}

// The SIDs of `grants` other than the ones `allowed` lets through, as icacls names them.
QStringList sidsBut(const std::vector<Grant>& grants, bool ownerAllowed, bool groupAllowed) {
    QStringList sids;
    for (const Grant& grant : grants) {
        // Administration always passes and Everyone never does. E.g. with ownerAllowed true and
        // groupAllowed false, entries {Owner, Group} leave only the Group's SID.
        const bool allowed = grant.account == Account::Administration ||
                             (grant.account == Account::Owner && ownerAllowed) ||
                             (grant.account == Account::Group && groupAllowed);
        if (!allowed) {
            // The leading asterisk tells icacls that the name is a SID, not an account name.
            sids << QLatin1Char('*') + grant.sid;
        }
    }
    return sids;
}

// The commands that leave `target` changeable by its owner, SYSTEM and the Administrators
// alone; for the machine's file, owned by the Administrators. None when it already is.
QStringList changeFixes(const QString& target, ParameterScope scope, const AccessList& list) {
    // A per-user file may belong to its user. A machine-wide file owned by anyone but SYSTEM or
    // the Administrators needs a new owner, and its owner's entries are then also listed for
    // removal.
    const bool ownerAllowed = scope == ParameterScope::User || list.ownedByAdministration;
    const QString quoted = QLatin1Char('"') + QDir::toNativeSeparators(target) + QLatin1Char('"');
    QStringList commands;
    if (!ownerAllowed) {
        commands << QStringLiteral("icacls %1 /setowner *%2").arg(quoted, kAdministratorsSid);
    }
    const QStringList writers = sidsBut(list.writers, ownerAllowed, false);
    if (!writers.isEmpty()) {
        // /inheritance:d first copies inherited entries onto the object so /remove:g can strip
        // them; Group writers are never allowed.
        commands << QStringLiteral("icacls %1 /inheritance:d /remove:g %2")
                        .arg(quoted, writers.join(QLatin1Char(' ')));
    }
    return commands;
}

// The descriptor of `path` with its owner and its list, freed with LocalFree.
PSECURITY_DESCRIPTOR descriptorOf(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return nullptr;
    }
    return descriptor;
}

// The list of `path`; one that cannot be read lets everyone do everything.
AccessList accessListOf(const QString& path, Object object) {
    PSECURITY_DESCRIPTOR descriptor = descriptorOf(path);
    if (descriptor == nullptr) {
        // An unreadable descriptor gives an empty owner, not owned by the administration, with
        // Everyone as both reader and writer, so every later check refuses or tightens.
        return {
            {}, false, {{Account::Everyone, kEveryoneSid}}, {{Account::Everyone, kEveryoneSid}}};
    }
    AccessList list = accessListOf(descriptor, object);
    LocalFree(descriptor);
    return list;
}

}  // namespace

AccessList accessListOf(void* securityDescriptor, Object object) {
    AccessList list;
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (GetSecurityDescriptorOwner(securityDescriptor, &owner, &defaulted) && owner != nullptr) {
        list.owner = sidText(owner);
        list.ownedByAdministration = IsWellKnownSid(owner, WinLocalSystemSid) ||
                                     IsWellKnownSid(owner, WinBuiltinAdministratorsSid);
    }
    BOOL present = FALSE;
    PACL dacl = nullptr;
    if (!GetSecurityDescriptorDacl(securityDescriptor, &present, &dacl, &defaulted) || !present ||
        dacl == nullptr) {
        // No list at all: no restriction.
        list.readers = {{Account::Everyone, kEveryoneSid}};
        list.writers = list.readers;
        return list;
    }
    // GENERIC bits can appear in entries stored unmapped; GENERIC_ALL counts as both reading and
    // changing.
    const ACCESS_MASK reading = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL;
    // On a folder, adding files is not counted; deleting children, or deleting or re-permissioning
    // the folder itself, is what lets someone swap the file.
    const ACCESS_MASK changing =
        DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_ALL |
        (object == Object::File ? FILE_WRITE_DATA | FILE_APPEND_DATA | GENERIC_WRITE
                                : FILE_DELETE_CHILD);
    for (DWORD index = 0; index < dacl->AceCount; ++index) {
        void* ace = nullptr;
        if (!GetAce(dacl, index, &ace)) {
            continue;
        }
        const auto* header = static_cast<const ACE_HEADER*>(ace);
        // Only plain allow entries count, so deny entries never subtract here; inherit-only
        // entries govern children alone.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE)) {
            continue;
        }
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        // With no owner read above, only the CREATOR OWNER SIDs are classed as Owner.
        const Grant grant{classify(&allowed->SidStart, owner), sidText(&allowed->SidStart)};
        if (allowed->Mask & reading) {
            addOnce(list.readers, grant);
        }
        if (allowed->Mask & changing) {
            addOnce(list.writers, grant);
        }
    }
    return list;
}

QString changeRefusal(const QString& path, ParameterScope scope, const AccessList& file,
                      const AccessList& folder) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString folderShown = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const bool machine = scope == ParameterScope::SystemWide;
    QStringList refusals;
    // The file and its folder are judged separately; each gives a message when changeFixes
    // proposes commands, and the two messages are joined by a space, empty when neither does.
    if (const QStringList fixes = changeFixes(path, scope, file); !fixes.isEmpty()) {
        // The machine wording is used only for a machine-wide file without an administration
        // owner; extra writers on any other file get the other-users wording.
        refusals << (machine && !file.ownedByAdministration
                         ? QStringLiteral("El archivo de parámetros %1 no es de SYSTEM ni de los "
                                          "Administradores: su dueño puede modificarlo y con él "
                                          "elegir la base de datos de todos los usuarios de "
                                          "este puesto. Corríjalo con: %2")
                         : QStringLiteral("Otros usuarios pueden modificar el archivo de "
                                          "parámetros %1 y con él elegir la base de datos de "
                                          "este puesto. Quite esos permisos con: %2"))
                        .arg(shown, fixes.join(QStringLiteral(" y luego: ")));
    }
    if (const QStringList fixes = changeFixes(folderShown, scope, folder); !fixes.isEmpty()) {
        refusals << (machine && !folder.ownedByAdministration
                         ? QStringLiteral("La carpeta %1 del archivo de parámetros %2 no es de "
                                          "SYSTEM ni de los Administradores: su dueño puede "
                                          "reemplazar el archivo y con él elegir la base de datos "
                                          "de todos los usuarios de este puesto. Corríjalo con: "
                                          "%3")
                         : QStringLiteral("Otros usuarios pueden modificar la carpeta %1 del "
                                          "archivo de parámetros %2, reemplazar el archivo y con "
                                          "él elegir la base de datos de este puesto. Quite esos "
                                          "permisos con: %3"))
                        .arg(folderShown, shown, fixes.join(QStringLiteral(" y luego: ")));
    }
    return refusals.join(QLatin1Char(' '));
}

QString restrictCommand(const QString& path, ParameterScope scope, const AccessList& file) {
    const QString quoted = QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
    if (scope == ParameterScope::SystemWide) {
        // The office's group may read the machine's file; every user may not.
        QStringList everyone = sidsBut(file.readers, true, true);
        if (everyone.isEmpty()) {
            everyone << QLatin1Char('*') + QLatin1String(kEveryoneSid);
        }
        return QStringLiteral("icacls %1 /inheritance:d /remove:g %2")
            .arg(quoted, everyone.join(QLatin1Char(' ')));
    }
    // The owner alone: SIDs rather than %USERNAME%, which PowerShell does not expand.
    const QStringList others = sidsBut(file.readers, true, false);
    // %2 is either empty or ends in a space, so exactly one space precedes /grant:r.
    return QStringLiteral("icacls %1 /inheritance:r %2/grant:r *%3:F")
        .arg(quoted,
             others.isEmpty() ? QString()
                              : QStringLiteral("/remove:g %1 ").arg(others.join(QLatin1Char(' '))),
             file.owner.isEmpty() ? QString::fromLatin1(kOwnerRightsSid) : file.owner);
}

QFileDevice::Permissions accessOf(const QString& path) {
    return readPermissions(accessListOf(path, Object::File).readers);
}

QString changeRefusal(const QString& path, ParameterScope scope) {
    // The folder is read with Folder rights, where deleting children counts as changing.
    return changeRefusal(path, scope, accessListOf(path, Object::File),
                         accessListOf(QFileInfo(path).absolutePath(), Object::Folder));
}

QString restrictCommand(const QString& path, ParameterScope scope) {
    return restrictCommand(path, scope, accessListOf(path, Object::File));
}

#else

QFileDevice::Permissions accessOf(const QString& path) {
    return QFile(path).permissions();
}

// Scope plays no part here: any group or other write bit refuses, whoever owns the file.
QString changeRefusal(const QString& path, ParameterScope) {
    if (!(QFile(path).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
        return {};
    }
    return QStringLiteral(
               "Otros usuarios pueden modificar el archivo de parámetros %1 y con él "
               "elegir la base de datos de este puesto. Quite esos permisos con: "
               "chmod go-w %1")
        .arg(QDir::toNativeSeparators(path));
}

QString restrictCommand(const QString& path, ParameterScope scope) {
    // Machine-wide keeps group read (640: owner read-write, group read); per-user leaves the owner
    // alone with read-write (600).
    return (scope == ParameterScope::SystemWide ? QStringLiteral("chmod 640 %1")
                                                : QStringLiteral("chmod 600 %1"))
        .arg(path);
}

#endif

}  // namespace data
