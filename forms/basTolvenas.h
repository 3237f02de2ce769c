#pragma once

#include "data/DataAccess.h"

#include <memory>

// The program-wide database handler, set by the start-up window and read by every window at
// the moment of use.
namespace basTolvenas {

extern std::shared_ptr<platform::ComObject> oManejo;

// oManejo as a handler: error 91 while it holds no object, 438 when it is not a handler.
data::DbHandler& manejo();

}  // namespace basTolvenas
