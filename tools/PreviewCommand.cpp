// preview: the number the next folder of each type would get, reserving nothing.
#include "numbering/AnioMes.h"
#include "numbering/Composicion.h"
#include "numbering/Contador.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Mask.h"
#include "platform/core/Error.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/Printable.h"

#include <QDate>

namespace tools {

namespace {

// The value of `option`, a whole number `valid` accepts; `fallback` when not given.
std::int16_t numberOption(const Arguments& arguments, const QString& option, bool (*valid)(double),
                          const QString& what, int fallback) {
    if (!arguments.options.contains(option)) {
        return static_cast<std::int16_t>(fallback);
    }
    bool ok = false;
    const int value = arguments.options[option].toInt(&ok);
    if (!ok || !valid(value)) {
        throw UsageError(QStringLiteral("%1 takes %2").arg(option, what));
    }
    return static_cast<std::int16_t>(value);
}

// What the next folder of one type would be numbered: the composition "Generar" runs, with the
// stored counter plus one where "Generar" reserves. A number "Generar" would refuse for this
// type is told in its words, in brackets.
QString nextNumber(const numbering::Manejo& manejo, const QString& mask, std::int16_t anio,
                   std::int16_t mes, const listas::Tipo& type) {
    const std::int16_t tiponro = listas::numeroDeTipo(type.tiponro);
    const auto nextValue = [&](std::int32_t counterYear, platform::StepMark step) {
        return contador::siguiente(manejo, tiponro, counterYear, type.descripcion, step);
    };
    // A failure is reported by its description: the step of the composition tells no one here.
    try {
        return numbering::componer(mask, anio, mes, type.descripcion, nextValue);
    } catch (const platform::Error& e) {
        if (e.number() != numbering::kNumeroNoGuardable &&
            e.number() != contador::kContadorAgotado) {
            throw;
        }
        return QStringLiteral("(") + e.description() + QStringLiteral(")");
    }
}

}  // namespace

int runPreview(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out) {
    const QDate today = QDate::currentDate();
    const std::int16_t anio =
        numberOption(arguments, QStringLiteral("--anio"), numbering::isShortYear,
                     QStringLiteral("the year's last two digits (YY)"), today.year() % 100);
    const std::int16_t mes = numberOption(arguments, QStringLiteral("--mes"), numbering::isMonth,
                                          QStringLiteral("a month from 1 to 12"), today.month());
    const numbering::Manejo manejo = Manejador(database).manejo();
    const auto mask = mascara::guardada(manejo);
    if (!mask) {
        out << "no number mask stored: set one with \"Mascara\" in the program\n";
        return kFoundProblems;
    }
    numbering::requireNumberSection(*mask);
    QList<listas::Tipo> types = listas::tipos(manejo);
    if (types.isEmpty()) {
        types.append({QString(), QString()});
    }
    out << "next folder numbers for " << QStringLiteral("%1").arg(anio, 2, 10, QLatin1Char('0'))
        << "/" << QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) << " (mask "
        << printable(*mask) << "):\n";
    for (const listas::Tipo& type : types) {
        const QString label = type.tiponro.isEmpty()
                                  ? QStringLiteral("(no type)")
                                  : type.tiponro + QStringLiteral(" ") + type.descripcion;
        out << "  " << printable(label) << ": "
            << printable(nextNumber(manejo, *mask, anio, mes, type)) << "\n";
    }
    return kAllWell;
}

}  // namespace tools
