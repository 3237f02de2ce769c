#pragma once

#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace layout_support {

// Creates a control named `name` inside `parent` at `geometry` (pixels).
template <typename Control>
Control* placeControl(QWidget& parent, const char* name, const QRect& geometry) {
    auto* control = new Control(&parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QFont namedFont(const QString& family, qreal pointSize, bool bold);

// Paints `role` of the widget in the desktop's menu background colour.
void fillWithMenuColour(QWidget& widget, QPalette::ColorRole role);

void centreOnPrimaryScreen(QWidget& window);

// Stacks siblings so that the first listed lies on top and the last at the bottom.
void stackTopDown(std::initializer_list<QWidget*> topFirst);

// Enter presses `button` while it has the focus, in a window that has no default button.
void pressOnEnterWhileFocused(QPushButton& button);

struct TabStop {
    QWidget* control;
    int tabIndex;
};

// Chains the controls that take focus in tab index order and gives the first of them
// the focus, so that it has it when the window opens.
void applyTabIndices(std::vector<TabStop> stops);

}  // namespace layout_support
