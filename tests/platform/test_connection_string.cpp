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
    EXPECT_EQ(c.withPrefix("attach ").keys(),
              QStringList({"attach davovodezovida", "attach otra"}));
    EXPECT_EQ(c.withPrefix("attach ").value("attach otra"), "/y;z.db");
    EXPECT_EQ(c.without("Provider"),
              " Driver={SQL Server; Native};Server = db ;PWD='a;b=c';"
              "Attach DAVOVODEZOVIDA=/x/contable.db;attach OTRA=\"/y;z.db\"");
}

TEST(ConnectionString, MasksEveryPassword) {
    const ConnectionString c("Provider=PostgreSQL;Password=s3cret;PWD=otra");
    EXPECT_EQ(c.withoutSecrets("falló con s3cret y otra"), "falló con **** y ****");
}

}  // namespace
