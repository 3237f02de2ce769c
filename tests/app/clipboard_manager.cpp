// A clipboard manager for the tests, on the X display DISPLAY names: it owns
// CLIPBOARD_MANAGER, and when a program that owns the clipboard ends and asks it to save the
// clipboard (SAVE_TARGETS), it reads the clipboard's text, writes it alone on a line to standard
// output and keeps serving it as the clipboard's owner. It prints "ready" once it owns
// CLIPBOARD_MANAGER.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_connection_t* connection = nullptr;

// Interns the name and waits for the reply. A failed request yields XCB_ATOM_NONE, and the reply
// is freed by the unique_ptr.
xcb_atom_t atom(const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Answers a selection request. A property of XCB_ATOM_NONE tells the requestor that the conversion
// was refused; any other value names where the data was written. The flush sends the event at
// once, since the main loop may block next.
void notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = request.selection;
    event.target = request.target;
    event.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

}  // namespace

int main() {
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("clipboard_manager: no display\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // An input-only 1x1 window is enough to own selections and to receive the converted clipboard.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t manager = atom("CLIPBOARD_MANAGER");
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t saveTargets = atom("SAVE_TARGETS");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const xcb_atom_t saved = atom("TEST_CLIPBOARD_MANAGER");
    // Owning CLIPBOARD_MANAGER is what makes an ending clipboard owner ask this process to save
    // its contents. "ready" is printed only after the flush, so a test reading it knows the
    // ownership request has been sent.
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    xcb_flush(connection);
    std::puts("ready");
    std::fflush(stdout);

    std::string text;
    xcb_selection_request_event_t saving{};
    bool owner = false;
    // Loops until the connection breaks, when xcb_wait_for_event returns null. Each event is freed
    // by held at the end of its iteration.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event, &std::free);
        // The top bit marks events sent with SendEvent, so it is masked off before the type is
        // matched.
        switch (event->response_type & 0x7f) {
            case XCB_SELECTION_REQUEST: {
                const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                // The save request is remembered and answered only once the clipboard text has
                // arrived. That text is fetched by converting CLIPBOARD to UTF8_STRING into a
                // private property on this window.
                if (request.selection == manager && request.target == saveTargets) {
                    saving = request;
                    xcb_convert_selection(connection, window, clipboard, utf8, saved, request.time);
                    xcb_flush(connection);
                } else if (request.selection == clipboard && owner && request.target == utf8) {
                    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                        request.property, utf8, 8, text.size(), text.data());
                    notify(request, request.property);
                } else if (request.selection == clipboard && owner && request.target == targets) {
                    // The target list names the two targets served, as 32-bit atoms.
                    const xcb_atom_t offered[] = {targets, utf8};
                    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                        request.property, XCB_ATOM_ATOM, 32, 2, offered);
                    notify(request, request.property);
                } else {
                    notify(request, XCB_ATOM_NONE);
                }
                break;
            }
            case XCB_SELECTION_NOTIFY: {
                const auto& answer = *reinterpret_cast<xcb_selection_notify_event_t*>(event);
                // Only a conversion delivered into the private property holds text. A refused one
                // arrives with another property, and text keeps its previous value.
                if (answer.property == saved) {
                    // Reads up to 1 << 20 32-bit units, and the delete flag of 1 removes the
                    // property once it has been read.
                    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
                        xcb_get_property_reply(connection,
                                               xcb_get_property(connection, 1, window, saved,
                                                                XCB_ATOM_ANY, 0, 1 << 20),
                                               nullptr),
                        &std::free);
                    if (value) {
                        text.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                                    xcb_get_property_value_length(value.get()));
                    }
                }
                // Whether or not text arrived, it takes over the clipboard, answers the remembered
                // SAVE_TARGETS request as done, and prints the line the test reads.
                xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
                owner = true;
                notify(saving, saving.property);
                std::printf("%s\n", text.c_str());
                std::fflush(stdout);
                break;
            }
            default:
                break;
        }
    }
    return 0;
}
