#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>

// The measuring processes tolvenas-bench starts from itself, and the lines they answer with.
namespace bench {

// The environment of a measuring process: the parameter file and the offscreen platform, or
// with `onDisplay` the X display of this process.
QProcessEnvironment childEnvironment(const QString& parameterFile, bool onDisplay = false);

// tolvenas-bench itself with `arguments`, on the database `parameterFile` configures.
std::unique_ptr<QProcess> startChild(const QString& parameterFile, const QStringList& arguments,
                                     bool onDisplay = false);

// Waits for the next line of `child`; fails with its error output unless it is `expected`.
void expectLine(QProcess& child, const QString& expected);
void send(QProcess& child, const QByteArray& line);

// Waits for `child` to end; fails with its error output unless it ended with status 0.
void finish(QProcess& child);
// The output lines of `child` once it has ended well.
QStringList outputLines(QProcess& child);
// The text after "<key> " on each of `lines` that starts so.
QStringList valuesOf(const QStringList& lines, const QString& key);
// The number after "<key> " on the first of `lines` that starts so.
double numberOf(const QStringList& lines, const QString& key);

}  // namespace bench
