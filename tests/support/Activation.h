#pragma once

#include "platform/core/Error.h"
#include "support/RecordingHandler.h"

#include <QString>

// True when activating `window` now runs its one-time load, seen as `loadQuery` sent again:
// whether the window holds itself loaded, read from the outside. The activation is called as
// it stands, not through the guard, which lets nothing in once the program is ending; a load
// that fails still counts as a load.
template <typename Window>
bool activationLoads(Window& window, const RecordingHandler& handler, const QString& loadQuery) {
    const qsizetype before = handler.queries.count(loadQuery);
    try {
        window.Form_Activate();
    } catch (const platform::Error&) {
    }
    return handler.queries.count(loadQuery) > before;
}
