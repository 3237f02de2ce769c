#include "app/ClipboardKeeper.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef TOLVENAS_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace program {

#ifdef TOLVENAS_XCB

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

bool managerOwnsItsSelection(xcb_connection_t* connection) {
    const char* const name = "CLIPBOARD_MANAGER";
    // Only an atom the server knows already: without one, no manager ever claimed it.
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

}  // namespace

bool clipboardOutlivesTheRun() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && x11->connection() != nullptr &&
           managerOwnsItsSelection(x11->connection());
}

#elif defined(Q_OS_WIN)

// Windows keeps what the clipboard's owner leaves on it: Qt flushes its data to the system
// when the application ends. So the number stays when this run put it there.
bool clipboardOutlivesTheRun() {
    return QGuiApplication::clipboard()->ownsClipboard();
}

#else

// Where it cannot be asked, it is not promised.
bool clipboardOutlivesTheRun() {
    return false;
}

#endif

}  // namespace program
