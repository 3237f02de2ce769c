/*
 * Runs `routine` and returns the platform error it raised, or records a test failure.
 */
#include "support/ExpectError.h"

#include <gtest/gtest.h>

platform::Error expectError(const std::function<void()>& routine) {
    try {
        routine();
    } catch (const platform::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error was raised";
    return platform::Error(0, {}, {});
}
