// preview: the number the next folder of each type would get, reserving nothing.
#include "numbering/Mask.h"
#include "platform/ado/Provider.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/FolderData.h"

#include <QDate>

#include <limits>

namespace tools {

namespace {

// The value of `option`, a whole number from `low` to `high`; `fallback` when not given.
std::int16_t numberOption(const Arguments& arguments, const QString& option, int low, int high,
                          const QString& what, int fallback) {
    if (!arguments.options.contains(option)) {
        return static_cast<std::int16_t>(fallback);
    }
    bool ok = false;
    const int value = arguments.options[option].toInt(&ok);
    if (!ok || value < low || value > high) {
        throw UsageError(QStringLiteral("%1 takes %2").arg(option, what));
    }
    return static_cast<std::int16_t>(value);
}

// What the next folder of one type would be numbered: the program's composition with the
// counter the reservation would return.
QString nextNumber(platform::ado::Session& session, const QString& mask, std::int16_t anio,
                   std::int16_t mes, const OperationType& type) {
    int step = 0;
    const std::int32_t counterYear = numbering::counterYear(mask, anio, mes, step);
    const std::int64_t tiponro = type.tiponro.isEmpty() ? -1 : type.tiponro.toLongLong();
    const std::int32_t current = storedCounter(session, tiponro, counterYear).value_or(0);
    if (current == std::numeric_limits<std::int32_t>::max()) {
        return QStringLiteral("(counter %1 of year %2 is at its limit)")
            .arg(current)
            .arg(counterYear);
    }
    return numbering::fillMask(mask, anio, mes, type.descripcion, current + 1, step);
}

}  // namespace

int runPreview(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out) {
    const QDate today = QDate::currentDate();
    const std::int16_t anio =
        numberOption(arguments, QStringLiteral("--anio"), 0, 99,
                     QStringLiteral("the year's last two digits (YY)"), today.year() % 100);
    const std::int16_t mes = numberOption(arguments, QStringLiteral("--mes"), 1, 12,
                                          QStringLiteral("a month from 1 to 12"), today.month());
    auto session = platform::ado::openSession(database.connectionString);
    const auto mask = storedMask(*session);
    if (!mask) {
        out << "no number mask stored: set one with \"Mascara\" in the program\n";
        return kFoundProblems;
    }
    numbering::requireNumberSection(*mask);
    QList<OperationType> types = operationTypes(*session);
    if (types.isEmpty()) {
        types.append({QString(), QString()});
    }
    out << "next folder numbers for " << QStringLiteral("%1").arg(anio, 2, 10, QLatin1Char('0'))
        << "/" << QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) << " (mask " << *mask
        << "):\n";
    for (const OperationType& type : types) {
        const QString label = type.tiponro.isEmpty()
                                  ? QStringLiteral("(no type)")
                                  : type.tiponro + QStringLiteral(" ") + type.descripcion;
        out << "  " << printable(label) << ": "
            << printable(nextNumber(*session, *mask, anio, mes, type)) << "\n";
    }
    return kAllWell;
}

}  // namespace tools
