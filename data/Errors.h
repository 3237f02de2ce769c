#pragma once

#include "platform/core/Error.h"

namespace data {

// Number and source of the component's own failures (bad parameters, unknown entity).
inline constexpr std::int32_t kComponentError = -2147220991;  // 0x80040201
inline const QString kComponentSource = QStringLiteral("DataAccessManager");

inline platform::Error componentError(const QString& description) {
    return platform::Error(kComponentError, kComponentSource, description);
}

}  // namespace data
