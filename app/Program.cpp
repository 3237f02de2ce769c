/*
 * Drives one run of the program. start() loads the start-up window, and run() enters the event
 * loop only when start-up did not already end the program. When the loop ends, run() writes the
 * created folder's number to unbuffered standard output, logs the end, announces on the desktop
 * when asked, and releases everything. The report, the log and the announcement all read the
 * number from the new-folder window, so release() has to come after them.
 */
#include "app/Program.h"

#include "app/DesktopAnnouncement.h"
#include "data/Component.h"
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "forms/frmTolvenas.h"
#include "platform/core/ActivityLog.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SingleInstance.h"

#include <QApplication>
#include <QFile>

#include <unistd.h>

namespace program {

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Tolvenas"));
    QApplication::setQuitOnLastWindowClosed(false);
    data::registerComponent();
}

bool start() {
    auto& inicio = platform::Instances::get<frmTolvenas>();
    // The guard runs the load step; a load that ends the program shows up as platform::ending(),
    // and start() then returns false.
    platform::guard([&inicio] { inicio.Form_Load(); });
    return !platform::ending();
}

int reportResult(int status, QIODevice& out, QIODevice& err) {
    // Only a run that ended with kExitCreated and still has its new-folder window has a number to
    // print; any other status passes through unchanged.
    if (status != platform::kExitCreated || !platform::Instances::exists<frmNuevoInterno>()) {
        return status;
    }
    const QString numero = platform::Instances::get<frmNuevoInterno>().NumeroInterno();
    const QByteArray line = numero.toUtf8() + '\n';
    // A short write counts as a failure: for number 123 the line is 4 bytes, and 3 written (or -1)
    // gives kExitNumberNotWritten.
    if (out.write(line) == line.size()) {
        return status;
    }
    err.write(QStringLiteral("tolvenas: se creó la tolvena %1, pero su número no se pudo escribir "
                             "en la salida estándar: %2\n")
                  .arg(numero, out.errorString())
                  .toUtf8());
    return platform::kExitNumberNotWritten;
}

void release() {
    platform::Instances::reset();
    basTolvenas::oManejo.reset();
}

int run(Announcement announcement) {
    // When start-up already ended the program, the event loop is never entered and the status
    // comes from platform::endStatus().
    const int status = start() ? QApplication::exec() : platform::endStatus();
    // Unbuffered: a failed write shows at once, not in a flush nobody checks.
    QFile out;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QFile err;
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int reported = reportResult(status, out, err);
    if (status == platform::kExitCreated && platform::Instances::exists<frmNuevoInterno>()) {
        platform::logActivity(
            QStringLiteral("Tolvena %1 creada")
                .arg(platform::Instances::get<frmNuevoInterno>().NumeroInterno()));
    }
    platform::logActivity(QStringLiteral("Fin, estado %1").arg(reported));
    // This tests `status`, not `reported`, so the person at the desktop still gets the number when
    // only standard output failed.
    if (announcement == Announcement::Desktop && status == platform::kExitCreated &&
        platform::Instances::exists<frmNuevoInterno>()) {
        announceOnDesktop(platform::Instances::get<frmNuevoInterno>().NumeroInterno());
    }
    // Runs last because every step above reads the new-folder window that release() discards.
    release();
    return reported;
}

}  // namespace program
