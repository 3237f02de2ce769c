// Number composition: the mask lookup, the counter reservation and the composed number.
#include "forms/frmNuevoInterno.h"

#include "forms/basTolvenas.h"
#include "numbering/Composicion.h"
#include "numbering/Contador.h"
#include "numbering/MascaraInterno.h"
#include "platform/core/Steps.h"

using platform::Error;

// The window hands CrearRs an empty record-set reference.
QString frmNuevoInterno::getMascaraNumeroInterno() {
    // Looks the mask up through the shared handler basTolvenas::manejo, passing no record set.
    return mascara::buscar(basTolvenas::manejo, nullptr);
}

QString frmNuevoInterno::GenerarInternoAutonumerico(std::int16_t& p_Anio, std::int16_t& p_Mes,
                                                    QString& p_Tipo, QString& p_TipoNro) {
    return platform::withSteps(
        [&](int& step) {
            // Failures are reported against step 20 unless componer, which receives step by
            // reference, changes it; a source "X" then becomes
            // "mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:20X".
            step = 20;
            const QString mascara = getMascaraNumeroInterno();
            return numbering::componer(
                mascara, p_Anio, p_Mes, p_Tipo,
                [&p_TipoNro, &p_Tipo](std::int32_t anioContador, platform::StepMark paso) {
                    // Reserves the counter for the type number and the counter year that componer
                    // passes, through the shared handler; the type texts are read when componer
                    // calls this, not when the lambda is built.
                    return contador::reservar(basTolvenas::manejo, p_TipoNro, p_Tipo, anioContador,
                                              paso);
                },
                step);
        },
        [](const Error& e, int step) {
            // Passes the failure on with its description kept, and with the routine name and step
            // put in front of its source.
            return Error(platform::kPassOn,
                         QStringLiteral("mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:") +
                             QString::number(step) + e.source(),
                         e.description());
        });
}

std::int32_t frmNuevoInterno::anioContadorPara(const QString& anioTexto, const QString& mesTexto) {
    return contador::anioPara(basTolvenas::manejo, anioTexto, mesTexto);
}
