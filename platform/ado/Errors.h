#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <cstdint>

namespace platform::ado {

// Errors the record set, command and connection raise, with the numbers and texts the program's
// callers saw.
namespace errors {
inline constexpr std::int32_t kItemNotFound = 3265;
inline constexpr std::int32_t kNoCurrentRecord = 3021;
inline constexpr std::int32_t kObjectClosed = 3704;

Error itemNotFound(const QString& source);
Error noCurrentRecord(const QString& source);
Error objectClosed(const QString& source);
}  // namespace errors

}  // namespace platform::ado
