/*
 * Turns the --desde and --hasta options into a Period of yyyy-MM-dd strings, and turns history
 * values into local "yyyy-MM-dd HH:mm:ss" text, so that testing whether a moment lies in a period
 * is a plain string comparison.
 */
#include "tools/HistoryDates.h"

#include "platform/core/Conversions.h"

#include <QDate>
#include <QDateTime>

namespace tools {

namespace {

// The date of `option` as AAAA-MM-DD; empty when not given.
QString dateOption(const Arguments& arguments, const QString& option) {
    const QString text = arguments.options.value(option);
    if (text.isEmpty()) {
        return {};
    }
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        throw UsageError(QStringLiteral("%1 takes a date as AAAA-MM-DD").arg(option));
    }
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

QString historyMoment(const QVariant& value) {
    // Only a QDateTime value is moved to local time and formatted; any other value is passed on as
    // its text.
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return platform::concatText(value);
}

Period Period::of(const Arguments& arguments) {
    Period period{dateOption(arguments, QStringLiteral("--desde")),
                  dateOption(arguments, QStringLiteral("--hasta"))};
    // Text comparison orders these correctly because both dates are in yyyy-MM-dd form.
    if (!period.from.isEmpty() && !period.to.isEmpty() && period.to < period.from) {
        throw UsageError(QStringLiteral("--hasta is before --desde"));
    }
    return period;
}

bool Period::contains(const QString& moment) const {
    // The upper bound compares only the day part: with to "2026-03-31", the moment "2026-03-31
    // 23:59:59" is cut to "2026-03-31" and so is included; an empty from lets every moment pass.
    return !(moment < from) && (to.isEmpty() || !(moment.left(to.size()) > to));
}

QDateTime Period::start() const {
    return QDate::fromString(from, QStringLiteral("yyyy-MM-dd")).startOfDay();
}

QString Period::description() const {
    if (from.isEmpty()) {
        return to.isEmpty() ? QString() : QStringLiteral(" until ") + to;
    }
    return to.isEmpty() ? QStringLiteral(" since ") + from
                        : QStringLiteral(" from %1 to %2").arg(from, to);
}

}  // namespace tools
