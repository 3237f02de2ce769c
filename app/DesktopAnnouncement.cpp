#include "app/DesktopAnnouncement.h"

#include "app/ClipboardKeeper.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

#include <windows.h>
#endif

#ifdef TOLVENAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#endif

namespace program {

namespace {

#if defined(TOLVENAS_DBUS) || defined(Q_OS_WIN)
const QString kTitulo = QStringLiteral("Tolvena %1 creada");
const QString kCuerpo = QStringLiteral("El número está en el portapapeles.");
#endif

#ifdef Q_OS_WIN
// A balloon, a toast on Windows 10 and 11, shows while its tray icon lives: the end of the
// run waits for it this long at most, less when the person clicks it.
constexpr int kTrayWaitMs = 2000;
// Windows shows no balloon without a text: the number itself when the clipboard is not kept.
const QString kSinPortapapeles = QStringLiteral("Número: %1");

// The program's icon from its resources, as its windows show it.
QIcon programIcon() {
    if (HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"IDI_ICON1")) {
        return QIcon(QPixmap::fromImage(QImage::fromHICON(icon)));
    }
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

void notify(const QString& numero, bool onTheClipboard) {
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages()) {
        return;
    }
    QSystemTrayIcon tray(programIcon());
    tray.setToolTip(QStringLiteral("Tolvenas"));
    tray.show();
    QEventLoop waiting;
    QObject::connect(&tray, &QSystemTrayIcon::messageClicked, &waiting, &QEventLoop::quit);
    QTimer::singleShot(kTrayWaitMs, &waiting, &QEventLoop::quit);
    tray.showMessage(kTitulo.arg(numero), onTheClipboard ? kCuerpo : kSinPortapapeles.arg(numero),
                     QSystemTrayIcon::Information, kTrayWaitMs);
    waiting.exec();
}
#endif

#ifdef TOLVENAS_DBUS
// How long the end of the run waits for the service's answer. The clipboard is served while it
// waits, and a service that has not answered by then is not waited for.
constexpr int kNotifyWaitMs = 500;

// Through the freedesktop notification service on the session bus; a missing bus or service
// leaves nothing to do. The body says the number is on the clipboard only when it stays there.
void notify(const QString& numero, bool onTheClipboard) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Application, notification it replaces (none), icon, summary, body, actions, hints, and
    // how long it shows (the server decides).
    call << QStringLiteral("Tolvenas") << 0U << QStringLiteral("tolvenas") << kTitulo.arg(numero)
         << (onTheClipboard ? kCuerpo : QString()) << QStringList() << QVariantMap() << -1;
    QDBusPendingCallWatcher answer(bus.asyncCall(call));
    QEventLoop waiting;
    QObject::connect(&answer, &QDBusPendingCallWatcher::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(kNotifyWaitMs, &waiting, &QEventLoop::quit);
    if (!answer.isFinished()) {
        waiting.exec();
    }
}
#endif

}  // namespace

void announceOnDesktop(const QString& numero) {
    QGuiApplication::clipboard()->setText(numero);
#if defined(TOLVENAS_DBUS) || defined(Q_OS_WIN)
    notify(numero, clipboardOutlivesTheRun());
#endif
}

}  // namespace program
