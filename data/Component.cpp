/*
 * Registers factories under their ProgIDs, each making a new manager or handler object per call,
 * then one database provider per engine.
 */
#include "data/Component.h"

#include "data/DAMMain.h"
#include "data/Engines.h"
#include "data/clManejo.h"

namespace data {

void registerComponent() {
    platform::registerClass(kManagerProgId, [] { return std::make_shared<DAMMain>(); });
    platform::registerClass(kHandlerProgId, [] { return std::make_shared<clManejo>(); });
    for (const Engine& engine : engines()) {
        platform::ado::registerProvider(engine.name, engine.provider());
    }
}

}  // namespace data
