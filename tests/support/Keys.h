#pragma once

#include <QString>

class QWidget;

// Keys and activations sent to a widget as the windowing system would send them.

// A key pressed and released on `widget`, with the text it types.
void pressKey(QWidget& widget, int key, const QString& text = {},
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Esc pressed on `target` (its release goes to whatever has the focus afterwards).
void pressEscape(QWidget& target);
// `window` activated again, as when the user comes back to it.
void activateAgain(QWidget& window);
