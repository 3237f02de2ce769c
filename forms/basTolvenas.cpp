/*
 * Holds the shared handler object and hands it out typed, checking it on every call.
 */
#include "forms/basTolvenas.h"

namespace basTolvenas {

std::shared_ptr<platform::ComObject> oManejo;

data::DbHandler& manejo() {
    if (!oManejo) {
        throw platform::runtime::error(platform::runtime::kObjectNotSet);
    }
    auto* handler = dynamic_cast<data::DbHandler*>(oManejo.get());
    if (!handler) {
        throw platform::runtime::error(platform::runtime::kNoSuchMember);
    }
    return *handler;
}

}  // namespace basTolvenas
