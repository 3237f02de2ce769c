// Number composition: the mask lookup, the counter reservation and the composed number.
#include "forms/frmNuevoInterno.h"

#include "forms/MascaraInterno.h"
#include "forms/basTolvenas.h"
#include "numbering/Mask.h"
#include "platform/ado/Command.h"
#include "platform/core/Conversions.h"
#include "platform/core/Steps.h"

#include <optional>

using platform::Error;
using platform::withSteps;

// The window hands CrearRs an empty record-set reference.
QString frmNuevoInterno::getMascaraNumeroInterno() {
    return mascara::buscar(nullptr);
}

QString frmNuevoInterno::GenerarInternoAutonumerico(std::int16_t& p_Anio, std::int16_t& p_Mes,
                                                    QString& p_Tipo, QString& p_TipoNro) {
    return withSteps(
        [&](int& step) {
            step = 20;
            const QString mascara = getMascaraNumeroInterno();
            const std::int32_t anioContador = numbering::counterYear(mascara, p_Anio, p_Mes, step);
            // A mask without its number section is refused before a counter value is spent.
            step = 170;
            numbering::requireNumberSection(mascara);
            // Every failure the filling can have comes before a counter value is spent.
            numbering::fillMask(mascara, p_Anio, p_Mes, p_Tipo, 0, step);
            const std::int32_t contador = reservarContador(p_TipoNro, anioContador, step);
            return numbering::fillMask(mascara, p_Anio, p_Mes, p_Tipo, contador, step);
        },
        [](const Error& e, int step) {
            return Error(platform::kPassOn,
                         QStringLiteral("mirtax.frmNuevoInterno.GenerarInternoAutomatico:: L:") +
                             QString::number(step) + e.source(),
                         e.description());
        });
}

std::int32_t frmNuevoInterno::anioContadorPara(const QString& anioTexto, const QString& mesTexto) {
    const std::int16_t anio = platform::toInteger(anioTexto);
    const std::optional<QString> guardada = mascara::buscarUtilizable();
    if (!guardada) {
        return anio;
    }
    // The caller reports its own step.
    int step = 0;
    return numbering::counterYear(*guardada, anio, platform::toInteger(mesTexto), step);
}

std::int32_t frmNuevoInterno::reservarContador(const QString& p_TipoNro, std::int32_t anioContador,
                                               int& step) {
    using namespace platform::ado;
    step = 180;
    auto connection = std::make_shared<Connection>();
    connection->setConnectionString(
        basTolvenas::manejo().GetAssemblyConnection()->ConnectionString());
    step = 190;
    connection->Open();
    step = 200;
    Command command;
    command.setActiveConnection(connection);
    step = 210;
    command.CommandType = adCmdStoredProc;
    step = 220;
    command.CommandText = QStringLiteral("generarContadorInterno");
    step = 230;
    if (!p_TipoNro.isEmpty()) {
        step = 240;
        command.parameters().Append(command.CreateParameter(QStringLiteral("@tiponro"), adInteger,
                                                            adParamInput, 0, p_TipoNro));
    } else {
        step = 260;
        command.parameters().Append(
            command.CreateParameter(QStringLiteral("@tiponro"), adInteger, adParamInput, 0, -1));
    }
    step = 280;
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@anio"), adInteger, adParamInput, 0, anioContador));
    step = 290;
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@ultimonumero"), adInteger, adParamOutput, 0));
    step = 300;
    command.Execute();
    step = 310;
    return platform::toLong(command.parameters()(QStringLiteral("@ultimonumero")).value);
}
