#include "app/DesktopAnnouncement.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef TOLVENAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#endif

namespace program {

namespace {

#ifdef TOLVENAS_DBUS
const QString kTitulo = QStringLiteral("Tolvena %1 creada");
const QString kCuerpo = QStringLiteral("El número está en el portapapeles.");
// A notification service that does not answer by then does not hold up the end of the run.
constexpr int kNotifyTimeoutMs = 3000;

// Through the freedesktop notification service on the session bus; a missing bus or service
// leaves nothing to do.
void notify(const QString& numero) {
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
         << kCuerpo << QStringList() << QVariantMap() << -1;
    bus.call(call, QDBus::Block, kNotifyTimeoutMs);
}
#endif

}  // namespace

void announceOnDesktop(const QString& numero) {
    QGuiApplication::clipboard()->setText(numero);
#ifdef TOLVENAS_DBUS
    notify(numero);
#endif
}

}  // namespace program
