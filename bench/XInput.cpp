/*
 * Drives the X server as a keyboard would and watches windows vanish. XInput holds one connection,
 * requires the XTest extension and silences X errors process-wide. Its windowOf polls the window
 * tree every 5 ms for a viewable window tagged with the process id, and key sends a synthetic
 * press and release to whatever window has the focus. UnmapWatch opens a second connection and
 * subscribes to the window's structure events before its constructor returns. A thread then
 * records the first unmap or destroy within 60 seconds, which gone() reports.
 */
#include "XInput.h"

#include "Timing.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace bench {

namespace {

std::optional<long> pidOf(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<long> pid;
    // Xlib returns format-32 property data as an array of long, hence the long read; any other
    // type, format or count yields no pid.
    if (type == XA_CARDINAL && format == 32 && items == 1) {
        pid = *reinterpret_cast<long*>(data);
    }
    XFree(data);
    return pid;
}

// Depth-first below `parent`: the first viewable window of `pid`.
Window findWindow(Display* display, Window parent, Atom property, pid_t pid, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return 0;
    }
    Window found = 0;
    // The loop stops at the first match, and an unviewable child is skipped together with its
    // whole subtree. Starting with depth 2 at the root, three levels below the root are searched.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable) {
            continue;
        }
        if (pidOf(display, children[i], property) == pid) {
            found = children[i];
        } else if (depth > 0) {
            found = findWindow(display, children[i], property, pid, depth - 1);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Returning 0 makes Xlib ignore the error instead of ending the process.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XInput::XInput() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        throw std::runtime_error("the X server has no XTest extension");
    }
    // A window that goes away while it is searched is no failure.
    XSetErrorHandler(ignoreErrors);
}

XInput::~XInput() {
    XCloseDisplay(display_);
}

unsigned long XInput::windowOf(pid_t pid, int timeoutMs) {
    const Atom property = XInternAtom(display_, "_NET_WM_PID", False);
    const auto start = Clock::now();
    while (secondsSince(start) * 1000 < timeoutMs) {
        const Window window = findWindow(display_, DefaultRootWindow(display_), property, pid, 2);
        if (window != 0) {
            return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    throw std::runtime_error("no window of process " + std::to_string(pid));
}

void XInput::raiseAndFocus(unsigned long window) {
    XRaiseWindow(display_, window);
    focus(window);
}

void XInput::focus(unsigned long window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XFlush(display_);
}

void XInput::key(const char* keysym) {
    // A code of 0 means no key of the current keymap produces that keysym.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    if (code == 0) {
        throw std::runtime_error(std::string("no key for ") + keysym);
    }
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

void XInput::sync() {
    XSync(display_, False);
}

UnmapWatch::UnmapWatch(unsigned long window) : display_(XOpenDisplay(nullptr)), window_(window) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    XSelectInput(display_, window_, StructureNotifyMask);
    // Synced so the event selection is in place on the server before the constructor returns; an
    // unmap after that point is not missed.
    XSync(display_, False);
    watcher_ = std::thread([this] {
        const auto start = Clock::now();
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        while (!stop_ && secondsSince(start) < 60) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if ((event.type == UnmapNotify && event.xunmap.window == window_) ||
                    (event.type == DestroyNotify && event.xdestroywindow.window == window_)) {
                    gone_ = Clock::now();
                    return;
                }
            }
            // Waits at most 50 ms for input on the connection, so stop_ is noticed within about
            // that long.
            poll(&connection, 1, 50);
        }
    });
}

UnmapWatch::~UnmapWatch() {
    // The thread must end before the connection it reads is closed.
    stop_ = true;
    if (watcher_.joinable()) {
        watcher_.join();
    }
    XCloseDisplay(display_);
}

Clock::time_point UnmapWatch::gone() {
    // Blocks until the window goes or the 60-second watch ends. A later call finds the thread
    // already joined and returns the stored moment, or throws again.
    if (watcher_.joinable()) {
        watcher_.join();
    }
    if (!gone_) {
        throw std::runtime_error("the window stayed mapped");
    }
    return *gone_;
}

}  // namespace bench
