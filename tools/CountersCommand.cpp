// counters: every stored counter with its type.
#include "platform/ado/Provider.h"
#include "platform/core/Conversions.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/Printable.h"

namespace tools {

int runCounters(const ConfiguredDatabase& database, QTextStream& out) {
    // Reading only: a database this user cannot write is read all the same.
    auto session =
        platform::ado::openSession(database.connectionString, platform::ado::Access::ReadOnly);
    // The left join keeps counters whose type has no row in contadortipo; their description prints
    // empty.
    auto rows = session->query(QStringLiteral(
        "select c.tiponro, t.descripcion, c.anio, c.numero from contador c "
        "left join contadortipo t on t.tiponro = c.tiponro order by c.tiponro, c.anio"));
    // An empty table prints one line and still exits with kAllWell.
    if (rows->atEnd()) {
        out << "no counters stored yet\n";
        return kAllWell;
    }
    // Header and rows share the same widths: positive widths align right and -30 pads the
    // description on the left, e.g. type 1 becomes "     1".
    out << QStringLiteral("%1  %2  %3  %4\n")
               .arg(QStringLiteral("tipo"), 6)
               .arg(QStringLiteral("descripcion"), -30)
               .arg(QStringLiteral("anio"), 8)
               .arg(QStringLiteral("valor"), 11);
    for (; !rows->atEnd(); rows->next()) {
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(platform::concatText(rows->value(0)), 6)
                   .arg(printable(platform::concatText(rows->value(1))), -30)
                   .arg(platform::concatText(rows->value(2)), 8)
                   .arg(platform::concatText(rows->value(3)), 11);
    }
    return kAllWell;
}

}  // namespace tools
