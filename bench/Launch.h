#pragma once

#include "Timing.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

#include <sys/types.h>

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

    // The end of a process: when it was seen, its status and its largest resident set.
    struct Exit {
        Clock::time_point at;
        int status = 0;
        long peakRssKib = 0;
    };
    // Waits for the process to end and reads what it wrote last.
    Exit wait();
    // Records an end already reaped (by waitAny) and reads what it wrote last.
    void ended(const Exit& exit);

    QStringList outputLines() const;
    QStringList errorLines() const;
    // Fails with the error output unless the process ended with status 0.
    void requireSuccess() const;

    // Ends the process (SIGTERM) and waits for it.
    Exit kill();

  private:
    void drain();
    bool readSome(int timeoutMs);

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    Clock::time_point started_;
    QByteArray output_;
    QByteArray errors_;
    bool exited_ = false;
    Exit exit_;
    QString program_;
};

// Waits for any of the started processes to end; its pid and end.
std::pair<pid_t, Launched::Exit> waitAny();

}  // namespace bench
