#pragma once

#include "tools/Arguments.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace tools {

// A moment of the history as "AAAA-MM-DD HH:MM:SS", local time, whatever the engine keeps.
QString historyMoment(const QVariant& value);

// The days from --desde to --hasta (AAAA-MM-DD, both included); open where one is not given.
struct Period {
    QString from;  // empty: from the start
    QString to;    // empty: to this day

    // Raises UsageError for a date that is not AAAA-MM-DD, or a --hasta before --desde.
    static Period of(const Arguments& arguments);
    // True for a historyMoment inside the period.
    bool contains(const QString& moment) const;
    // The first moment of the period, local midnight of its first day, for a statement to
    // compare the history's moments with; for a period with a first day.
    QDateTime start() const;
    // " since 2026-03-01", " from 2026-03-01 to 2026-03-31" ...; empty for all of it.
    QString description() const;
};

}  // namespace tools
