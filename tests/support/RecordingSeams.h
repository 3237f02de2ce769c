#pragma once

#include "platform/ui/Seams.h"

#include <QDialog>

#include <functional>
#include <vector>

// Seams that record what the user would have seen and go on at once. A modal dialog is shown
// without blocking, its activation runs, then `onModal` acts on it (clicks, typing); a dialog
// still open afterwards is left with Esc.
class RecordingSeams : public platform::Seams {
  public:
    struct Box {
        QString text;
        platform::MsgIcon icon;
    };

    void messageBox(const QString& text, platform::MsgIcon icon) override;
    void showModal(QDialog& dialog) override;
    void endProgram(int status) override;

    std::vector<Box> boxes;
    std::vector<QDialog*> modals;
    std::vector<int> ends;
    std::function<void(QDialog&)> onModal;

  private:
    platform::ScopedSeams installed_{*this};
};

// Runs posted events (such as a window's first activation) until none is left.
void settle();
