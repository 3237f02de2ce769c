#pragma once

#include "platform/core/Error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>

// Helpers shared by the fuzz targets. A broken invariant aborts, so libFuzzer reports it and
// keeps the input; an exception other than platform::Error is left to escape, which ends the
// run through std::terminate in the same way.
namespace fuzz {

inline void check(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// What a call gave: its value, or the number of the platform::Error it raised.
template <typename Value>
struct Outcome {
    std::optional<Value> value;
    std::int32_t error = 0;

    bool succeeded() const { return value.has_value(); }
};

template <typename Call>
auto attempt(Call&& call) -> Outcome<std::invoke_result_t<Call>> {
    try {
        return {call(), 0};
    } catch (const platform::Error& e) {
        return {std::nullopt, e.number()};
    }
}

}  // namespace fuzz
