/*
 * Runs handlers unless End has been called, and turns any escaping exception into a critical box
 * and then End with the unhandled-error status.
 */
#include "platform/ui/Guard.h"

#include "platform/ui/Seams.h"

namespace platform {

void guard(const std::function<void()>& handler) {
    if (ending()) {
        return;
    }
    try {
        handler();
    } catch (...) {
        reportUnhandled(Error::current());
    }
}

void reportUnhandled(const Error& error) {
    MsgBox(QStringLiteral("Se ha producido el error '%1' en tiempo de ejecución:\r\n\r\n%2")
               .arg(error.number())
               .arg(error.description()),
           MsgIcon::Critical);
    End(kExitUnhandledError);
}

}  // namespace platform
