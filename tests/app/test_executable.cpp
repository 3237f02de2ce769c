// The program itself, started as a script would start it, on a virtual display that xdotool
// drives: a folder is created and its number must reach standard output, or the caller must
// learn that it did not.
#include "support/BackendTest.h"
#include "support/TestDatabase.h"
#ifdef TOLVENAS_NOTIFICATIONS
#include "support/NotificationBus.h"
#endif

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 60000;
// A folder is written in well under a second: a program still running after this hangs.
constexpr int kEndMs = 20000;

// A virtual X display of its own for the test's lifetime, on the first free number.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("xdotool").isEmpty()) {
            return;
        }
        server_.start("Xvfb",
                      {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        while (server_.waitForReadyRead(kWaitMs)) {
            const QByteArray line = server_.readAllStandardOutput().trimmed();
            if (!line.isEmpty()) {
                name_ = ":" + QString::fromLatin1(line);
                break;
            }
        }
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished(kWaitMs);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when Xvfb or xdotool is missing.
    const QString& name() const { return name_; }

    // Runs xdotool with `arguments`; its standard output.
    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", name_);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        tool.waitForFinished(kWaitMs);
        return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    }

  private:
    QProcess server_;
    QString name_;
};

class Executable : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "on Windows the program's window is driven under Wine by "
                        "scripts/windows-smoke, which runs Xvfb and xdotool from outside";
#endif
        if (display.name().isEmpty()) {
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        }
        db = TestDatabase::create(backend());
        if (!db) {
            GTEST_SKIP() << backendName(backend()) << " is not available";
        }
        seedWindowData(*db, "##tipo##-##numero##|0000|");
        parameters = writeParameterFile(dir.path(), db->connectionString());
    }

    // Starts the program through bash as `command` says ("$0" is the program), picks the
    // client and the type and presses "Generar" as a person would.
    void generate(QProcess& program, const QString& command,
                  const QProcessEnvironment& extra = QProcessEnvironment()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        environment.insert("DISPLAY", display.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DAM_PARAMETERS", parameters);
        // The display libraries keep what they allocate until the process ends.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        program.setProcessEnvironment(environment);
        program.start("bash", {"-c", command, TOLVENAS_EXECUTABLE});

        const QString window =
            display.xdotool({"search", "--sync", "--onlyvisible", "--name", "Rivaduve Norvia"});
        ASSERT_FALSE(window.isEmpty()) << program.readAllStandardError().toStdString();
        // Window-relative places of the client list, the type list and "Generar".
        display.xdotool({"mousemove", "--window", window, "100",    "92",    "click", "1",
                         "sleep",     "0.5",      "key",  "Down",   "sleep", "0.5",   "mousemove",
                         "--window",  window,     "200",  "147",    "click", "1",     "sleep",
                         "0.5",       "key",      "Down", "Return", "sleep", "0.5",   "mousemove",
                         "--window",  window,     "226",  "196",    "click", "1"});
    }

    // Waits for the program's end; a program that does not end is killed and reported.
    bool ended(QProcess& program) {
        if (program.waitForFinished(kEndMs)) {
            return true;
        }
        program.kill();
        program.waitForFinished(kWaitMs);
        return false;
    }

    virtual Backend backend() const {
        return Backend::SQLite;
    }

    int folders() const {
        return db->scalar("select count(*) from tolvenas").toInt();
    }

    VirtualDisplay display;
    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> db;
    QString parameters;
};

// A display that cannot be reached is no display: status 3 with a line saying so, not an
// abort and its core dump.
TEST(ExecutableWithoutDisplay, ADisplayThatCannotBeOpenedIsStatus3) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a Windows session always has its desktop";
#endif
    const struct {
        const char* name;
        const char* display;
        const char* platform;
    } cases[] = {
        {"DISPLAY names no server", ":6999", nullptr},
        {"xcb asked for without DISPLAY", nullptr, "xcb"},
        {"DISPLAY unset", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        if (c.display != nullptr) {
            environment.insert("DISPLAY", c.display);
        }
        if (c.platform != nullptr) {
            environment.insert("QT_QPA_PLATFORM", c.platform);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TOLVENAS_EXECUTABLE, {});
        ASSERT_TRUE(program.waitForFinished(kWaitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 3);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(error.contains("xvfb-run -a tolvenas")) << error.toStdString();
    }
}

// The whole path through the window on every engine: the parameter file, the lists, the
// procedure's reservation and the insert.
class ExecutableOnBackends : public Executable, public ::testing::WithParamInterface<Backend> {
  protected:
    Backend backend() const override { return GetParam(); }
};

TEST_P(ExecutableOnBackends, WritesTheNumberOfTheFolderItCreated) {
    QProcess program;
    generate(program, "exec \"$0\"");
    ASSERT_TRUE(ended(program)) << "the program did not end";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput(), "IVA-0001\n");
    EXPECT_EQ(folders(), 1);
}

INSTANTIATE_ON_BACKENDS(ExecutableOnBackends, kBackends);

