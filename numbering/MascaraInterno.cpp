/*
 * Reads, checks and stores the number mask kept in the system table. The private leer reads and
 * trims the stored value, recording steps 20 to 50. buscar and guardada run it under withSteps
 * with pasarError as the failure handler; buscar raises on a blank mask and guardada gives none.
 * buscarUtilizable, pideAnioCorto and rechazoDelAnio build on guardada. rechazo and guardar turn
 * single quotes into blanks before checking or storing.
 */
#include "numbering/MascaraInterno.h"

#include "numbering/Composicion.h"
#include "numbering/Mask.h"
#include "numbering/Statements.h"
#include "platform/core/Conversions.h"
#include "platform/core/Steps.h"

using platform::Error;

namespace mascara {

namespace {

// The text the office has always seen, kept character for character (odd spellings included):
// the tests compare it exactly.
const QString kNoEncontrada = QStringLiteral(
    "No se encuentra la configuración de mascara para autonumerico.\r\n\r\n"
    "En [Menu Principial] -> [Configuración] -> [Configurar Mascara para "
    "autonumerico] puede carga las mascara\r\n\r\n\r\n");

Error noEncontrada() {
    return Error(kMascaraNoEncontrada, QStringLiteral("Obtener Mascara"), kNoEncontrada);
}

// Wraps any failure with the source in brackets and the step's text after the description, so the
// message shows where in the read it arose.
Error pasarError(const Error& e, int step) {
    return Error(platform::kPassOnMask,
                 QStringLiteral("mirtax.getMascaraNumeroInterno.global [") + e.source() + u']',
                 e.description() + platform::linea(step));
}

// The stored value without blanks around it; empty when there is none (steps 20 to 50).
QString leer(const numbering::Manejo& manejo, std::shared_ptr<platform::ado::Recordset>& recordset,
             int& step) {
    step = 20;
    const QString sql = numbering::sentencias::kMascara;
    step = 30;
    manejo().SQL(sql);
    step = 40;
    // No row gives the same empty text as a blank value, so callers cannot tell the two apart.
    if (!manejo().CrearRs(recordset)) {
        return QString();
    }
    step = 50;
    return platform::trimBlanks(
        platform::concatText(recordset->Fields(QStringLiteral("Valor")).Value()));
}

}  // namespace

QString buscar(const numbering::Manejo& manejo,
               std::shared_ptr<platform::ado::Recordset> recordset) {
    return platform::withSteps(
        [&](int& step) {
            const QString valor = leer(manejo, recordset, step);
            // Steps 70 and 80 continue the numbering leer left off at 50.
            step = 70;
            if (valor.isEmpty()) {
                step = 80;
                throw noEncontrada();
            }
            return valor;
        },
        pasarError);
}

std::optional<QString> guardada(const numbering::Manejo& manejo) {
    const QString valor = platform::withSteps(
        [&manejo](int& step) {
            // A record set of its own, since guardada receives none from its caller.
            std::shared_ptr<platform::ado::Recordset> recordset;
            return leer(manejo, recordset, step);
        },
        pasarError);
    if (valor.isEmpty()) {
        return std::nullopt;
    }
    return valor;
}

std::optional<QString> buscarUtilizable(const numbering::Manejo& manejo) {
    std::optional<QString> valor = guardada(manejo);
    // A mask without its number section is dropped as well, so anioPara falls back to the typed
    // year.
    if (valor && !numbering::hasNumberSection(*valor)) {
        return std::nullopt;
    }
    return valor;
}

std::optional<Error> rechazo(const QString& p_Mascara) {
    // Quotes become blanks as guardar stores the mask and blanks around it go as leer reads it
    // back, so the check sees the mask the composition would see.
    const QString guardada = platform::trimBlanks(QString(p_Mascara).replace(u'\'', u' '));
    try {
        numbering::revisarMascara(guardada);
        return std::nullopt;
    } catch (const Error& error) {
        // Only platform::Error is turned into a returned value; anything else propagates.
        return error;
    }
}

bool pideAnioCorto(const numbering::Manejo& manejo) {
    const std::optional<QString> valor = guardada(manejo);
    // A missing or blank mask never asks for a short year.
    return valor && valor->contains(numbering::kAnioLargo);
}

std::optional<numbering::RechazoAnioMes> rechazoDelAnio(const numbering::Manejo& manejo,
                                                        const QString& anio) {
    // The lambda defers reading the mask until numbering::rechazoDelAnio finds a year isShortYear
    // rejects.
    return numbering::rechazoDelAnio(anio, [&manejo] { return pideAnioCorto(manejo); });
}

QString aGuardar(const QString& texto) {
    // A text of only blanks counts as blank, so "   " stores kPorDefecto; a non-blank text is
    // stored untrimmed.
    return platform::trimBlanks(texto).isEmpty() ? kPorDefecto : texto;
}

std::int64_t cuantas(const numbering::Manejo& manejo) {
    manejo().SQL(numbering::sentencias::kMascaras);
    std::shared_ptr<platform::ado::Recordset> recordset;
    if (!manejo().CrearRs(recordset)) {
        return 0;
    }
    return recordset->Fields(QStringLiteral("cuantas")).Value().toLongLong();
}

void guardar(const numbering::Manejo& manejo, QString& p_Mascara) {
    using namespace numbering::sentencias;
    // The change lands in the caller's string before it is placed into the statement text.
    p_Mascara.replace(u'\'', u' ');
    manejo().SQL(kMascara);
    std::shared_ptr<platform::ado::Recordset> recordset;
    // Whether a mask row already exists chooses the update or the insert.
    const QString statement =
        manejo().CrearRs(recordset) ? kMascaraUpdate.arg(p_Mascara) : kMascaraInsert.arg(p_Mascara);
    manejo().SQL(statement);
    manejo().Ejecutar();
}

}  // namespace mascara
