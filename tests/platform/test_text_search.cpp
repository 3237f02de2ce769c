#include "platform/core/TextSearch.h"

#include <gtest/gtest.h>

namespace {

using platform::TextSearch;

TEST(TextSearch, FoldsAccentsAndCase) {
    EXPECT_EQ(platform::foldForSearch(QStringLiteral("Díaz ÑANDÚ Ölçer")),
              QStringLiteral("diaz nandu olcer"));
    EXPECT_EQ(platform::foldForSearch(QStringLiteral("ACME SA - 20-1")),
              QStringLiteral("acme sa - 201"));
    EXPECT_EQ(platform::searchWords(QStringLiteral("  Díaz \t 20-1 ")),
              QStringList({QStringLiteral("diaz"), QStringLiteral("201")}));
}

// Clerks type a tax number with or without its separators, and the list holds it either way.
TEST(TextSearch, ATaxNumberIsFoundWithOrWithoutItsSeparators) {
    TextSearch search;
    search.setEntries({
        QStringLiteral("Zapata, Juan - 20-12345678-3"),
        QStringLiteral("Gómez SRL - 30712345670"),
        QStringLiteral("Pérez, Ana - 27.20123000.1"),
        QStringLiteral("ACME-3 SA - 30 70000001 2"),
        QStringLiteral("Casa 20 - 20-99999999-0"),
    });
    const struct {
        const char* typed;
        std::vector<qsizetype> found;
    } cases[] = {
        {"20123456783", {0}},    // digits only, list with hyphens
        {"20-12345678-3", {0}},  // as written
        {"2012345", {0}},        // a beginning, digits only
        {"20-", {0, 2, 4}},      // a hyphen typed after the first group, nothing after it yet
        {"20-1234", {0}},        // part of the second group
        {"-12345678-", {0}},     // the middle group with its hyphens
        {"30-71234567-0", {1}},  // with hyphens, list without
        {"27201230001", {2}},    // list with dots
        {"30700000012", {3}},    // list with blanks
        {"30-70000001-2", {3}},
        {"acme-3", {3}},            // a hyphen after a letter stays
        {"acme3", {}},              // and is needed
        {"juan 20123456783", {0}},  // with a word of the name
        {"casa 20", {4}},
        {"2012345678 3", {0}},  // the last digit as a word of its own
        {"20123456784", {}},    // one digit off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(search.matches(QString::fromUtf8(c.typed)), c.found);
    }
}

TEST(TextSearch, EveryTypedWordMustBeContainedInListOrder) {
    TextSearch search;
    search.setEntries({
        QStringLiteral("Zapata, Juan - 20-12345678-9"),
        QStringLiteral("Díaz, María - 27-20123000-1"),
        QStringLiteral("ACME SA - 30-71234567-0"),
        QStringLiteral("DIAZ HNOS SRL - 30-55555555-5"),
        QStringLiteral("Acme Sur SA - 30-70000001-2"),
    });
    const struct {
        const char* typed;
        std::vector<qsizetype> found;
    } cases[] = {
        {"diaz", {1, 3}},      // accent and case ignored
        {"DÍAZ maria", {1}},   // two words, both needed
        {"maria díaz", {1}},   // in any order
        {"20-123", {0, 1}},    // by tax number, across its separators (27-20123000-1)
        {"acme sa", {2, 4}},   // each word anywhere in the text
        {"acme  sur", {4}},    // repeated blanks
        {"zapata perez", {}},  // a word no entry holds
        {"   ", {}},           // nothing typed
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(search.matches(QString::fromUtf8(c.typed)), c.found);
    }
}

TEST(TextSearch, AWordThatStaysOutsideAsciiAfterFoldingIsOnlyInTextsOutsideAscii) {
    TextSearch search;
    search.setEntries(
        {QStringLiteral("Oster - 1"), QStringLiteral("Øster - 2"), QStringLiteral("OSTER - 3")});
    EXPECT_EQ(search.matches(QStringLiteral("ØSTER")), (std::vector<qsizetype>{1}));
    EXPECT_EQ(search.matches(QStringLiteral("ster")), (std::vector<qsizetype>{0, 1, 2}));
    EXPECT_EQ(search.matches(QStringLiteral("oster")), (std::vector<qsizetype>{0, 2}));
}

// The search reads ASCII texts as they stand; it must find what a search of their folded forms
// finds, for every text and word made of letters, digits and separators.
TEST(TextSearch, FindsInTextsAsTheyStandWhatTheirFoldedFormsHold) {
    const QString alphabet = QStringLiteral("aB0 1-./x");
    std::vector<QString> texts;
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    const auto randomText = [&](int maxLength) {
        QString text;
        const int length = static_cast<int>(next() % maxLength);
        for (int i = 0; i < length; ++i) {
            text += alphabet[static_cast<qsizetype>(next() % alphabet.size())];
        }
        return text;
    };
    platform::TextList list;
    for (int i = 0; i < 400; ++i) {
        texts.push_back(randomText(12));
        list.append(texts.back());
    }
    list.append(QStringLiteral("Ñandú 20-1"));
    texts.push_back(QStringLiteral("Ñandú 20-1"));
    TextSearch search;
    search.setEntries(list);
    for (int i = 0; i < 300; ++i) {
        const QString typed = randomText(5) + (i % 7 == 0 ? QStringLiteral(" n") : QString());
        std::vector<qsizetype> expected;
        const QStringList words = platform::searchWords(typed);
        for (std::size_t t = 0; t < texts.size() && !words.isEmpty(); ++t) {
            if (platform::containsEveryWord(platform::foldForSearch(texts[t]), words)) {
                expected.push_back(static_cast<qsizetype>(t));
            }
        }
        EXPECT_EQ(search.matches(typed), expected) << typed.toStdString();
    }
}

TEST(TextSearch, IndexOfIsExactAndFindsTheFirstOfEqualTexts) {
    TextSearch search;
    search.setEntries({QStringLiteral("Perez - 20-1"), QStringLiteral("Gomez - 20-2"),
                       QStringLiteral("Perez - 20-1")});
    EXPECT_EQ(search.indexOf(QStringLiteral("Perez - 20-1")), 0);
    EXPECT_EQ(search.indexOf(QStringLiteral("Gomez - 20-2")), 1);
    EXPECT_EQ(search.indexOf(QStringLiteral("gomez - 20-2")), -1);
    EXPECT_EQ(search.indexOf(QStringLiteral("Gomez - 20-")), -1);
    EXPECT_EQ(search.indexOf(QString()), -1);

    search.setEntries({QStringLiteral("Otro - 1")});
    EXPECT_EQ(search.size(), 1);
    EXPECT_EQ(search.indexOf(QStringLiteral("Perez - 20-1")), -1);
}

}  // namespace
