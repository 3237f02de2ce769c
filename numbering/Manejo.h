#pragma once

#include "data/DataAccess.h"

#include <functional>

namespace numbering {

// The database handler every statement goes through, looked up at the moment of use (the
// program's oManejo; tolvenas-db's own handler), so that a missing one fails at the step that
// uses it.
using Manejo = std::function<data::DbHandler&()>;

}  // namespace numbering
