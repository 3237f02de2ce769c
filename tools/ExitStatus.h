#pragma once

// Exit statuses of tolvenas-db.
namespace tools {

inline constexpr int kAllWell = 0;
inline constexpr int kFoundProblems = 1;
inline constexpr int kFailed = 2;
inline constexpr int kUsageError = 64;

}  // namespace tools
