// history: folders created and counter changes, oldest first, as the schema's triggers
// recorded them.
#include "platform/ado/Provider.h"
#include "platform/core/Conversions.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/HistoryDates.h"
#include "tools/Printable.h"

namespace tools {

namespace {

// Every column is printed through printable, so control characters stored by the triggers stay on
// their line.
QString text(const QVariant& value) {
    return printable(platform::concatText(value));
}

}  // namespace

int runHistory(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out) {
    const Period period = Period::of(arguments);
    // Reading only: a database this user cannot write is read all the same.
    auto session =
        platform::ado::openSession(database.connectionString, platform::ado::Access::ReadOnly);
    QString sql = QStringLiteral(
        "select momento, evento, numero, tiponro, anio, anterior, nuevo, usuario from historial");
    QVariantList values;
    // Without --desde every row is read; with it, period.start() is bound as the only parameter.
    if (!period.from.isEmpty()) {
        sql += QStringLiteral(" where momento >= ?");
        values << period.start();
    }
    // Ordered by id, which gives the order in which the rows were recorded.
    auto rows = session->query(sql + QStringLiteral(" order by id"), values);
    bool any = false;
    for (; !rows->atEnd(); rows->next()) {
        const QString when = historyMoment(rows->value(0));
        any = true;
        out << when << "  ";
        // Rows whose evento is tolvena are folders; every other event is printed as a counter
        // change.
        if (text(rows->value(1)) == QStringLiteral("tolvena")) {
            out << "folder " << text(rows->value(2)) << " created";
        } else {
            // An empty anterior means that the counter row was created, and it is shown as (new).
            const QString before = text(rows->value(5));
            out << "counter of type " << text(rows->value(3)) << ", year " << text(rows->value(4))
                << ": " << (before.isEmpty() ? QStringLiteral("(new)") : before) << " -> "
                << text(rows->value(6));
        }
        const QString user = text(rows->value(7));
        if (!user.isEmpty()) {
            out << "  by " << user;
        }
        out << "\n";
    }
    // An empty history still exits with kAllWell; period.description() is appended to the message.
    if (!any) {
        out << "nothing recorded" << period.description() << "\n";
    }
    return kAllWell;
}

}  // namespace tools
