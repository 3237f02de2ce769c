/*
 * Records message boxes, modal dialogs and program ends instead of showing or acting on them, and
 * pumps events after each step a dialog goes through.
 */
#include "support/RecordingSeams.h"

#include <QCoreApplication>

void RecordingSeams::messageBox(const QString& text, platform::MsgIcon icon) {
    boxes.push_back({text, icon});
}

void RecordingSeams::showModal(QDialog& dialog) {
    modals.push_back(&dialog);
    dialog.show();
    settle();
    if (onModal && dialog.isVisible()) {
        onModal(dialog);
        settle();
    }
    if (dialog.isVisible()) {
        // A dialog still visible after `onModal` is rejected, so `showModal` returns with it
        // hidden.
        dialog.reject();
        settle();
    }
}

void RecordingSeams::endProgram(int status) {
    ends.push_back(status);
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}
