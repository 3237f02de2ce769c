// Who may read and who may change a parameter file: the readers as the privacy rule weighs them
// and, on Windows, the readers and writers an access control list names.
#include "data/FileReaders.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>

#include <sddl.h>
#endif

namespace {

using data::Account;
using P = QFileDevice;

// Each case grants reading to a list of accounts, and readPermissions turns that list into POSIX
// read bits. ReadOwner is in every result, even for an empty list. Owner and Administration add
// nothing. Group adds ReadGroup and Everyone adds ReadOther, so Group with Everyone gives all
// three bits.
TEST(FileReaders, GroupsAndOtherAccountsReadAsGroupEveryUserAsOthers) {
    const struct {
        std::vector<Account> readers;
        QFileDevice::Permissions expected;
    } cases[] = {
        {{}, P::ReadOwner},
        {{Account::Owner, Account::Administration}, P::ReadOwner},
        {{Account::Owner, Account::Group}, P::ReadOwner | P::ReadGroup},
        {{Account::Administration, Account::Everyone}, P::ReadOwner | P::ReadOther},
        {{Account::Group, Account::Everyone}, P::ReadOwner | P::ReadGroup | P::ReadOther},
    };
    for (const auto& c : cases) {
        std::vector<data::Grant> grants;
        for (const Account account : c.readers) {
            // The grant's second member is left empty in every case, so only the account varies
            // from case to case.
            grants.push_back({account, {}});
        }
        // The reader count is the only label a failure gets. It singles out the empty case, but
        // the four other cases all have two readers, so any of them fails showing 2.
        EXPECT_EQ(data::readPermissions(grants), c.expected) << c.readers.size();
    }
}

#ifdef Q_OS_WIN
// The list of a descriptor written in SDDL.
data::AccessList listOf(const QString& sddl, data::Object object = data::Object::File) {
    // ConvertStringSecurityDescriptorToSecurityDescriptorW allocates the descriptor with
    // LocalAlloc, so it has to be released with LocalFree once it has been read.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        reinterpret_cast<const wchar_t*>(sddl.utf16()), SDDL_REVISION_1, &descriptor, nullptr))
        << sddl.toStdString();
    // SDDL that the API rejects leaves the descriptor null. The EXPECT above has already failed
    // the test, and the empty list lets the case fail on its comparison instead of reading a null
    // descriptor.
    if (descriptor == nullptr) {
        return {};
    }
    data::AccessList list = data::accessListOf(descriptor, object);
    // The list is returned after the descriptor is freed, so accessListOf must copy out everything
    // it keeps rather than point into the descriptor.
    LocalFree(descriptor);
    return list;
}

// Wine keeps no access control list on a file (it makes one up from the file's mode), so the
// lists are built in memory, as Windows hands them over for a file.
TEST(FileReaders, WindowsAccessControlListNamesTheReaders) {
    // A domain-style owner SID. Cases that add ...-1001 use another account in the same domain,
    // and cases that add ...-513 use the group that the case names call a domain group.
    const QString owner = "O:S-1-5-21-1-2-3-1000";
    // D:P is a protected DACL granting full access to SYSTEM, the built-in Administrators and the
    // owner. The first case shows that this set alone yields ReadOwner only.
    const QString administration = "D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;S-1-5-21-1-2-3-1000)";
    // Cases worth tracing: FW grants no read, so "Everyone may only write" stays ReadOwner. A
    // group allowed twice still sets ReadGroup just once. An inherit-only (OIIO) entry and a deny
    // entry add nothing. Owner-only SDDL has no DACL at all, which lets everyone read, hence
    // ReadOther.
    const struct {
        const char* name;
        QString sddl;
        QFileDevice::Permissions expected;
    } cases[] = {
        {"owner, SYSTEM, Administrators", owner + administration, P::ReadOwner},
        {"another account", owner + administration + "(A;;FR;;;S-1-5-21-1-2-3-1001)",
         P::ReadOwner | P::ReadGroup},
        {"a domain group", owner + administration + "(A;;FR;;;S-1-5-21-1-2-3-513)",
         P::ReadOwner | P::ReadGroup},
        {"Users", owner + administration + "(A;;FR;;;BU)", P::ReadOwner | P::ReadOther},
        {"Authenticated Users, generic read", owner + administration + "(A;;GR;;;AU)",
         P::ReadOwner | P::ReadOther},
        {"Everyone", owner + administration + "(A;;FA;;;WD)", P::ReadOwner | P::ReadOther},
        {"Everyone may only write", owner + administration + "(A;;FW;;;WD)", P::ReadOwner},
        {"a group listed twice",
         owner + administration + "(A;;FR;;;S-1-5-21-1-2-3-513)(A;;FW;;;S-1-5-21-1-2-3-513)",
         P::ReadOwner | P::ReadGroup},
        {"Everyone, inherited by files only", owner + administration + "(A;OIIO;FR;;;WD)",
         P::ReadOwner},
        {"Everyone denied", owner + administration + "(D;;FR;;;WD)", P::ReadOwner},
        {"no list", owner, P::ReadOwner | P::ReadOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each SDDL string is read as a file (listOf's default), and only the list's readers reach
        // readPermissions.
        EXPECT_EQ(data::readPermissions(listOf(c.sddl).readers), c.expected);
    }
}

// As a file anyone but its owner may write is refused on Linux: a file, or its folder, that
// anyone but its owner, SYSTEM and the Administrators may change; and for the machine's file,
// one SYSTEM or the Administrators do not own. The fix names SIDs, which cmd and PowerShell
// pass alike.
TEST(FileReaders, WindowsRefusesFilesAndFoldersOthersMayChange) {
    const QString user = "O:S-1-5-21-1-2-3-1000";
    const QString admins = "O:BA";
    // Unlike the readers test, this administration part grants the owner nothing. ownerFull adds
    // that grant separately, and programData is built without it.
    const QString administration = "D:P(A;;FA;;;SY)(A;;FA;;;BA)";
    const QString ownerFull = "(A;;FA;;;S-1-5-21-1-2-3-1000)";
    // What a folder under C:\ProgramData inherits: Users read, and add files and folders.
    const QString programData =
        admins + administration + "(A;OICIIO;FA;;;CO)(A;OICI;0x1200a9;;;BU)(A;CI;0x116;;;BU)";
    // A folder owned by the user, where only SYSTEM, the Administrators and the user have entries.
    // It is the folder that no case expects to be refused.
    const QString privateFolder = user + administration + ownerFull;
    const struct {
        const char* name;
        // Under SystemWide the file and its folder must also be owned by SYSTEM or the
        // Administrators. A user-owned file or folder is refused even when no one else can write
        // it.
        data::ParameterScope scope;
        QString file;
        QString folder;
        QStringList expected;  // the refusal holds these; none: no refusal
    } cases[] = {
        {"the user's own file",
         data::ParameterScope::User,
         user + administration + ownerFull,
         privateFolder,
         {}},
        {"Everyone may write the user's file",
         data::ParameterScope::User,
         user + administration + ownerFull + "(A;;FW;;;WD)",
         privateFolder,
         {"Otros usuarios pueden modificar el archivo de parámetros",
          "icacls \"C:\\p\\parameters.ini\" /inheritance:d /remove:g *S-1-1-0"}},
        {"another account may append, a group may delete",
         data::ParameterScope::User,
         user + administration + ownerFull +
             "(A;;0x4;;;S-1-5-21-1-2-3-1001)(A;;SD;;;S-1-5-21-1-2-3-513)",
         privateFolder,
         {"/remove:g *S-1-5-21-1-2-3-1001 *S-1-5-21-1-2-3-513"}},
        {"Authenticated Users may modify, as files in C:\\ inherit",
         data::ParameterScope::User,
         user + administration + ownerFull + "(A;ID;0x1301bf;;;AU)",
         privateFolder,
         {"/remove:g *S-1-5-11"}},
        {"Everyone may change the rights",
         data::ParameterScope::User,
         user + administration + ownerFull + "(A;;WD;;;WD)",
         privateFolder,
         {"*S-1-1-0"}},
        {"a group may only read",
         data::ParameterScope::User,
         user + administration + ownerFull + "(A;;FR;;;S-1-5-21-1-2-3-513)",
         privateFolder,
         {}},
        {"write denied, inherit-only write",
         data::ParameterScope::User,
         user + administration + ownerFull + "(D;;FW;;;WD)(A;OIIO;FW;;;WD)",
         privateFolder,
         {}},
        {"Users may delete in the folder",
         data::ParameterScope::User,
         user + administration + ownerFull,
         privateFolder + "(A;;0x40;;;BU)",
         {"Otros usuarios pueden modificar la carpeta C:\\p del archivo de parámetros",
          "icacls \"C:\\p\" /inheritance:d /remove:g *S-1-5-32-545"}},
        {"a group may change the folder's rights",
         data::ParameterScope::User,
         user + administration + ownerFull,
         privateFolder + "(A;CI;WD;;;S-1-5-21-1-2-3-513)",
         {"carpeta C:\\p", "*S-1-5-21-1-2-3-513"}},
        {"no list on the folder",
         data::ParameterScope::User,
         user + administration + ownerFull,
         user,
         {"carpeta C:\\p", "*S-1-1-0"}},
        {"the machine's file, owned by the Administrators",
         data::ParameterScope::SystemWide,
         admins + administration + "(A;;FR;;;S-1-5-21-1-2-3-513)(A;ID;0x1200a9;;;BU)",
         programData,
         {}},
        {"the machine's file, owned by a user",
         data::ParameterScope::SystemWide,
         user + administration + ownerFull,
         programData,
         {"El archivo de parámetros C:\\p\\parameters.ini no es de SYSTEM ni de los "
          "Administradores",
          "icacls \"C:\\p\\parameters.ini\" /setowner *S-1-5-32-544 y luego: icacls "
          "\"C:\\p\\parameters.ini\" /inheritance:d /remove:g *S-1-5-21-1-2-3-1000"}},
        {"the machine's file in a folder a user owns",
         data::ParameterScope::SystemWide,
         admins + administration,
         privateFolder,
         {"La carpeta C:\\p del archivo de parámetros C:\\p\\parameters.ini no es de SYSTEM",
          "icacls \"C:\\p\" /setowner *S-1-5-32-544 y luego: icacls \"C:\\p\" /inheritance:d "
          "/remove:g *S-1-5-21-1-2-3-1000"}},
        {"the machine's file the office's group may write",
         data::ParameterScope::SystemWide,
         admins + administration + "(A;;0x1301bf;;;S-1-5-21-1-2-3-513)",
         programData,
         {"Otros usuarios pueden modificar el archivo", "/remove:g *S-1-5-21-1-2-3-513"}},
        {"file and folder both",
         data::ParameterScope::User,
         user + administration + ownerFull + "(A;;FA;;;WD)",
         privateFolder + "(A;;FA;;;WD)",
         {"modificar el archivo de parámetros", "modificar la carpeta C:\\p"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path goes in with forward slashes, and the expected refusals show it as
        // C:\p\parameters.ini and folder C:\p. The folder's list is read as a Folder, so entries
        // such as CI (container-inherit) are weighed for it.
        const QString refusal = data::changeRefusal("C:/p/parameters.ini", c.scope, listOf(c.file),
                                                    listOf(c.folder, data::Object::Folder));
        // An empty expected list means there must be no refusal. Otherwise every part must occur
        // somewhere in the one refusal string. Some parts match the Spanish message and others
        // match the icacls command. In the inherited Authenticated Users case, /inheritance:d
        // turns inherited entries into explicit copies, so the /remove:g *S-1-5-11 that follows
        // can drop them.
        EXPECT_EQ(refusal.isEmpty(), c.expected.isEmpty()) << refusal.toStdString();
        for (const QString& part : c.expected) {
            EXPECT_TRUE(refusal.contains(part)) << refusal.toStdString() << "\n"
                                                << part.toStdString();
        }
        // The refusal must stay on a single line, even when file and folder are both refused, as
        // in the last case.
        EXPECT_FALSE(refusal.contains('\n'));
    }
}

// In User scope the command removes inheritance entirely (/inheritance:r). It removes the group
// and the inherited Users entry (BU, shown as *S-1-5-32-545) and grants the owner full control
// with /grant:r, written as *SID rather than a name. In SystemWide scope inheritance is only
// disabled, just Users is removed, the readable group stays, and nothing is granted.
TEST(FileReaders, WindowsReadersFixNamesSidsNotUserVariables) {
    const QString list =
        "O:S-1-5-21-1-2-3-1000D:P(A;;FA;;;SY)(A;;FA;;;S-1-5-21-1-2-3-1000)"
        "(A;;FR;;;S-1-5-21-1-2-3-513)(A;ID;FR;;;BU)";
    EXPECT_EQ(
        data::restrictCommand("C:/u/parameters.ini", data::ParameterScope::User, listOf(list)),
        "icacls \"C:\\u\\parameters.ini\" /inheritance:r /remove:g *S-1-5-21-1-2-3-513 "
        "*S-1-5-32-545 /grant:r *S-1-5-21-1-2-3-1000:F");
    EXPECT_EQ(data::restrictCommand("C:/m/parameters.ini", data::ParameterScope::SystemWide,
                                    listOf(list)),
              "icacls \"C:\\m\\parameters.ini\" /inheritance:d /remove:g *S-1-5-32-545");
}
#endif

}  // namespace
