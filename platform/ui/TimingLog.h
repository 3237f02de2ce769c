#pragma once

#include <QLoggingCategory>

class QWidget;

// The moments a person waits for, under the logging category "tolvenas.timing" (off by
// default; QT_LOGGING_RULES="tolvenas.timing.info=true" turns it on).
Q_DECLARE_LOGGING_CATEGORY(lcTiming)

namespace platform {

// Logs `what` once `widget` has painted next, after the paint has been handed to the window
// system. Does nothing while the category is off.
void logNextPaint(QWidget& widget, const char* what);

}  // namespace platform
