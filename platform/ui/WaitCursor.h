#pragma once

#include <QGuiApplication>

namespace platform {

// The wait cursor over the whole program while it lives; message boxes shown meanwhile keep
// the ordinary cursor.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
