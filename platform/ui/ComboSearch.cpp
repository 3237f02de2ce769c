#include "platform/ui/ComboSearch.h"

#include "platform/ui/Guard.h"
#include "platform/ui/TextListModel.h"
#include "platform/ui/TimingLog.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The entries that match, by their index in the box.
class MatchList : public QAbstractListModel {
  public:
    MatchList(const TextSearch& entries, QObject* parent)
        : QAbstractListModel(parent), entries_(entries) {}

    void show(std::vector<qsizetype> entryIndices) {
        beginResetModel();
        rows_ = std::move(entryIndices);
        endResetModel();
    }

    qsizetype entryAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        return entries_.text(entryAt(index.row())).toString();
    }

  private:
    const TextSearch& entries_;
    std::vector<qsizetype> rows_;
};

namespace {

// A list view fit for a long list: its rows are all as high as the first, so laying it out
// costs little per entry, and it scrolls by pixels, so it sizes its scroll bar from its height
// alone (scrolled by rows, it walks every row each time it is shown or resized).
void fitForLongLists(QAbstractItemView* view) {
    if (auto* list = qobject_cast<QListView*>(view)) {
        list->setUniformItemSizes(true);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
}

// The entries measured for the popup's width: the longest ones. Measuring a text costs far more
// than counting its characters, and a list holds tens of thousands of entries.
constexpr qsizetype kMeasured = 256;

// The width in pixels of the widest of the longest entries.
int widestOf(const TextSearch& entries, const QFont& font) {
    std::vector<std::pair<qsizetype, qsizetype>> longest;  // length, index
    longest.reserve(static_cast<std::size_t>(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        longest.emplace_back(entries.text(i).size(), i);
    }
    const auto measured = longest.begin() + std::min<qsizetype>(kMeasured, entries.size());
    std::nth_element(longest.begin(), measured, longest.end(), std::greater<>());
    const QFontMetrics metrics(font);
    int widest = 0;
    for (auto it = longest.begin(); it != measured; ++it) {
        widest = std::max(widest, metrics.horizontalAdvance(entries.text(it->second).toString()));
    }
    return widest;
}

}  // namespace

ComboSearch::ComboSearch(QComboBox& combo)
    : QObject(&combo),
      combo_(combo),
      matches_(new MatchList(entries_, this)),
      completer_(new QCompleter(this)),
      popup_(new QListView) {
    combo_.setCompleter(nullptr);
    fitForLongLists(combo_.view());

    // The search popup lays out its rows in batches, the first ones before it paints: it opens
    // with nothing highlighted, so it never has to reach a row further down at once.
    fitForLongLists(popup_);
    popup_->setLayoutMode(QListView::Batched);
    popup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    popup_->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup_->setSelectionMode(QAbstractItemView::SingleSelection);
    popup_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popup_->setFont(combo_.font());

    completer_->setModel(matches_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(combo_.maxVisibleItems());
    completer_->setPopup(popup_);    // the completer owns it from here
    completer_->setWidget(&combo_);  // keys go to the box, as its own completer's do
    popup_->installEventFilter(this);

    QAbstractItemModel* model = combo_.model();
    const auto markStale = [this] {
        entriesStale_ = true;
        prepareWhenIdle();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, markStale);
    connect(model, &QAbstractItemModel::rowsRemoved, this, markStale);
    connect(model, &QAbstractItemModel::rowsMoved, this, markStale);
    connect(model, &QAbstractItemModel::modelReset, this, markStale);
    connect(model, &QAbstractItemModel::layoutChanged, this, markStale);
    connect(model, &QAbstractItemModel::dataChanged, this, markStale);

    connect(combo_.lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& typed) { guard([&] { search(typed); }); });
    connect(&combo_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { guard([&] { keepSelectionInStep(text); }); });
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& match) { guard([&] { pick(match); }); });
}

// The arrow button's list lays out every row when it first opens after a change, the first
// search prepares every entry's text and the popup's window is created when it first shows: all
// three are done as soon as the program is idle, so that neither the click nor the first key
// waits for them.
void ComboSearch::prepareWhenIdle() {
    if (preparationPending_) {
        return;
    }
    preparationPending_ = true;
    QTimer::singleShot(0, this, [this] {
        guard([this] {
            preparationPending_ = false;
            combo_.view()->doItemsLayout();
            popup_->winId();  // creates the window, which stays hidden
            const qsizetype prepared = entries().size();
            qCInfo(lcTiming, "list of %d entries prepared for searching",
                   static_cast<int>(prepared));
        });
    });
}

QListView& ComboSearch::popup() const {
    return *popup_;
}

bool ComboSearch::eventFilter(QObject* watched, QEvent* event) {
    // Enter with no entry highlighted picks nothing: it closes the popup, the text stays.
    if (watched == popup_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !popup_->selectionModel()->hasSelection()) {
            popup_->hide();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

const TextSearch& ComboSearch::entries() {
    if (entriesStale_) {
        if (const auto* model = qobject_cast<const TextListModel*>(combo_.model())) {
            entries_.setEntries(model->texts());
        } else {
            TextList texts;
            for (int i = 0; i < combo_.count(); ++i) {
                texts.append(combo_.itemText(i));
            }
            entries_.setEntries(std::move(texts));
        }
        widestEntry_ = widestOf(entries_, popup_->font());
        entriesStale_ = false;
    }
    return entries_;
}

void ComboSearch::keepSelectionInStep(const QString& text) {
    const int current = combo_.currentIndex();
    if (current != -1 && combo_.itemText(current) == text) {
        return;
    }
    const qsizetype exact = entries().indexOf(text);
    if (exact != -1) {
        combo_.setCurrentIndex(static_cast<int>(exact));
        return;
    }
    if (current == -1) {
        return;
    }
    // Leaving the entry empties the box's text; the user's text and cursor come back at once.
    QLineEdit& edit = *combo_.lineEdit();
    const int cursor = edit.cursorPosition();
    const QSignalBlocker blockBox(combo_);
    const QSignalBlocker blockEdit(edit);
    combo_.setCurrentIndex(-1);
    edit.setText(text);
    edit.setCursorPosition(cursor);
}

void ComboSearch::search(const QString& typed) {
    std::vector<qsizetype> found = entries().matches(typed);
    const bool none = found.empty();
    matches_->show(std::move(found));
    if (none) {
        popup_->hide();
        return;
    }
    QRect under = combo_.rect();
    under.setWidth(std::max(under.width(), popupWidth()));
    // The completer moves a popup that would cross the screen's edge back inside it.
    completer_->complete(under);
    // Nothing is highlighted until Up or Down moves into the list.
    popup_->selectionModel()->clear();
    logNextPaint(*popup_->viewport(), "search popup painted");
}

int ComboSearch::popupWidth() {
    entries();
    const QStyle& style = *popup_->style();
    // The item's text margins on both sides, the list's frame and a vertical scroll bar.
    const int margins = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup_) + 1);
    return widestEntry_ + margins + 2 * popup_->frameWidth() +
           style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup_);
}

void ComboSearch::pick(const QModelIndex& match) {
    if (!match.isValid()) {
        return;
    }
    combo_.setCurrentIndex(static_cast<int>(matches_->entryAt(match.row())));
}

}  // namespace platform
