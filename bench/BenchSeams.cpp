#include "BenchSeams.h"

#include <QDialog>

BenchSeams::BenchSeams() {
    platform::installSeams(this);
    platform::resetEnding();
}

BenchSeams::~BenchSeams() {
    platform::installSeams(nullptr);
    platform::resetEnding();
}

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
