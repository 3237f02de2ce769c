/*
 * Records instead of showing: every message text, every unexpected dialog's title (then rejected),
 * and every end status.
 */
#include "BenchSeams.h"

#include <QDialog>

void BenchSeams::messageBox(const QString& text, platform::MsgIcon) {
    messages << text;
}

void BenchSeams::showModal(QDialog& dialog) {
    messages << QStringLiteral("unexpected dialog: ") + dialog.windowTitle();
    dialog.reject();
}

void BenchSeams::endProgram(int status) {
    ends.push_back(status);
}
