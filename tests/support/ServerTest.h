#pragma once

#include "data/clManejo.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Error.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// A test on a database of its own on one server backend; skipped where the server is absent.
class ServerTest : public ::testing::Test {
  protected:
    explicit ServerTest(Backend backend) : backend_(backend) {}

    void SetUp() override {
        db = TestDatabase::create(backend_);
        if (!db) {
            GTEST_SKIP() << backendName(backend_)
                         << " is not available (see scripts/with-postgres, scripts/with-sqlserver)";
        }
    }

    // The text of the column "v" of `sql`'s first row, read through a handler.
    static QString read(data::clManejo& handler, const QString& sql) {
        std::shared_ptr<platform::ado::Recordset> rows;
        handler.SQL(sql);
        EXPECT_TRUE(handler.CrearRs(rows));
        return rows->Fields("v").Value().toString();
    }

    // The description of the failure `action` raises; empty when it raises none.
    template <typename Action>
    static QString failureOf(Action action) {
        try {
            action();
        } catch (const platform::Error& e) {
            EXPECT_FALSE(e.description().trimmed().isEmpty());
            return e.description();
        }
        return {};
    }

    std::unique_ptr<TestDatabase> db;

  private:
    Backend backend_;
};
