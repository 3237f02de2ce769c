#pragma once

namespace program {

// True when a number put on the clipboard is still there once the run is over: on X11 when a
// clipboard manager (an owner of CLIPBOARD_MANAGER) takes over the clipboard of a program that
// ends; on Windows when this run owns the clipboard, which Windows keeps.
bool clipboardOutlivesTheRun();

}  // namespace program
