/*
 * Helpers the layout code shares while building windows by hand: font and palette setup, centring,
 * stacking and tab order, and an event filter that turns Enter into a click.
 */
#include "forms/layouts/LayoutSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <ranges>

namespace layout_support {

namespace {

// The filter is parented to the button it watches, so it is deleted with that button; it treats
// the watched object as a QPushButton.
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Return and Enter both click and are consumed; every other event goes on as
                // usual.
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QFont namedFont(const QString& family, qreal pointSize, bool bold) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void fillWithMenuColour(QWidget& widget, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, QApplication::palette("QMenu").color(QPalette::Window));
    widget.setPalette(palette);
}

void centreOnPrimaryScreen(QWidget& window) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available).topLeft());
}

void pressOnEnterWhileFocused(QPushButton& button) {
    button.installEventFilter(new EnterPresses(&button));
}

void stackTopDown(std::initializer_list<QWidget*> topFirst) {
    // Raising in reverse leaves the first listed raised last, so it ends on top: for {a, b, c} the
    // raises run c, b, a.
    for (QWidget* control : topFirst | std::views::reverse) {
        control->raise();
    }
}

void applyTabIndices(std::vector<TabStop> stops) {
    // A stable sort keeps equal indices in listed order. Controls without tab focus, such as
    // labels, are skipped, so stops 0, 1 (a label) and 2 chain 0 to 2.
    std::ranges::stable_sort(stops, {}, &TabStop::tabIndex);
    QWidget* previous = nullptr;
    for (const TabStop& stop : stops) {
        if ((stop.control->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        if (previous == nullptr) {
            stop.control->setFocus();
        } else {
            QWidget::setTabOrder(previous, stop.control);
        }
        previous = stop.control;
    }
}

}  // namespace layout_support
