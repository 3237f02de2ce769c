#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tools {

// A command line tolvenas-db cannot run: one line saying what is wrong.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// "tolvenas-db <command> [--option value]...", checked against the options each command takes.
struct Arguments {
    QString command;
    QMap<QString, QString> options;  // "--anio" -> "26"

    // Raises UsageError for an unknown command or option, or an option without its value;
    // "--help" and "--version" are commands of the table like the others.
    static Arguments parse(const QStringList& arguments);
};

// The text of --help, its commands from the table.
QString usageText();

}  // namespace tools
