// The number of a folder created from the desktop menu reaches the person who pressed
// "Generar": on the clipboard and in a desktop notification, here on a private session bus.
#include "app/DesktopAnnouncement.h"
#include "support/NotificationBus.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(DesktopAnnouncement, NumberOnTheClipboardAndInANotificationWhenAServiceRuns) {
    NotificationBus bus;
    if (bus.address().isEmpty()) {
        GTEST_SKIP() << "dbus-daemon is needed";
    }
    // The program's session bus, connected on first use.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());

    // No notification service: the clipboard alone, at once.
    QElapsedTimer elapsed;
    elapsed.start();
    program::announceOnDesktop(QStringLiteral("IVA-0006"));
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IVA-0006"));

    ASSERT_TRUE(bus.serve());
    program::announceOnDesktop(QStringLiteral("IVA-2026-0007"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IVA-2026-0007"));
    const QList<QVariantList> sent = bus.notifications();
    ASSERT_EQ(sent.size(), 1);
    // Application, replaced notification, icon, summary, body, actions, hints, timeout.
    ASSERT_EQ(sent[0].size(), 8);
    EXPECT_EQ(sent[0][0].toString(), QStringLiteral("Tolvenas"));
    EXPECT_EQ(sent[0][2].toString(), QStringLiteral("tolvenas"));
    EXPECT_EQ(sent[0][3].toString(), QStringLiteral("Tolvena IVA-2026-0007 creada"));
    // No clipboard manager here (the offscreen platform has none): the clipboard is not
    // promised to outlast the run.
    EXPECT_EQ(sent[0][4].toString(), QString());

    // A service that takes the notification and never answers holds up the end of the run for
    // half a second at most, not the three seconds of a blocking call.
    bus.stall();
    elapsed.restart();
    program::announceOnDesktop(QStringLiteral("IVA-2026-0008"));
    EXPECT_LT(elapsed.elapsed(), 1500);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IVA-2026-0008"));
    EXPECT_EQ(bus.notifications().size(), 2);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
