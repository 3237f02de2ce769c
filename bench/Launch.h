#pragma once

#include "Timing.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

struct pollfd;

// Processes started without waiting for them, their output read line by line as it comes, so
// that a moment a process says can be timed from outside.
namespace bench {

class Launched {
  public:
    // Starts `program` with `arguments` and `environment`; with `input`, its standard input is a
    // pipe that send() writes to.
    Launched(const QString& program, const QStringList& arguments, const QStringList& environment,
             bool input = false);
    ~Launched();
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

    // Reads the standard output and error until `done` holds for the lines read so far of the
    // error output (`fromErrors`) or of the output; returns the moment of the read after which
    // it held. Fails when the process ends first or after `timeoutMs`.
    Clock::time_point waitFor(bool fromErrors, const std::function<bool(const QStringList&)>& done,
                              int timeoutMs = 120000);

    // Writes `line` to the standard input; returns the moment it was written.
    Clock::time_point send(const QByteArray& line);

    // The moment the first whole line of the standard output was read: a calling script's wait
    // ends there. Fails when none was read yet.
    Clock::time_point firstLineAt() const;

    // The end of a process: when it was seen, its status and its largest resident set.
    struct Exit {
        Clock::time_point at;
        int status = 0;
        long peakRssKib = 0;
    };
    // Reads what the process writes until it closes its output, then waits for its end.
    Exit wait();

    QStringList outputLines() const;
    QStringList errorLines() const;
    // Fails with the error output unless the process ended with status 0.
    void requireSuccess() const;

    // Ends the process (SIGTERM) and waits for it.
    Exit kill();

  private:
    friend void waitAll(const std::vector<Launched*>& processes);
    // Reads what is there to read on the pipes `fds` reported ready; notes the first line.
    void readReady(const pollfd* fds, int count);
    bool readSome(int timeoutMs);
    bool open() const { return out_ >= 0 || err_ >= 0; }
    void reap();

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    Clock::time_point started_;
    QByteArray output_;
    QByteArray errors_;
    bool exited_ = false;
    Exit exit_;
    std::optional<Clock::time_point> firstLine_;
    QString program_;
};

// Reads what all of `processes` write as it comes, until each has ended (Launched::wait for
// many at once).
void waitAll(const std::vector<Launched*>& processes);

}  // namespace bench
