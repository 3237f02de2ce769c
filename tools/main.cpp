// tolvenas-db: the administrator's tool for the configured database.
#include "platform/core/Error.h"
#include "tools/Arguments.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// `status`, unless what was written to standard output did not all reach it (a full disk, a
// closed pipe): a command whose output is lost has not done its job.
int withOutputWritten(int status, QTextStream& out, QTextStream& err) {
    out.flush();
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return status;
    }
    // errno may have been reset since the write that failed; the stream's file kept its error.
    const int cause = errno;
    const QString reason = cause != 0                ? QString::fromLocal8Bit(std::strerror(cause))
                           : out.device() != nullptr ? out.device()->errorString()
                                                     : QStringLiteral("write error");
    err << "tolvenas-db: cannot write to standard output: " << reason << "\n";
    return tools::kFailed;
}

int runCommandLine(const QStringList& commandLine, QTextStream& out, QTextStream& err) {
    try {
        const auto arguments = tools::Arguments::parse(commandLine);
        return tools::findCommand(arguments.command)->run(arguments, out);
    } catch (const tools::UsageError& e) {
        err << "tolvenas-db: " << e.what() << " (see tolvenas-db --help)\n";
        return tools::kUsageError;
    } catch (const platform::Error& e) {
        out.flush();
        err << "tolvenas-db: " << e.description() << " (" << e.number() << ", " << e.source()
            << ")\n";
        return tools::kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that went away (tolvenas-db history | head -1) fails the write, which ends the
    // run with status 2 like any other lost output, instead of killing the process unannounced.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVENAS_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return withOutputWritten(runCommandLine(app.arguments().mid(1), out, err), out, err);
}
