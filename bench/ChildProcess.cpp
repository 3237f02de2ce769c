/*
 * Helpers for driving a child copy of this executable. startChild launches it with its own
 * environment; expectLine and send carry a line-by-line dialogue over its standard streams;
 * outputLines, valuesOf and numberOf parse the "<key> <value>" lines it prints once it has ended.
 * Every wait is bounded, and failures of the child throw std::runtime_error with its trimmed error
 * output.
 */
#include "ChildProcess.h"

#include <QCoreApplication>

#include <stdexcept>

namespace bench {

namespace {

// Ten minutes, applied to each wait on its own rather than to the child's whole life.
constexpr int kChildTimeoutMs = 600000;

// Waits for the child to end first, so the error output read is complete rather than partial.
[[noreturn]] void childFailed(QProcess& child, const QString& what) {
    child.waitForFinished(kChildTimeoutMs);
    throw std::runtime_error((what + QStringLiteral(": ") +
                              QString::fromLocal8Bit(child.readAllStandardError()).trimmed())
                                 .toStdString());
}

// Only the first matching line counts; when no line has the key, the exception lists every line
// joined by '|'.
QString valueOf(const QStringList& lines, const QString& key) {
    const QString prefix = key + u' ';
    for (const QString& line : lines) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    throw std::runtime_error(("no \"" + key + "\" in: " + lines.join(u'|')).toStdString());
}

}  // namespace

QProcessEnvironment childEnvironment(const QString& parameterFile, bool onDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DAM_PARAMETERS"), parameterFile);
    // The offscreen platform needs no display; xcb uses the DISPLAY inherited from this process.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       onDisplay ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    return environment;
}

std::unique_ptr<QProcess> startChild(const QString& parameterFile, const QStringList& arguments,
                                     bool onDisplay) {
    auto child = std::make_unique<QProcess>();
    child->setProcessEnvironment(childEnvironment(parameterFile, onDisplay));
    child->start(QCoreApplication::applicationFilePath(), arguments);
    if (!child->waitForStarted(kChildTimeoutMs)) {
        throw std::runtime_error("cannot start " +
                                 QCoreApplication::applicationFilePath().toStdString());
    }
    return child;
}

void expectLine(QProcess& child, const QString& expected) {
    // One ready-read can bring part of a line, so this keeps waiting until a whole line is
    // buffered.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(kChildTimeoutMs)) {
            childFailed(child, QStringLiteral("child ended without answering"));
        }
    }
    // Trimming removes the line ending, so "ready\r\n" still matches "ready".
    const QString line = QString::fromUtf8(child.readLine()).trimmed();
    if (line != expected) {
        childFailed(child, QStringLiteral("child said \"%1\"").arg(line));
    }
}

void send(QProcess& child, const QByteArray& line) {
    child.write(line + '\n');
    child.waitForBytesWritten(kChildTimeoutMs);
}

void finish(QProcess& child) {
    // A timeout, a crash or a nonzero exit code each count as a failure.
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        childFailed(child, QStringLiteral("child failed"));
    }
}

QStringList outputLines(QProcess& child) {
    finish(child);
    // SkipEmptyParts drops the empty piece after the final newline and any blank lines.
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList valuesOf(const QStringList& lines, const QString& key) {
    const QString prefix = key + u' ';
    QStringList values;
    for (const QString& line : lines) {
        if (line.startsWith(prefix)) {
            values << line.mid(prefix.size());
        }
    }
    return values;
}

double numberOf(const QStringList& lines, const QString& key) {
    bool ok = false;
    // For "open 0.25" this gives 0.25; for "open n/a" the conversion fails and this throws.
    const double value = valueOf(lines, key).toDouble(&ok);
    if (!ok) {
        throw std::runtime_error(("\"" + key + "\" is not a number").toStdString());
    }
    return value;
}

}  // namespace bench
