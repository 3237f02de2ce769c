#pragma once

#include <QByteArray>
#include <QtGlobal>

// Windows in tests and their worker processes draw offscreen, unless QT_QPA_PLATFORM names
// another platform; the one place the tests choose it.
inline void useOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}
