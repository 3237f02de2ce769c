#include "app/DesktopAnnouncement.h"

#include "app/ClipboardKeeper.h"

#include <QClipboard>
#include <QGuiApplication>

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

#ifdef TOLVENAS_DBUS
const QString kTitulo = QStringLiteral("Tolvena %1 creada");
const QString kCuerpo = QStringLiteral("El número está en el portapapeles.");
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
#ifdef TOLVENAS_DBUS
    notify(numero, clipboardOutlivesTheRun());
#endif
}

}  // namespace program
