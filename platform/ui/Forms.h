#pragma once

#include "platform/core/Error.h"
#include "platform/ui/Guard.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <optional>

namespace platform {

// A window whose activate handler runs whenever it becomes the active window, and once after
// every show even when no activation event ever arrives (no window manager).
template <typename Base>
class ActivatingWindow : public Base {
  protected:
    using Base::Base;

    virtual void Form_Activate() = 0;

    // How an activation is entered; by default through the guard.
    virtual void activated() {
        guard([this] { Form_Activate(); });
    }

    void showEvent(QShowEvent* event) override {
        Base::showEvent(event);
        QTimer::singleShot(0, this, [this] { activateIfVisible(); });
    }

    bool event(QEvent* event) override {
        const bool handled = Base::event(event);
        if (event->type() == QEvent::WindowActivate) {
            activateIfVisible();
        }
        return handled;
    }

  private:
    void activateIfVisible() {
        if (this->isVisible()) {
            activated();
        }
    }
};

// A dialog shown modally without owner. Its controls take their design-time texts again at
// every opening; an error its activation raises closes it and is raised to the opener.
class ModalDialog : public ActivatingWindow<QDialog> {
  public:
    ModalDialog();

    // Shows the dialog modally and returns when it has closed.
    void showModal();

  protected:
    // Runs before every opening.
    virtual void Form_Load() {}
    // Closes (unloads) the dialog.
    void closeWindow();

    void activated() override;
    // Esc and the window manager's close act as the dialog's own leaving button.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    virtual void leave() = 0;

  private:
    std::optional<Error> openingError_;
};

}  // namespace platform
