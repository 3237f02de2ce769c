/*
 * Checks ConnectionString, which parses a semicolon-separated key=value connection text, and its
 * static withoutSecrets, which masks password values inside any message. The first test shows that
 * keys match in any case and values are trimmed. It also shows that braces stay around a value
 * while quotes are stripped, and that "Attach" entries are collected as attachments under
 * lowercased names. The second test compares masked messages row by row.
 */
#include "platform/ado/Provider.h"

#include <gtest/gtest.h>

namespace {

using platform::ado::ConnectionString;

TEST(ConnectionString, ReadsKeysInAnyCaseWithQuotedAndBracedValues) {
    const ConnectionString c(
        "Provider=ODBC; Driver={SQL Server; Native};Server = db ;PWD='a;b=c';"
        "Attach DAVOVODEZOVIDA=/x/contable.db;attach OTRA=\"/y;z.db\"");
    EXPECT_EQ(c.value("provider"), "ODBC");
    EXPECT_EQ(c.value("DRIVER"), "{SQL Server; Native}");
    EXPECT_EQ(c.value("Server"), "db");
    EXPECT_EQ(c.value("pwd"), "a;b=c");
    EXPECT_FALSE(c.contains("Database"));
    EXPECT_EQ(c.attachments().keys(), QStringList({"davovodezovida", "otra"}));
    EXPECT_EQ(c.attachments().value("otra"), "/y;z.db");
    EXPECT_TRUE(c.holdsPassword());
    // An empty PWD value does not count as holding a password.
    EXPECT_FALSE(ConnectionString("Provider=SQLite;Data Source=x.db;PWD=").holdsPassword());
    // Only the Provider pair and its semicolon go; the rest stays exactly as written, leading
    // space included.
    EXPECT_EQ(c.without("Provider"),
              " Driver={SQL Server; Native};Server = db ;PWD='a;b=c';"
              "Attach DAVOVODEZOVIDA=/x/contable.db;attach OTRA=\"/y;z.db\"");
}

TEST(ConnectionString, MasksThePasswordValuesAMessageQuotesAndNothingElse) {
    const struct {
        const char* message;
        const char* masked;
    } cases[] = {
        {"Provider=PostgreSQL;Password=s3cret;PWD=otra;Host=db",
         "Provider=PostgreSQL;Password=****;PWD=****;Host=db"},
        {"no conecta: pwd = 'a;b' y password=\"x\"\"y\" fin",
         "no conecta: pwd = **** y password=**** fin"},
        {"Driver={FreeTDS};PWD={a}}b;c};UID=o", "Driver={FreeTDS};PWD=****;UID=o"},
        {"host=db password='it\\'s' user=o", "host=db password=**** user=o"},
        {"line one password=abc\nline two", "line one password=****\nline two"},
        // The driver's own words stay readable, whatever the password is.
        {"connection refused", "connection refused"},
        {"password authentication failed for user \"tolvenas\"",
         "password authentication failed for user \"tolvenas\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConnectionString::withoutSecrets(c.message), QString(c.masked)) << c.message;
    }
}

}  // namespace
