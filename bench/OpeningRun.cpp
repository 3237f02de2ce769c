#include "OpeningRun.h"

#include "BenchSeams.h"
#include "Parameters.h"
#include "QueryLog.h"
#include "Timing.h"

#include "app/Program.h"
#include "data/ThreePartNames.h"
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "platform/ado/QtSqlSession.h"
#include "platform/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <stdexcept>

namespace bench {

namespace {

void requireNoMessage(const BenchSeams& seams) {
    if (!seams.messages.isEmpty()) {
        throw std::runtime_error(seams.messages.front().toStdString());
    }
}

}  // namespace

int runWindowLoad() {
    BenchSeams seams;
    // The start-up shows the window; its activation, which loads it, waits in the event queue.
    program::start();
    requireNoMessage(seams);
    auto& form = platform::Instances::get<frmNuevoInterno>();
    if (form.isCargado()) {
        throw std::runtime_error("the window loaded before it could be timed");
    }
    auto log = std::make_shared<QueryLog>(basTolvenas::oManejo);
    basTolvenas::oManejo = log;

    const auto start = Clock::now();
    form.Form_Activate();
    const double seconds = secondsSince(start);
    QCoreApplication::processEvents();
    requireNoMessage(seams);

    QTextStream out(stdout);
    out.setRealNumberPrecision(9);
    out << "seconds " << seconds << "\nclients " << form.cboClientes->count() << '\n';
    for (const QString& query : log->queries) {
        out << "query " << query << '\n';
    }
    return 0;
}

int runFloor(const QStringList& queries) {
    auto session = platform::ado::openSession(configuredConnectionString());
    auto* qtSession = dynamic_cast<platform::ado::QtSqlSession*>(session.get());
    if (!qtSession) {
        throw std::runtime_error("the provider does not run on Qt SQL");
    }
    qsizetype rows = 0;
    const auto start = Clock::now();
    // Reaching the accounting database costs the same here as in the window (on SQLite it is
    // attached when a statement first names it).
    session->query(QStringLiteral("select 1 from DAVOVODEZOVIDA..AGENTES where 1 = 0"));
    for (const QString& sql : queries) {
        QSqlQuery query(qtSession->database());
        query.setForwardOnly(true);
        if (!query.exec(data::rewriteThreePartNames(sql))) {
            throw std::runtime_error("floor query failed: " + sql.toStdString());
        }
        const int columns = query.record().count();
        rows = 0;
        while (query.next()) {
            for (int column = 0; column < columns; ++column) {
                query.value(column).toString();
            }
            ++rows;
        }
    }
    const double seconds = secondsSince(start);
    QTextStream out(stdout);
    out.setRealNumberPrecision(9);
    out << "seconds " << seconds << "\nrows " << rows << '\n';
    return 0;
}

}  // namespace bench
