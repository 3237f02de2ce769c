#pragma once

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

    // Gives `window` the input focus.
    void focus(unsigned long window);
    // Presses and releases the key named `keysym` ("Down", "Tab", "Return") and flushes it to
    // the server.
    void key(const char* keysym);
    // Waits until the server has handled everything sent so far.
    void sync();

  private:
    _XDisplay* display_;
};

}  // namespace bench
