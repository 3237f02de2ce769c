#pragma once

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

// A test run once per backend, on a fresh database; skipped where the backend is absent.
// A fixture that sets up more calls BackendTest::SetUp() first and stops when it skipped.
class BackendTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        db = TestDatabase::create(GetParam());
        if (!db) {
            GTEST_SKIP() << backendName(GetParam())
                         << " is not available (see scripts/with-postgres, scripts/with-sqlserver)";
        }
    }

    std::unique_ptr<TestDatabase> db;
};

// Runs the tests of `Suite` (a BackendTest) on each backend of the array `backends`
// (kBackends for all), named after the backend.
#define INSTANTIATE_ON_BACKENDS(Suite, backends)                                 \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(backends),     \
                             [](const ::testing::TestParamInfo<Backend>& info) { \
                                 return std::string(backendName(info.param));    \
                             })
