#pragma once

#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Seams.h"

#include <functional>

namespace platform {

// Every event handler is entered through here: once the program is ending nothing runs,
// and an error that escapes the handler is reported at the top level.
void guard(const std::function<void()>& handler);

// The report of an error that no routine trapped: a box with its number and description,
// then the program ends with status 2.
void reportUnhandled(const Error& error);

// The `handle` of handleSteps for a routine that shows its own failure: a box with
// failureReport's text (the description, then `location`, the source and the step).
inline auto showFailure(const QString& location, MsgIcon icon) {
    return [location, icon](const Error& error, int step) {
        MsgBox(failureReport(error, location, step), icon);
    };
}

// A slot that runs `handler` of `object` through the guard.
template <typename Object>
auto guarded(Object* object, void (Object::*handler)()) {
    return [object, handler] { guard([object, handler] { (object->*handler)(); }); };
}

}  // namespace platform
