// The log the office's IT person reads: one line per entry, and a file that never grows past
// its limit, losing its oldest lines first.
#include "platform/core/ActivityLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Splits the whole file on '\n' and drops the empty piece a final newline leaves, so there is one
// item per entry. Each item keeps its trailing '\r', which the tests expect.
QList<QByteArray> linesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

TEST(ActivityLog, EntriesAreLinesWithTheTimeAndTheProcess) {
    QTemporaryDir dir;
    // The subfolder does not exist yet in the temporary directory, so the first append must create
    // it.
    const QString path = dir.filePath("tolvenas/tolvenas.log");  // the folder is created
    ASSERT_TRUE(platform::appendToLogFile(path, QStringLiteral("Inicio de Tolvenas 1.0")));
    ASSERT_TRUE(platform::appendToLogFile(
        path, QStringLiteral("Mensaje: La base de datos está ocupada\npor otro puesto.")));
    const QList<QByteArray> lines = linesOf(path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("] Inicio de Tolvenas 1.0\r"));
    // The message's embedded newline comes back as " / ", keeping the entry on one line. The
    // expected bytes are UTF-8 because of the accented letter.
    EXPECT_TRUE(lines[1].endsWith(
        QStringLiteral("] Mensaje: La base de datos está ocupada / por otro puesto.\r").toUtf8()))
        << lines[1].toStdString();
    // Each line starts with a date, a time and the process number in brackets.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[\d+\] )")
                    .match(QString::fromUtf8(lines[0]))
                    .hasMatch())
        << lines[0].toStdString();
}

TEST(ActivityLog, AFullFileKeepsItsNewerHalfFromALineStart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvenas.log");
    constexpr qint64 kLimit = 2000;
    for (int entry = 0; entry < 200; ++entry) {
        ASSERT_TRUE(platform::appendToLogFile(
            path, QStringLiteral("Tolvena IVA-%1 creada").arg(entry), kLimit));
        // Checked after every one of the 200 appends, so the file must be trimmed as it grows,
        // never passing the limit by more than 100 bytes.
        ASSERT_LE(QFile(path).size(), kLimit + 100);
    }
    const QList<QByteArray> lines = linesOf(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith("Tolvena IVA-199 creada\r"));
    // Whole lines only, the oldest gone, the rest in order.
    int previous = -1;
    for (const QByteArray& line : lines) {
        const auto match = QRegularExpression(R"(^\d{4}-.* Tolvena IVA-(\d+) creada\r$)")
                               .match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        // The first line may hold any number, since trimming dropped an unknown count; each later
        // line must hold the next number, proving lines are whole and in order.
        EXPECT_EQ(match.captured(1).toInt(),
                  previous < 0 ? match.captured(1).toInt() : previous + 1);
        previous = match.captured(1).toInt();
    }
    EXPECT_FALSE(lines.first().contains("IVA-0 creada"));
}

TEST(ActivityLog, AnUnwritableLogIsReportedNotThrown) {
    QTemporaryDir dir;
    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tolvenas.log")));
    EXPECT_FALSE(platform::appendToLogFile(dir.filePath("tolvenas.log"), QStringLiteral("x")));
}

}  // namespace
