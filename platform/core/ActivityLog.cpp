/*
 * Log lines always go to a Qt logging category. After startActivityLog they also go to a
 * size-capped file on Windows, or to syslog elsewhere. appendToLogFile first trims an oversized
 * file, then appends a timestamped line tagged with the process id.
 */
#include "platform/core/ActivityLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <syslog.h>
#endif

// With QtWarningMsg as the default threshold, the qCInfo lines stay hidden unless logging rules
// enable this category.
Q_LOGGING_CATEGORY(lcActivity, "tolvenas.log", QtWarningMsg)

namespace platform {

namespace {

bool started = false;

// One line per entry: a message's own line breaks become " / ".
QString oneLine(QString text) {
    // "\r\n" is replaced first so that a Windows line break becomes one " / " and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    text.replace(u'\n', QStringLiteral(" / "));
    text.replace(u'\r', QStringLiteral(" / "));
    return text;
}

}  // namespace

bool appendToLogFile(const QString& path, const QString& line, qint64 limit) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QFile::size works on the unopened file and gives 0 when it is missing. With a 1,100,000-byte
    // file and a 1,048,576 limit, the last 524,288 bytes are kept, minus everything up to their
    // first newline; with no newline, nothing is kept.
    if (file.size() > limit) {
        if (!file.open(QIODevice::ReadWrite)) {
            return false;
        }
        const QByteArray all = file.readAll();
        QByteArray kept = all.right(limit / 2);
        const qsizetype start = kept.indexOf('\n');
        kept = start < 0 ? QByteArray() : kept.mid(start + 1);
        if (!file.resize(0) || !file.seek(0) || file.write(kept) != kept.size()) {
            return false;
        }
        file.close();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray entry =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
         QStringLiteral(" [%1] ").arg(QCoreApplication::applicationPid()) + oneLine(line) +
         QStringLiteral("\r\n"))
            .toUtf8();
    return file.write(entry) == entry.size();
}

QString activityLogPath() {
    // LOCALAPPDATA is used when set; otherwise Qt's generic data folder is used.
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    const QString folder =
        local.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        : QDir::fromNativeSeparators(local);
    return folder + QStringLiteral("/tolvenas/tolvenas.log");
}

void startActivityLog() {
    started = true;
#ifndef Q_OS_WIN
    // LOG_PID makes syslog tag every entry with the process id, matching the pid the Windows file
    // writes itself.
    openlog("tolvenas", LOG_PID, LOG_USER);
#endif
}

void logActivity(const QString& line) {
    qCInfo(lcActivity).noquote() << line;
    if (!started) {
        return;
    }
#ifdef Q_OS_WIN
    // A log that cannot be written never stops the run.
    appendToLogFile(activityLogPath(), line);
#else
    syslog(LOG_INFO, "%s", oneLine(line).toUtf8().constData());
#endif
}

}  // namespace platform
