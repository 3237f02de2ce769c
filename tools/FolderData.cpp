/*
 * Reads what the tool needs from the folder database over an open session: the stored mask, the
 * operation types and single counters. Each of these gives an empty result when no row matches.
 * printable rewrites stored text so that it fits on one line of output.
 */
#include "tools/FolderData.h"

#include "platform/core/Conversions.h"

namespace tools {

std::optional<QString> storedMask(platform::ado::Session& session) {
    auto rows = session.query(
        QStringLiteral("select valor from tablasistema where propiedad = 'mascara_interno'"));
    if (rows->atEnd()) {
        return std::nullopt;
    }
    // A value made only of blanks counts as no mask.
    const QString mask = platform::concatText(rows->value(0)).trimmed();
    if (mask.isEmpty()) {
        return std::nullopt;
    }
    return mask;
}

QList<OperationType> operationTypes(platform::ado::Session& session) {
    QList<OperationType> types;
    auto rows = session.query(
        QStringLiteral("select tiponro, descripcion from contadortipo order by descripcion"));
    for (; !rows->atEnd(); rows->next()) {
        types.append({platform::concatText(rows->value(0)), platform::concatText(rows->value(1))});
    }
    return types;
}

std::optional<std::int32_t> storedCounter(platform::ado::Session& session, std::int64_t tiponro,
                                          std::int32_t anio) {
    // tiponro and anio are numbers formatted into the SQL text, not bound as parameters.
    auto rows =
        session.query(QStringLiteral("select numero from contador where tiponro = %1 and anio = %2")
                          .arg(tiponro)
                          .arg(anio));
    if (rows->atEnd()) {
        return std::nullopt;
    }
    return platform::toLong(rows->value(0));
}

QString printable(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            // E.g. a line feed becomes \x0a: two hex digits, padded with zeros.
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace tools
