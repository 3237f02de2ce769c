#include "forms/MascaraInterno.h"

#include "forms/basTolvenas.h"
#include "numbering/Mask.h"
#include "platform/core/Conversions.h"
#include "platform/core/Steps.h"

using platform::Error;

namespace mascara {

namespace {

// The text the office has always seen, kept character for character (odd spellings included):
// the tests compare it exactly. The mask's query is kConsulta.
const QString kNoEncontrada = QStringLiteral(
    "No se encuentra la configuración de mascara para autonumerico.\r\n\r\n"
    "En [Menu Principial] -> [Configuración] -> [Configurar Mascara para "
    "autonumerico] puede carga las mascara\r\n\r\n\r\n");

Error noEncontrada() {
    return Error(kMascaraNoEncontrada, QStringLiteral("Obtener Mascara"), kNoEncontrada);
}

Error pasarError(const Error& e, int step) {
    return Error(platform::kPassOnMask,
                 QStringLiteral("mirtax.getMascaraNumeroInterno.global [") + e.source() + u']',
                 e.description() + platform::linea(step));
}

// The stored value without blanks around it; empty when there is none (steps 20 to 50).
QString leer(std::shared_ptr<platform::ado::Recordset>& recordset, int& step) {
    step = 20;
    const QString sql = kConsulta;
    step = 30;
    basTolvenas::manejo().SQL(sql);
    step = 40;
    if (!basTolvenas::manejo().CrearRs(recordset)) {
        return QString();
    }
    step = 50;
    return platform::trimBlanks(
        platform::concatText(recordset->Fields(QStringLiteral("Valor")).Value()));
}

}  // namespace

QString buscar(std::shared_ptr<platform::ado::Recordset> recordset) {
    return platform::withSteps(
        [&recordset](int& step) {
            const QString valor = leer(recordset, step);
            step = 70;
            if (valor.isEmpty()) {
                step = 80;
                throw noEncontrada();
            }
            return valor;
        },
        pasarError);
}

std::optional<QString> buscarUtilizable() {
    const QString valor = platform::withSteps(
        [](int& step) {
            std::shared_ptr<platform::ado::Recordset> recordset;
            return leer(recordset, step);
        },
        pasarError);
    if (valor.isEmpty() || !numbering::hasNumberSection(valor)) {
        return std::nullopt;
    }
    return valor;
}

}  // namespace mascara
