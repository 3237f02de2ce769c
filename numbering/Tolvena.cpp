/*
 * Splits a client's hidden list entry into comma-separated pieces, reads the client identifier
 * from the first piece, and inserts the folder. The insert is built by concatenating text onto the
 * statement prefix, quoting the number and tax number, and is then set on and executed through the
 * Manejo object.
 */
#include "numbering/Tolvena.h"

#include "numbering/Statements.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"

namespace tolvena {

namespace {

// `text` as the inside of a quoted SQL literal: every single quote doubled.
QString sqlLiteralText(const QString& text) {
    // "O'Brien" becomes "O''Brien", so the quote cannot end the literal early.
    return QString(text).replace(u'\'', QStringLiteral("''"));
}

}  // namespace

QStringList partesCliente(const QString& entrada) {
    // Splitting an empty text would give one empty piece; returning no pieces makes clienteId
    // raise error 9 instead of converting "".
    return entrada.isEmpty() ? QStringList() : entrada.split(u',');
}

const QString& parte(const QStringList& partes, qsizetype index) {
    if (index >= partes.size()) {
        throw platform::runtime::error(platform::runtime::kSubscriptOutOfRange);
    }
    return partes[index];
}

std::int32_t clienteId(const QStringList& partes) {
    return platform::toLong(parte(partes, 0));
}

void crear(const numbering::Manejo& manejo, const QString& p_Interno, std::int32_t p_clienteId,
           const QString& p_clienteCUIT, platform::StepMark step) {
    step = 20;
    QString sql = numbering::sentencias::kInsertTolvena;
    step = 30;
    sql += QStringLiteral("'") + sqlLiteralText(p_Interno) + QStringLiteral("',");
    step = 40;
    // The identifier is written as an unquoted number.
    sql += QString::number(p_clienteId) + QStringLiteral(",");
    step = 50;
    sql += QStringLiteral("'") + sqlLiteralText(p_clienteCUIT) + QStringLiteral("')");
    step = 60;
    // The statement is set first and then executed; a database error surfaces at step 70.
    manejo().SQL(sql);
    step = 70;
    manejo().Ejecutar();
}

}  // namespace tolvena
