#pragma once

#include <QString>

namespace platform {

// The program's log for the office's IT person: each run's start, the parameter file used, the
// folder created and every message a clerk is shown. On Windows the file
// %LOCALAPPDATA%\tolvenas\tolvenas.log, its oldest lines dropped beyond kLogLimit; on Linux the
// system journal, through syslog. Every line also goes to the Qt logging category
// "tolvenas.log" (info). Lines never hold a connection string: messages reach it already
// without secrets.
void logActivity(const QString& line);

// Until the program calls this, logActivity writes to the logging category only, so that tests
// leave the user's log alone.
void startActivityLog();

// The file of the Windows log.
QString activityLogPath();

constexpr qint64 kLogLimit = 1024 * 1024;

// Appends `line` to the log file at `path`, creating its folder; a file that has grown beyond
// `limit` bytes first keeps only its newer half, cut at a line's start. False when the file
// cannot be written.
bool appendToLogFile(const QString& path, const QString& line, qint64 limit = kLogLimit);

}  // namespace platform
