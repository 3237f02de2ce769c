#include "platform/ui/TimingLog.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcTiming, "tolvenas.timing", QtWarningMsg)

namespace platform {

namespace {

// Waits for one paint of the widget it watches; logs once the event loop is back, when the
// painted window has been flushed.
class NextPaint : public QObject {
  public:
    NextPaint(QWidget& widget, const char* what) : QObject(&widget), what_(what) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                qCInfo(lcTiming, "%s", what_);
                deleteLater();
            });
        }
        return false;
    }

  private:
    const char* what_;
    bool painted_ = false;
};

}  // namespace

void logNextPaint(QWidget& widget, const char* what) {
    if (lcTiming().isInfoEnabled()) {
        new NextPaint(widget, what);  // owned by the widget, gone after its message
    }
}

}  // namespace platform
