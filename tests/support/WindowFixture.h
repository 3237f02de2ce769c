#pragma once

#include "support/FakeProvider.h"
#include "support/RecordingHandler.h"
#include "support/RecordingSeams.h"

#include <gtest/gtest.h>

#include <memory>

// Each test starts with no windows, recording seams, a recording handler in oManejo and
// the fake provider behind the handler's connection string.
class WindowFixture : public ::testing::Test {
  public:
    WindowFixture();
    ~WindowFixture() override;

    RecordingSeams seams;
    std::shared_ptr<RecordingHandler> handler;
    std::shared_ptr<FakeProvider> provider;
};
