/*
 * Turns "name..name" into "name.name" outside single-quoted literals, so SQL Server style names
 * such as "DAVOVODEZOVIDA..AGENTES" read as "DAVOVODEZOVIDA.AGENTES". One dot is dropped only when
 * a name character precedes it and one follows the second dot.
 */
#include "data/ThreePartNames.h"

namespace data {

namespace {
bool endsName(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u']' || c == u'"';
}

bool startsName(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'[' || c == u'"';
}
}  // namespace

QString rewriteThreePartNames(const QString& sql) {
    QString result;
    result.reserve(sql.size());
    bool inLiteral = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            // Each quote flips the state, so a doubled quote inside a literal flips it twice and
            // leaves it inside.
            inLiteral = !inLiteral;
        }
        const bool threePartDot = !inLiteral && c == u'.' && i > 0 && i + 2 < sql.size() &&
                                  sql[i + 1] == u'.' && endsName(sql[i - 1]) &&
                                  startsName(sql[i + 2]);
        result += c;
        if (threePartDot) {
            // Skipping the second dot drops it: "a..b" gives "a.b", while "'a..b'" and "a...b"
            // stay unchanged.
            ++i;
        }
    }
    return result;
}

}  // namespace data
