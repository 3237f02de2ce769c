/*
 * Runs a child with posix_spawn, with its standard output on a pipe and its standard error in a
 * log file, timed from just before the spawn. The parent reads the pipe to end of file, noting
 * when the first complete line arrived. It then reaps the child with wait4 for its exit status and
 * peak resident set. An abnormal or nonzero exit throws with the log's text.
 */
#include "Spawn.h"

#include "Timing.h"

#include <QFile>

#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// The strings and the null-terminated array of pointers to them that exec wants.
class CStrings {
  public:
    explicit CStrings(const QStringList& strings) {
        for (const QString& string : strings) {
            bytes_.push_back(string.toLocal8Bit());
        }
        // Pointers are taken only after every string is stored, and the array ends with null as
        // exec expects.
        for (QByteArray& bytes : bytes_) {
            pointers_.push_back(bytes.data());
        }
        pointers_.push_back(nullptr);
    }
    char** data() { return pointers_.data(); }

  private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

}  // namespace

SpawnedRun spawnToEnd(const QString& program, const QStringList& arguments,
                      const QStringList& environment, const QString& logPath) {
    CStrings argv(QStringList{program} + arguments);
    CStrings envp(environment);
    int channel[2];
    // O_CLOEXEC keeps both pipe ends out of the child; only the duplicated standard output stays
    // open there.
    if (pipe2(channel, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    const QByteArray log = logPath.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned =
        posix_spawn(&pid, argv.data()[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end, so read reports end of file once the child's copy closes.
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start " + program.toStdString());
    }
    SpawnedRun run;
    QByteArray output;
    std::optional<double> firstLine;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, got);
        // The first-line time is taken at the first read whose accumulated output holds a newline.
        if (!firstLine && output.contains('\n')) {
            firstLine = secondsSince(start);
        }
    }
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.secondsToExit = secondsSince(start);
    // A child that never prints a newline gets its exit time as its first-line time.
    run.secondsToFirstLine = firstLine.value_or(run.secondsToExit);
    run.peakRssKib = usage.ru_maxrss;
    run.lines = QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile errors(logPath);
        errors.open(QIODevice::ReadOnly);
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + errors.readAll().trimmed().toStdString());
    }
    return run;
}

}  // namespace bench
