/*
 * Runs a dialog's opening cycle: showModal clears any earlier opening error, runs the load
 * handler, shows the dialog through the seams, then rethrows whatever error activation stored.
 */
#include "platform/ui/Forms.h"

#include "platform/ui/Seams.h"

#include <QCloseEvent>

namespace platform {

ModalDialog::ModalDialog() : ActivatingWindow<QDialog>(nullptr) {}

void ModalDialog::showModal() {
    openingError_.reset();
    Form_Load();
    seams().showModal(*this);
    if (openingError_) {
        // The error is copied out before the reset, so the next opening starts with none.
        const Error error = *openingError_;
        openingError_.reset();
        throw error;
    }
}

void ModalDialog::closeWindow() {
    QDialog::done(QDialog::Rejected);
}

void ModalDialog::activated() {
    if (ending()) {
        return;
    }
    try {
        Form_Activate();
    } catch (...) {
        openingError_ = Error::current();
        closeWindow();
    }
}

void ModalDialog::reject() {
    guard([this] { leave(); });
}

void ModalDialog::closeEvent(QCloseEvent* event) {
    if (!ending() && isVisible()) {
        event->ignore();
        reject();
    }
}

}  // namespace platform
