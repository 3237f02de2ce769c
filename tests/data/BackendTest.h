/*
 * Gives each parameterised test a fresh TestDatabase for the backend it runs on, and skips the
 * test when that backend cannot be created. The macro instantiates a suite over SQLite and
 * PostgreSQL, naming each instance after its backend.
 */
#pragma once

#include "TestDatabase.h"

#include <gtest/gtest.h>

// A test run once per backend, on a fresh database; skipped where the backend is absent.
class BackendTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        db = TestDatabase::create(GetParam());
        // A null database means the backend could not be created; db stays null, and subclasses
        // check this before using it.
        if (!db) {
            GTEST_SKIP() << backendName(GetParam())
                         << " is not available (see scripts/with-postgres)";
        }
    }

    std::unique_ptr<TestDatabase> db;
};

#define INSTANTIATE_FOR_BACKENDS(Suite)                                               \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                         \
                             ::testing::Values(Backend::SQLite, Backend::PostgreSQL), \
                             [](const ::testing::TestParamInfo<Backend>& info) {      \
                                 return std::string(backendName(info.param));         \
                             })
