// Who may read a parameter file: the readers as the privacy rule weighs them and, on Windows,
// as an access control list names them.
#include "data/FileReaders.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>

#include <sddl.h>
#endif

namespace {

using data::Reader;
using P = QFileDevice;

TEST(FileReaders, GroupsAndOtherAccountsReadAsGroupEveryUserAsOthers) {
    const struct {
        std::vector<Reader> readers;
        QFileDevice::Permissions expected;
    } cases[] = {
        {{}, P::ReadOwner},
        {{Reader::Owner, Reader::Administration}, P::ReadOwner},
        {{Reader::Owner, Reader::Group}, P::ReadOwner | P::ReadGroup},
        {{Reader::Administration, Reader::Everyone}, P::ReadOwner | P::ReadOther},
        {{Reader::Group, Reader::Everyone}, P::ReadOwner | P::ReadGroup | P::ReadOther},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::readPermissions(c.readers), c.expected) << c.readers.size();
    }
}

#ifdef Q_OS_WIN
// Wine keeps no access control list on a file (it makes one up from the file's mode), so the
// lists are built in memory, as Windows hands them over for a file.
TEST(FileReaders, WindowsAccessControlListNamesTheReaders) {
    const QString owner = "O:S-1-5-21-1-2-3-1000";
    const QString administration = "D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;S-1-5-21-1-2-3-1000)";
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
        {"Everyone, inherited by files only", owner + administration + "(A;OIIO;FR;;;WD)",
         P::ReadOwner},
        {"Everyone denied", owner + administration + "(D;;FR;;;WD)", P::ReadOwner},
        {"no list", owner, P::ReadOwner | P::ReadOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<const wchar_t*>(c.sddl.utf16()), SDDL_REVISION_1, &descriptor,
            nullptr));
        EXPECT_EQ(data::readPermissions(data::readersOf(descriptor)), c.expected);
        LocalFree(descriptor);
    }
}
#endif

}  // namespace
