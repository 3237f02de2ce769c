#pragma once

#include "Timing.h"

#include <atomic>
#include <optional>
#include <thread>

#include <sys/types.h>

struct _XDisplay;

namespace bench {

// A person's keyboard on the X display of DISPLAY: keys sent through the XTest extension to
// the window that has the input focus, as a real keyboard's are.
class XInput {
  public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // The viewable top-level window of process `pid` (its _NET_WM_PID); fails after `timeoutMs`.
    unsigned long windowOf(pid_t pid, int timeoutMs = 60000);

    // Raises `window` and gives it the input focus.
    void raiseAndFocus(unsigned long window);
    // Gives `window` the input focus without raising it.
    void focus(unsigned long window);
    // Presses and releases the key named `keysym` ("Down", "Tab", "Return") and flushes it to
    // the server.
    void key(const char* keysym);
    // Waits until the server has handled everything sent so far.
    void sync();

  private:
    _XDisplay* display_;
};

// The moment a window is unmapped (hidden or destroyed), watched on a connection of its own
// from the moment it is made.
class UnmapWatch {
  public:
    explicit UnmapWatch(unsigned long window);
    ~UnmapWatch();
    UnmapWatch(const UnmapWatch&) = delete;
    UnmapWatch& operator=(const UnmapWatch&) = delete;

    // Waits for the window to go; when it went.
    Clock::time_point gone();

  private:
    _XDisplay* display_;
    unsigned long window_;
    std::optional<Clock::time_point> gone_;
    std::atomic<bool> stop_ = false;
    std::thread watcher_;
};

}  // namespace bench
