#pragma once

#include "platform/core/TextSearch.h"

#include <QObject>

class QComboBox;
class QCompleter;
class QListView;
class QModelIndex;

namespace platform {

class MatchList;

// Makes an editable combo box fit for a long list that the user searches by typing. The box
// has a selected entry only while its text is exactly that entry's text (the first such entry
// when typed); typing opens a popup under the box with the entries whose text contains every
// typed word, without regard to case or accents, in the list's order: Up and Down move in it,
// Enter or a click picks the highlighted entry, Escape closes it and keeps the typed text. The
// arrow button still opens the whole list. The entries of the box and their order never change.
// The popup is as wide as the box's widest entry, so that every entry shows whole (a tax number
// at the end of a long name tells namesakes apart), and stays within the screen.
class ComboSearch : public QObject {
    Q_OBJECT

  public:
    explicit ComboSearch(QComboBox& combo);

    // The popup of the entries that match what was typed.
    QListView& popup() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void prepareWhenIdle();
    void keepSelectionInStep(const QString& text);
    void search(const QString& typed);
    void pick(const QModelIndex& match);
    const TextSearch& entries();
    // The width that shows the widest entry whole in the popup, with its frame and scroll bar.
    int popupWidth();

    QComboBox& combo_;
    TextSearch entries_;
    bool entriesStale_ = true;
    int widestEntry_ = 0;  // in pixels, measured with the entries
    bool preparationPending_ = false;
    MatchList* matches_;
    QCompleter* completer_;
    QListView* popup_;
};

}  // namespace platform
