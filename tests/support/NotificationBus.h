#pragma once

#include <QMutex>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantList>

#include <memory>

class NotificationService;

// A private session bus (dbus-daemon) for one test and, once serve() is called, a desktop
// notification service of the test's own on it that records every notification it is sent.
class NotificationBus {
  public:
    NotificationBus();
    ~NotificationBus();
    NotificationBus(const NotificationBus&) = delete;
    NotificationBus& operator=(const NotificationBus&) = delete;

    // The bus address for DBUS_SESSION_BUS_ADDRESS; empty when dbus-daemon could not start.
    const QString& address() const { return address_; }

    // Registers org.freedesktop.Notifications on the bus; false when that failed.
    bool serve();
    // From now on the service records each notification and never replies, as a stalled one.
    void stall();

    // The arguments of each Notify call received, oldest first.
    QList<QVariantList> notifications() const;

  private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QThread thread_;
    NotificationService* service_ = nullptr;
};
