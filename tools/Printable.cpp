/*
 * Copies a string, replacing each control character with \xNN, its code in hexadecimal, for a line
 * of output.
 */
#include "tools/Printable.h"

namespace tools {

QString printable(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace tools
