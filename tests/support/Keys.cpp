/*
 * Delivers synthetic key and activation events to widgets through `QApplication::sendEvent`, which
 * is synchronous, so the handlers have run when each function returns.
 */
#include "support/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void pressKey(QWidget& widget, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // Press and release carry the same key, text and modifiers, as one real keystroke does.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

void pressEscape(QWidget& target) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&target, &escape);
}

void activateAgain(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}
