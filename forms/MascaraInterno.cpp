#include "forms/MascaraInterno.h"

#include "app/basTolvenas.h"
#include "platform/core/Conversions.h"
#include "platform/core/Steps.h"

using platform::Error;

namespace mascara {

namespace {
Error noEncontrada() {
    return Error(54330, QStringLiteral("Obtener Mascara"),
                 QStringLiteral("No se encuentra la configuración de mascara para autonumerico."
                                "\r\n\r\n"
                                "En [Menu Principial] -> [Configuración] -> [Configurar Mascara "
                                "para autonumerico] puede carga las mascara\r\n\r\n\r\n"));
}
}  // namespace

QString buscar(std::shared_ptr<platform::ado::Recordset> recordset) {
    return platform::withSteps(
        [&recordset](int& step) {
            step = 20;
            const QString sql = kConsulta;
            step = 30;
            basTolvenas::manejo().SQL(sql);
            step = 40;
            const bool found = basTolvenas::manejo().CrearRs(recordset);
            QString valor;
            if (found) {
                step = 50;
                valor = platform::trimBlanks(
                    platform::concatText(recordset->Fields(QStringLiteral("Valor")).Value()));
            }
            step = 70;
            if (valor.isEmpty()) {
                step = 80;
                throw noEncontrada();
            }
            return valor;
        },
        [](const Error& e, int step) {
            return Error(
                platform::kPassOnMask,
                QStringLiteral("mirtax.getMascaraNumeroInterno.global [") + e.source() + u']',
                e.description() + platform::linea(step));
        });
}

}  // namespace mascara
