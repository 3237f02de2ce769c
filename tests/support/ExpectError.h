#pragma once

#include "platform/core/Error.h"

#include <functional>

// The error `routine` raises; when it raises none, the test fails and an empty error
// (number 0) comes back.
platform::Error expectError(const std::function<void()>& routine);
