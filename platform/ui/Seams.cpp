/*
 * Routes message boxes, modal dialogs and the end of the program through whichever Seams is
 * installed. When none is installed, it falls back to a Qt implementation kept in a function-local
 * static. The ending flag and its status are file-scope state: End sets them, ending() and
 * endStatus() read them, and ScopedSeams and resetEnding clear them.
 */
#include "platform/ui/Seams.h"

#include "platform/core/ActivityLog.h"

#include <QApplication>
#include <QDialog>
#include <QLoggingCategory>
#include <QMessageBox>

Q_LOGGING_CATEGORY(lcMessageBox, "tolvenas.messagebox", QtWarningMsg)

namespace platform {

namespace {

class QtSeams : public Seams {
  public:
    void messageBox(const QString& text, MsgIcon icon) override {
        QMessageBox box(icon == MsgIcon::Exclamation ? QMessageBox::Warning
                        : icon == MsgIcon::Critical  ? QMessageBox::Critical
                                                     : QMessageBox::NoIcon,
                        QStringLiteral("Tolvenas"), text, QMessageBox::Ok);
        // A box shown while the program waits (a wait cursor) takes the ordinary one.
        const bool waiting = QGuiApplication::overrideCursor() != nullptr;
        // The arrow is pushed only when an override cursor is already active, so the restore below
        // pops just that arrow and leaves the wait cursor underneath in place.
        if (waiting) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
        box.exec();
        if (waiting) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

    void showModal(QDialog& dialog) override {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.exec();
    }

    void endProgram(int status) override {
        QApplication::closeAllWindows();
        QCoreApplication::exit(status);
    }
};

QtSeams& qtSeams() {
    static QtSeams real;
    return real;
}

// Null means no replacement is installed.
Seams* current = nullptr;
bool ended = false;
int status = 0;

}  // namespace

ScopedSeams::ScopedSeams(Seams& replacement) {
    current = &replacement;
    resetEnding();
}

ScopedSeams::~ScopedSeams() {
    current = nullptr;
    resetEnding();
}

Seams& seams() {
    return current ? *current : qtSeams();
}

void MsgBox(const QString& text, MsgIcon icon) {
    qCInfo(lcMessageBox).noquote() << text;
    logActivity(QStringLiteral("Mensaje: ") + text);
    seams().messageBox(text, icon);
}

void End(int exitStatus) {
    // The flag is set before endProgram closes the windows, so a ModalDialog closing during that
    // call sees ending() true and lets the close through instead of ignoring it.
    ended = true;
    status = exitStatus;
    seams().endProgram(exitStatus);
}

bool ending() {
    return ended;
}

int endStatus() {
    return status;
}

void resetEnding() {
    ended = false;
    status = 0;
}

}  // namespace platform
