#pragma once

namespace program {

// True when the desktop has a clipboard manager that takes over the clipboard of a program
// that ends (on X11, an owner of CLIPBOARD_MANAGER): only then is a number put on the
// clipboard still there once the run is over.
bool clipboardOutlivesTheRun();

}  // namespace program
