// skipped: each number reserved in a period and never stored, from the history. A reservation
// is a counter the procedure advanced by one (or created at 1); it is stored when a folder
// of the number it composes was created.
#include "numbering/Mask.h"
#include "numbering/Statements.h"
#include "platform/ado/Provider.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/HistoryDates.h"
#include "tools/Printable.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace tools {

namespace {

using platform::ado::Session;

// Folder numbers as the history and the folder table hold them.
QSet<QString> storedNumbers(Session& session) {
    QSet<QString> numbers;
    for (const QString& sql : {QStringLiteral("select numero from historial "
                                              "where evento = 'tolvena'"),
                               QStringLiteral("select Numero from tolvenas")}) {
        for (auto rows = session.query(sql); !rows->atEnd(); rows->next()) {
            numbers.insert(platform::concatText(rows->value(0)));
        }
    }
    return numbers;
}

// Type number -> description; the numbers of a folder without type name none.
QHash<QString, QString> typeDescriptions(Session& session) {
    QHash<QString, QString> descriptions;
    for (auto rows = session.query(numbering::sentencias::kTipos); !rows->atEnd(); rows->next()) {
        descriptions.insert(platform::concatText(rows->value(0)),
                            platform::concatText(rows->value(1)));
    }
    return descriptions;
}

QString storedMask(Session& session) {
    auto rows = session.query(numbering::sentencias::kMascara);
    return rows->atEnd() ? QString() : platform::trimBlanks(platform::concatText(rows->value(0)));
}

// The numbers a reservation can have given: one per year and month "Generar" takes for its
// counter year.
class Composer {
  public:
    Composer(QString mask, QHash<QString, QString> types)
        : mask_(std::move(mask)), types_(std::move(types)) {}

    QStringList numbers(const QString& tiponro, std::int32_t counterYear, std::int32_t value) {
        auto known = yearsAndMonths_.constFind(counterYear);
        if (known == yearsAndMonths_.constEnd()) {
            known = yearsAndMonths_.insert(counterYear,
                                           numbering::yearsAndMonthsOf(mask_, counterYear));
        }
        QStringList composed;
        for (const numbering::YearMonth& when : *known) {
            try {
                composed << numbering::fillMask(mask_, when.year, when.month, types_.value(tiponro),
                                                value);
            } catch (const platform::Error&) {
                // A number the mask cannot compose was never stored either.
            }
        }
        return composed;
    }

  private:
    QString mask_;
    QHash<QString, QString> types_;
    QHash<std::int32_t, QList<numbering::YearMonth>> yearsAndMonths_;
};

// The value a counter change reserved: one more than before, or 1 for a new counter; none for
// a change "set" made.
std::optional<std::int32_t> reservedValue(const QVariant& before, const QVariant& after) {
    if (after.isNull()) {
        return std::nullopt;
    }
    const qlonglong value = after.toLongLong();
    if (before.isNull() ? value == 1 : value == before.toLongLong() + 1) {
        return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

}  // namespace

int runSkipped(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out) {
    const Period period = Period::of(arguments);
    auto session =
        platform::ado::openSession(database.connectionString, platform::ado::Access::ReadOnly);
    const QString mask = storedMask(*session);
    if (!numbering::hasNumberSection(mask)) {
        out << "no usable number mask stored: the numbers of the reservations cannot be "
               "composed; set one with \"Mascara\" in the program\n";
        return kFoundProblems;
    }
    const QSet<QString> stored = storedNumbers(*session);
    Composer composer(mask, typeDescriptions(*session));
    // The statement holds no value: the rows outside the period are left out here.
    auto rows = session->query(
        QStringLiteral("select momento, tiponro, anio, anterior, nuevo, usuario from historial "
                       "where evento = 'contador' order by id"));
    int skipped = 0;
    for (; !rows->atEnd(); rows->next()) {
        const QString when = historyMoment(rows->value(0));
        const auto value = reservedValue(rows->value(3), rows->value(4));
        if (!period.contains(when) || !value) {
            continue;
        }
        const QString tiponro = platform::concatText(rows->value(1));
        const std::int32_t counterYear = rows->value(2).toInt();
        const QStringList numbers = composer.numbers(tiponro, counterYear, *value);
        const bool found = std::any_of(numbers.begin(), numbers.end(),
                                       [&stored](const QString& n) { return stored.contains(n); });
        if (found) {
            continue;
        }
        ++skipped;
        out << when << "  type " << printable(tiponro) << ", year " << counterYear << ", counter "
            << *value << ": "
            << (numbers.isEmpty() ? QStringLiteral("(no number the mask composes)")
                                  : printable(numbers.join(QStringLiteral(" or "))))
            << " never stored";
        const QString user = printable(platform::concatText(rows->value(5)));
        if (!user.isEmpty()) {
            out << "  by " << user;
        }
        out << "\n";
    }
    if (skipped == 0) {
        out << "every number reserved" << period.description() << " was stored\n";
    } else {
        out << skipped << (skipped == 1 ? " number" : " numbers") << " reserved"
            << period.description() << " and never stored\n";
    }
    return kAllWell;
}

}  // namespace tools
