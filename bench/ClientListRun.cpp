/*
 * Runs inside a child process. It loads the new-folder window through the benchmark seams and
 * times its client combo box on the real display. Each key typed into the search is timed until
 * the results popup paints. The bare matching loop over folded item texts is timed for the same
 * prefixes. A click on the arrow is timed until the list paints. Results are printed as "<key>
 * <seconds>" lines. An event filter detects each paint, and timing stops after the event
 * processing that contained it.
 */
#include "ClientListRun.h"

#include "LoadedWindow.h"
#include "Timing.h"

#include "forms/frmNuevoInterno.h"
#include "platform/core/TextSearch.h"
#include "platform/ui/ComboSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextStream>

#include <stdexcept>

namespace bench {

namespace {

// Waiting longer than this for a paint fails the measurement.
constexpr qint64 kPaintTimeoutMs = 10000;
// The longest wait for the loaded window's own paint before the first key.
constexpr qint64 kShownTimeoutMs = 1000;

// Notes when a widget has painted.
class PaintWatch : public QObject {
  public:
    // The filter is installed on construction and removed on destruction, so only paints within
    // its lifetime count.
    explicit PaintWatch(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintWatch() override { widget_.removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        // Returning false lets the paint reach the widget.
        return false;
    }

  private:
    QWidget& widget_;
};

// Seconds from `act` to the end of the event processing in which `widget` painted.
template <typename Act>
double secondsUntilPainted(QWidget& widget, Act act) {
    PaintWatch watch(widget);
    // The clock starts before `act`, so sending the event is part of the time.
    const auto start = Clock::now();
    act();
    QElapsedTimer waited;
    waited.start();
    // `painted` is set inside processEvents, so the time is taken only after the whole batch that
    // painted has been handled.
    while (!watch.painted) {
        if (waited.elapsed() > kPaintTimeoutMs) {
            throw std::runtime_error("the list never painted");
        }
        QCoreApplication::processEvents();
    }
    return secondsSince(start);
}

void clickArrow(QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.subControls = QStyle::SC_All;
    // The arrow's position comes from the current style, so the click lands where the arrow is
    // drawn.
    const QPoint arrow =
        combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, combo.mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Only a press is sent; the combo opens its list on the press.
    QApplication::sendEvent(&combo, &press);
}

// A key as the keyboard sends it: to the open popup, else to the list, which has the focus.
void typeKey(QWidget& list, QChar c) {
    // While a popup is open, keys go to it, as a keyboard would deliver them.
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = &list;
    }
    // Space maps to Qt::Key_Space; any other character maps to its upper-case code, e.g. 'a' gives
    // Qt::Key_A, while the event text stays 'a'.
    const int key = c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
}

double plainLoopSeconds(const std::vector<QString>& prepared, const QString& typed) {
    // The words are split once, before the clock starts, so only the matching loop is timed.
    const QStringList words = platform::searchWords(typed);
    const auto start = Clock::now();
    qsizetype found = 0;
    for (const QString& text : prepared) {
        found += platform::containsEveryWord(text, words) ? 1 : 0;
    }
    const double seconds = secondsSince(start);
    // A prefix that matches nothing throws rather than reporting the time of an empty search.
    if (found == 0) {
        throw std::runtime_error("nothing matches " + typed.toStdString());
    }
    return seconds;
}

}  // namespace

int runClientList() {
    BenchSeams seams;
    frmNuevoInterno& form = startAndWaitForWindow(seams);
    QComboBox& combo = *form.cboClientes;
    // The person's first key comes as soon as the loaded window shows: right after its paint,
    // with whatever the program queued still queued (a window that painted while it loaded
    // paints no more: then the key comes after a short wait).
    {
        PaintWatch shown(form);
        QElapsedTimer waited;
        waited.start();
        // Stops at the window's first paint or after kShownTimeoutMs, whichever comes first.
        while (!shown.painted && waited.elapsed() < kShownTimeoutMs) {
            QCoreApplication::processEvents();
        }
    }
    form.activateWindow();
    combo.setFocus();

    QTextStream out(stdout);
    out.setRealNumberPrecision(9);
    out << "clients " << combo.count() << '\n';

    const auto* search = combo.findChild<platform::ComboSearch*>();
    if (search == nullptr) {
        throw std::runtime_error("the client list has no search");
    }
    QWidget& results = *search->popup().viewport();
    const QString typed = QString::fromLatin1(kTypedSearch);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        const double keystroke = secondsUntilPainted(results, [&combo, c] { typeKey(combo, c); });
        if (!search->popup().isVisible()) {
            throw std::runtime_error("typing opened no popup");
        }
        // The first key's time, which includes opening the popup, is not printed; keystroke lines
        // start at the second key.
        if (i > 0) {
            out << "keystroke " << keystroke << '\n';
        }
    }
    // Closes the search popup so that the later arrow click measures only the combo's own list.
    search->popup().hide();
    QCoreApplication::processEvents();

    std::vector<QString> prepared;
    prepared.reserve(static_cast<std::size_t>(combo.count()));
    for (int i = 0; i < combo.count(); ++i) {
        // Items are folded once, outside the timing, as the search prepares them.
        prepared.push_back(platform::foldForSearch(combo.itemText(i)));
    }
    // Prefixes start at two characters to match the keystroke lines: typed "abc" gives loops for
    // "ab" and "abc".
    for (qsizetype i = 1; i < typed.size(); ++i) {
        out << "loop " << plainLoopSeconds(prepared, typed.left(i + 1)) << '\n';
    }

    // Clearing the text makes the list opened next hold every client rather than a filtered set.
    combo.lineEdit()->clear();
    QCoreApplication::processEvents();
    const double open =
        secondsUntilPainted(*combo.view()->viewport(), [&combo] { clickArrow(combo); });
    if (!combo.view()->isVisible()) {
        throw std::runtime_error("the click did not open the list");
    }
    out << "open " << open << '\n';
    combo.hidePopup();
    return 0;
}

}  // namespace bench
