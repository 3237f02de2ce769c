#pragma once

#include <cstdint>

namespace platform::ado {

// Number of a failure reported by the database for a statement.
inline constexpr std::int32_t kDatabaseError = -2147217900;  // 0x80040E14
// Number of a statement refused because a row with the same unique key exists already.
inline constexpr std::int32_t kDuplicateKey = -2147217873;  // 0x80040E2F

}  // namespace platform::ado