// The lines of the run's log, as the journal receives them, here through their logging category.
TEST_F(Executable, TheRunsLogNamesItsStartParameterFileFolderAndEnd) {
    QProcess program;
    QProcessEnvironment logging;
    logging.insert("QT_LOGGING_RULES", "tolvenas.log.info=true");
    logging.insert("QT_FORCE_STDERR_LOGGING", "1");
    logging.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
    generate(program, "exec \"$0\"", logging);
    ASSERT_TRUE(ended(program)) << "the program did not end";
    const QString log = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(log.contains(QRegularExpression("tolvenas.log: Inicio de Tolvenas \\d")))
        << log.toStdString();
    EXPECT_TRUE(log.contains("tolvenas.log: Archivo de parámetros: " + parameters))
        << log.toStdString();
    EXPECT_TRUE(log.contains("tolvenas.log: Tolvena IVA-0001 creada")) << log.toStdString();
    EXPECT_TRUE(log.contains("tolvenas.log: Fin, estado 0")) << log.toStdString();
    EXPECT_FALSE(log.contains("Password")) << log.toStdString();
}

TEST_F(Executable, WithStandardOutputClosedItCreatesTheFolderAndEnds) {
    QProcess program;
    generate(program, "exec \"$0\" >&-");
    ASSERT_TRUE(ended(program)) << "the program hung";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(folders(), 1);
    EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(), "IVA-0001");
}

TEST_F(Executable, ANumberThatCannotBeWrittenEndsWithStatus4AndSaysWhichFolder) {
    // A full device, and a pipe whose reader has gone.
    const QString commands[] = {"exec \"$0\" >/dev/full", "set -o pipefail; \"$0\" | true"};
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        db->execute("delete from tolvenas");
        QProcess program;
        generate(program, command);
        ASSERT_TRUE(ended(program)) << "the program did not end";
        EXPECT_EQ(program.exitCode(), 4);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(error.contains("tolvenas: se creó la tolvena IVA-000")) << error.toStdString();
        EXPECT_TRUE(error.contains("pero su número no se pudo escribir en la salida estándar"));
        EXPECT_EQ(folders(), 1);
    }
}

#ifdef TOLVENAS_NOTIFICATIONS
// How many notifications the service has recorded once `expected` have arrived, or after a
// few seconds: the program does not wait for the service's answer, so a notification sent just
// before its end may reach the service after it.
qsizetype notificationsOnceArrived(const NotificationBus& bus, qsizetype expected) {
    QElapsedTimer waited;
    waited.start();
    while (bus.notifications().size() < expected && waited.elapsed() < 10000) {
        QThread::msleep(50);
    }
    return bus.notifications().size();
}

// Started from the desktop entry, the run also notifies the number; started any other way, it
// does not.
TEST_F(Executable, FromTheDesktopEntryTheNumberIsAlsoNotified) {
    NotificationBus bus;
    if (bus.address().isEmpty()) {
        GTEST_SKIP() << "dbus-daemon is needed";
    }
    ASSERT_TRUE(bus.serve());
    QProcessEnvironment environment;
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
#ifdef CLIPBOARD_MANAGER
    // The desktop's clipboard manager, which keeps the clipboard of a program that ends.
    QProcess manager;
    QProcessEnvironment managerEnvironment = QProcessEnvironment::systemEnvironment();
    managerEnvironment.insert("DISPLAY", display.name());
    manager.setProcessEnvironment(managerEnvironment);
    manager.start(CLIPBOARD_MANAGER);
    ASSERT_TRUE(manager.waitForReadyRead(kWaitMs));
    ASSERT_EQ(manager.readLine(), "ready\n");
#endif
    const struct {
        const char* command;
        const char* number;
        qsizetype notifications;
    } runs[] = {
        {"exec \"$0\"", "IVA-0001", 0},
        {"exec \"$0\" --escritorio", "IVA-0002", 1},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.command);
        QProcess program;
        generate(program, run.command, environment);
        ASSERT_TRUE(ended(program)) << "the program did not end";
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_EQ(program.readAllStandardOutput(), QByteArray(run.number) + "\n");
        ASSERT_EQ(notificationsOnceArrived(bus, run.notifications), run.notifications);
    }
    EXPECT_EQ(bus.notifications().value(0).value(3).toString(),
              QStringLiteral("Tolvena IVA-0002 creada"));
#ifdef CLIPBOARD_MANAGER
    // Only the run from the desktop entry left its number with the manager, and only with a
    // manager does the notification say the number is on the clipboard.
    EXPECT_EQ(bus.notifications().value(0).value(4).toString(),
              QStringLiteral("El número está en el portapapeles."));
    manager.waitForReadyRead(5000);
    EXPECT_EQ(manager.readAll(), "IVA-0002\n");
    manager.kill();
    manager.waitForFinished(kWaitMs);

    QProcess alone;
    generate(alone, "exec \"$0\" --escritorio", environment);
    ASSERT_TRUE(ended(alone)) << "the program did not end";
    EXPECT_EQ(alone.readAllStandardOutput(), "IVA-0003\n");
    ASSERT_EQ(notificationsOnceArrived(bus, 2), 2);
    EXPECT_EQ(bus.notifications()[1].value(3).toString(),
              QStringLiteral("Tolvena IVA-0003 creada"));
    EXPECT_EQ(bus.notifications()[1].value(4).toString(), QString());
#endif
}
#endif

}  // namespace
