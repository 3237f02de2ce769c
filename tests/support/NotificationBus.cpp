/*
 * Starts a private dbus-daemon from a config written into a temporary folder and reads the bus
 * address it prints. `serve()` connects under a fixed connection name and moves a
 * `NotificationService` onto `thread_` to answer Notify calls there. The received arguments are
 * shared with the test thread under the service's mutex, and the atomic answering flag lets
 * `stall()` switch replies off from outside. Destruction disconnects, deletes the service, stops
 * its thread, then terminates the daemon.
 */
#include "support/NotificationBus.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutexLocker>

namespace {
const QString kConnectionName = QStringLiteral("test-notification-service");
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
}  // namespace

// Answers Notify with a new notification's id, in the thread it lives in, so that a caller
// blocked in the test's own thread is answered too.
class NotificationService : public QDBusVirtualObject {
  public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves every member other than Notify unhandled.
        if (message.member() != QStringLiteral("Notify")) {
            return false;
        }
        uint id = 0;
        {
            const QMutexLocker lock(&mutex);
            received.append(message.arguments());
            // Ids follow the count of received calls, so the first Notify is answered with 1 and
            // the second with 2.
            id = static_cast<uint>(received.size());
        }
        // When stalled, the call is still recorded and reported as handled, but no reply is sent.
        return !answering.loadRelaxed() ||
               connection.send(message.createReply(QVariant::fromValue(id)));
    }

    QString introspect(const QString&) const override { return {}; }

    QAtomicInteger<bool> answering = true;
    mutable QMutex mutex;
    QList<QVariantList> received;
};

NotificationBus::NotificationBus() {
    // A session bus that starts no service of its own: only the test's answers.
    QFile config(folder_.filePath(QStringLiteral("bus.conf")));
    // On failure no daemon is started and `address_` stays empty.
    if (!folder_.isValid() || !config.open(QIODevice::WriteOnly)) {
        return;
    }
    config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                "<auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                "</busconfig>\n")
                     .arg(folder_.path())
                     .toUtf8());
    config.close();
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address")});
    // Waits up to 10 seconds for each chunk of output until a whole line, the address from
    // `--print-address`, arrives. A timeout leaves `address_` empty.
    while (daemon_.waitForReadyRead(10000)) {
        if (daemon_.canReadLine()) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
            break;
        }
    }
}

NotificationBus::~NotificationBus() {
    // Only after `serve()` is there a named connection, a service and a running thread to undo.
    if (service_ != nullptr) {
        QDBusConnection::disconnectFromBus(kConnectionName);
        service_->deleteLater();
        thread_.quit();
        thread_.wait();
    }
    daemon_.terminate();
    daemon_.waitForFinished(10000);
}

bool NotificationBus::serve() {
    QDBusConnection bus = QDBusConnection::connectToBus(address_, kConnectionName);
    service_ = new NotificationService;
    service_->moveToThread(&thread_);
    thread_.start();
    // `service_` and the thread are set up before these checks, so the destructor cleans them up
    // even when this returns false.
    return bus.isConnected() && bus.registerVirtualObject(kPath, service_) &&
           bus.registerService(kService);
}

void NotificationBus::stall() {
    service_->answering.storeRelaxed(false);
}

QList<QVariantList> NotificationBus::notifications() const {
    if (service_ == nullptr) {
        return {};
    }
    // Returns a copy taken under the mutex, because the service appends from its own thread.
    const QMutexLocker lock(&service_->mutex);
    return service_->received;
}
