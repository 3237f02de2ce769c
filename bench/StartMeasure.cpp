#include "Measurements.h"

#include "ChildProcess.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// One run of `program` with `environment`, its error output going to `logPath`: seconds to
// its "loaded" line, and its peak resident set (KiB).
std::pair<double, long> startOnce(const QString& program, const QStringList& environment,
                                  const QString& logPath) {
    std::vector<QByteArray> variables;
    for (const QString& variable : environment) {
        variables.push_back(variable.toLocal8Bit());
    }
    std::vector<char*> envp;
    for (QByteArray& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    const QByteArray log = logPath.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const QByteArray path = program.toLocal8Bit();
    char* arguments[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned =
        posix_spawn(&pid, path.constData(), &actions, nullptr, arguments, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start " + path.toStdString());
    }
    QByteArray line;
    char c = 0;
    while (read(channel[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    const double seconds = secondsSince(start);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (line != "loaded" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile errors(logPath);
        errors.open(QIODevice::ReadOnly);
        throw std::runtime_error("the start program did not load the window: " +
                                 errors.readAll().trimmed().toStdString());
    }
    return {seconds, usage.ru_maxrss};
}

}  // namespace

StartFigures measureStart(const QString& parameterFile, int runs, const QString& logPath) {
    const QStringList environment = childEnvironment(parameterFile).toStringList();
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/tolvenas-bench-start");
    std::vector<double> seconds;
    long peakKib = 0;
    for (int i = 0; i < runs; ++i) {
        const auto [elapsed, rssKib] = startOnce(program, environment, logPath);
        seconds.push_back(elapsed);
        peakKib = std::max(peakKib, rssKib);
    }
    return {median(seconds), peakKib / 1024.0};
}

}  // namespace bench
