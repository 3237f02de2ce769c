/*
 * Tests TextList, a list of strings built from literals, a QStringList or appends. Appending
 * several parts stores them joined as one entry. Inserting empty entries, removing ranges or
 * replacing one entry must leave the other entries and any earlier copy unchanged. indexOf is
 * exact and case-sensitive, returning the first of equal entries or -1.
 */
#include "platform/core/TextList.h"

#include <gtest/gtest.h>

namespace {

using platform::TextList;

TEST(TextList, KeepsEachTextWhateverItsLengthAndJoinsParts) {
    TextList list{u"uno", u"", u"tres"};
    // The three parts become the single entry "Pérez, Ana - 27-1"; the null QString after it
    // becomes an empty entry.
    list.append({u"Pérez, Ana", u" - ", u"27-1"});
    list.append(QString());
    EXPECT_EQ(list.toStringList(),
              QStringList({"uno", "", "tres", QStringLiteral("Pérez, Ana - 27-1"), ""}));
    EXPECT_EQ(TextList(QStringList{"a", "bc"}).size(), 2);
    EXPECT_TRUE(TextList().isEmpty());
}

TEST(TextList, EditsInTheMiddleLeaveTheOtherTextsAsTheyWere) {
    const struct {
        const char* edit;
        void (*apply)(TextList&);
        QStringList expected;
    } cases[] = {
        {"insert two empty", [](TextList& l) { l.insertEmpty(1, 2); }, {"a", "", "", "bb", "ccc"}},
        {"insert at the end", [](TextList& l) { l.insertEmpty(3, 1); }, {"a", "bb", "ccc", ""}},
        {"remove the middle", [](TextList& l) { l.remove(1, 1); }, {"a", "ccc"}},
        {"remove the first two", [](TextList& l) { l.remove(0, 2); }, {"ccc"}},
        {"remove all", [](TextList& l) { l.remove(0, 3); }, {}},
        {"replace longer", [](TextList& l) { l.replace(1, u"BBBB"); }, {"a", "BBBB", "ccc"}},
        {"replace shorter", [](TextList& l) { l.replace(2, u"C"); }, {"a", "bb", "C"}},
        {"replace by empty", [](TextList& l) { l.replace(0, u""); }, {"", "bb", "ccc"}},
        {"replace by itself", [](TextList& l) { l.replace(1, l.at(1)); }, {"a", "bb", "ccc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        // Every case starts from a fresh list and a copy; checking the copy afterwards shows the
        // edit did not reach it. "replace by itself" passes the list's own entry as the new text.
        TextList list{u"a", u"bb", u"ccc"};
        const TextList copy = list;
        c.apply(list);
        EXPECT_EQ(list.toStringList(), c.expected);
        EXPECT_EQ(copy.toStringList(), QStringList({"a", "bb", "ccc"}));
    }
}

TEST(TextList, IndexOfIsExactAndFindsTheFirstOfEqualTexts) {
    const TextList list{u"Perez", u"", u"Gomez", u"Perez"};
    EXPECT_EQ(list.indexOf(u"Perez"), 0);
    EXPECT_EQ(list.indexOf(u"Gomez"), 2);
    EXPECT_EQ(list.indexOf(u""), 1);
    EXPECT_EQ(list.indexOf(u"gomez"), -1);
    EXPECT_EQ(list.indexOf(u"Gome"), -1);
    // An empty list finds nothing, not even the empty text.
    EXPECT_EQ(TextList().indexOf(u""), -1);
}

}  // namespace
