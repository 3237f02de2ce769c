// history: folders created and counter changes, oldest first, as the schema's triggers
// recorded them.
#include "platform/ado/Provider.h"
#include "platform/core/Conversions.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/Printable.h"

#include <QDate>
#include <QDateTime>

namespace tools {

namespace {

// The --desde date as AAAA-MM-DD; empty when not given.
QString fromDate(const Arguments& arguments) {
    const QString text = arguments.options.value(QStringLiteral("--desde"));
    if (text.isEmpty()) {
        return {};
    }
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        throw UsageError(QStringLiteral("--desde takes a date as AAAA-MM-DD"));
    }
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString moment(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return platform::concatText(value);
}

QString text(const QVariant& value) {
    return printable(platform::concatText(value));
}

}  // namespace

int runHistory(const ConfiguredDatabase& database, const Arguments& arguments, QTextStream& out) {
    const QString desde = fromDate(arguments);
    // Reading only: a database this user cannot write is read all the same.
    auto session =
        platform::ado::openSession(database.connectionString, platform::ado::Access::ReadOnly);
    // The statement holds no value: the rows before --desde are left out here.
    auto rows = session->query(
        QStringLiteral("select momento, evento, numero, tiponro, anio, anterior, nuevo, usuario "
                       "from historial order by id"));
    bool any = false;
    for (; !rows->atEnd(); rows->next()) {
        const QString when = moment(rows->value(0));
        if (when < desde) {
            continue;
        }
        any = true;
        out << when << "  ";
        if (text(rows->value(1)) == QStringLiteral("tolvena")) {
            out << "folder " << text(rows->value(2)) << " created";
        } else {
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
    if (!any) {
        out << "nothing recorded" << (desde.isEmpty() ? QString() : " since " + desde) << "\n";
    }
    return kAllWell;
}

}  // namespace tools
