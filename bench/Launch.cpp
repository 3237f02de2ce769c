/*
 * Launched starts a child with posix_spawn, with its standard output and error on pipes and its
 * standard input on a pipe or /dev/null. poll feeds both pipes into buffers and notes when the
 * first full output line arrived. waitFor reads until a predicate holds over the lines so far.
 * Once both pipes reach end of file, reap collects the status and peak resident set. waitAll does
 * this for many processes at once. Call wait, waitAll or kill before requireSuccess, which needs
 * the exit status. The destructor kills an unfinished child with SIGKILL.
 */
#include "Launch.h"

#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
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
        // Pointers are taken only after every string is stored, and the vector is not changed
        // afterwards. The trailing null ends the array as exec requires.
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

QStringList linesOf(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
}

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

Launched::Launched(const QString& program, const QStringList& arguments,
                   const QStringList& environment, bool input)
    : program_(program) {
    CStrings argv(QStringList{program} + arguments);
    CStrings envp(environment);
    int out[2];
    int err[2];
    int in[2] = {-1, -1};
    // O_CLOEXEC closes the parent's pipe ends in the child, while the dup2 copies onto descriptors
    // 0, 1 and 2 survive. The child's exit therefore closes the last write ends and lets the
    // parent see end of file.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 ||
        (input && pipe2(in, O_CLOEXEC) != 0)) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    if (input) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    // The clock starts before the spawn, so every measured time includes process creation.
    started_ = Clock::now();
    const int spawned =
        posix_spawn(&pid_, argv.data()[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write ends. Otherwise its own copies would keep the pipes open and no
    // end of file would arrive.
    close(out[1]);
    close(err[1]);
    if (input) {
        close(in[0]);
        in_ = in[1];
    }
    out_ = out[0];
    err_ = err[0];
    if (spawned != 0) {
        // pid_ is reset so that kill() and the destructor send no signal on a failed start.
        pid_ = -1;
        throw std::runtime_error("cannot start " + program.toStdString());
    }
}

Launched::~Launched() {
    if (pid_ > 0 && !exited_) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    closeIfOpen(in_);
    closeIfOpen(out_);
    closeIfOpen(err_);
}

void Launched::readReady(const pollfd* fds, int count) {
    char buffer[8192];
    for (int i = 0; i < count; ++i) {
        const int fd = fds[i].fd;
        // Only this process's descriptors are handled, so waitAll can pass one array holding the
        // pipes of every process.
        if (fd < 0 || (fd != out_ && fd != err_) ||
            !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
            continue;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            (fd == out_ ? output_ : errors_).append(buffer, got);
            // The first line is timed at the read that first brings a newline, not at the moment
            // the child wrote it.
            if (fd == out_ && !firstLine_ && output_.contains('\n')) {
                firstLine_ = Clock::now();
            }
        } else if (got == 0) {
            // A zero-byte read means end of file. The descriptor becomes -1, which poll ignores
            // and open() counts as closed.
            closeIfOpen(fd == out_ ? out_ : err_);
        }
    }
}

bool Launched::readSome(int timeoutMs) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) <= 0) {
        return false;
    }
    readReady(fds, 2);
    return true;
}

Clock::time_point Launched::waitFor(bool fromErrors,
                                    const std::function<bool(const QStringList&)>& done,
                                    int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The predicate is tested before each read, so lines already buffered can satisfy it at once.
    // The 100 ms polls let the deadline be checked even when nothing arrives.
    while (!done(linesOf(fromErrors ? errors_ : output_))) {
        if (out_ < 0 && err_ < 0) {
            throw std::runtime_error(program_.toStdString() +
                                     " ended early: " + errors_.trimmed().toStdString());
        }
        if (Clock::now() > deadline) {
            throw std::runtime_error(program_.toStdString() +
                                     " timed out: " + errors_.trimmed().toStdString());
        }
        readSome(100);
    }
    return Clock::now();
}

Clock::time_point Launched::send(const QByteArray& line) {
    const QByteArray bytes = line + '\n';
    // A short write counts as failure. Without `input`, in_ stays -1 and the write fails.
    if (write(in_, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size()) {
        throw std::runtime_error("cannot write to " + program_.toStdString());
    }
    return Clock::now();
}

Clock::time_point Launched::firstLineAt() const {
    if (!firstLine_) {
        throw std::runtime_error(program_.toStdString() + " wrote no line");
    }
    return *firstLine_;
}

// The pipes close as the process ends; its status is there a moment later.
void Launched::reap() {
    int status = 0;
    rusage usage{};
    // wait4 blocks until the child ends. On Linux, ru_maxrss is in KiB.
    wait4(pid_, &status, 0, &usage);
    exit_ = {Clock::now(), status, usage.ru_maxrss};
    exited_ = true;
}

Launched::Exit Launched::wait() {
    if (!exited_) {
        waitAll({this});
    }
    return exit_;
}

QStringList Launched::outputLines() const {
    return linesOf(output_);
}

QStringList Launched::errorLines() const {
    return linesOf(errors_);
}

void Launched::requireSuccess() const {
    if (!exited_ || !WIFEXITED(exit_.status) || WEXITSTATUS(exit_.status) != 0) {
        throw std::runtime_error(program_.toStdString() +
                                 " failed: " + errors_.trimmed().toStdString());
    }
}

Launched::Exit Launched::kill() {
    if (pid_ > 0 && !exited_) {
        ::kill(pid_, SIGTERM);
        wait();
    }
    return exit_;
}

void waitAll(const std::vector<Launched*>& processes) {
    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        for (Launched* process : processes) {
            if (process->exited_) {
                continue;
            }
            // A process whose two pipes are both closed is reaped instead of polled.
            if (!process->open()) {
                process->reap();
                continue;
            }
            fds.push_back({process->out_, POLLIN, 0});
            fds.push_back({process->err_, POLLIN, 0});
        }
        if (fds.empty()) {
            return;
        }
        // A full minute with no output from any process counts as a hang, even while the processes
        // are still running.
        if (poll(fds.data(), fds.size(), 60000) <= 0) {
            throw std::runtime_error("no process ended within a minute");
        }
        for (Launched* process : processes) {
            if (!process->exited_) {
                process->readReady(fds.data(), static_cast<int>(fds.size()));
            }
        }
    }
}

}  // namespace bench
