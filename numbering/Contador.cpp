/*
 * Reads, sets and reserves the stored counter of a type number and counter year. leer and
 * leerParaEstablecer read through the handler's record set and give 0 while no row exists, and
 * siguiente previews the next value from leer's reading without reserving. establecer picks update
 * or insert by whether the row is found. reservar runs the stored procedure on a connection of its
 * own; when that fails, it raises agotado if the counter reads at its limit. anioPara derives the
 * counter year from the stored mask.
 */
#include "numbering/Contador.h"

#include "numbering/Composicion.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Mask.h"
#include "numbering/Statements.h"
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace numbering::sentencias;

namespace contador {

namespace {

constexpr double kMaximo = std::numeric_limits<std::int32_t>::max();

// True when the stored counter can give no next value; false too when it cannot be read.
bool enElLimite(const numbering::Manejo& manejo, const QString& p_TipoNro,
                std::int32_t anioContador) {
    // A failure of this check counts as not at the limit, so reservar rethrows the procedure's own
    // error rather than one from here.
    try {
        // The same statement leer runs; an empty p_TipoNro reads the kSinTipo row through
        // numeroDeTipo.
        manejo().SQL(kContadorVentana.arg(listas::numeroDeTipo(p_TipoNro)).arg(anioContador));
        std::shared_ptr<platform::ado::Recordset> rs;
        return manejo().CrearRs(rs) &&
               platform::toDouble(rs->Fields(QStringLiteral("numero")).Value()) >= kMaximo;
    } catch (const platform::Error&) {
        return false;
    }
}

}  // namespace

platform::Error agotado(const QString& tipo, std::int32_t anioContador) {
    return platform::Error(
        kContadorAgotado, QStringLiteral("Contador"),
        QStringLiteral("El contador del tipo %1 para el año %2 llegó a su máximo (2147483647) y "
                       "no puede dar otro número: establezca otro valor con el botón \"Set\".")
            .arg(numbering::nombreDelTipo(tipo))
            .arg(anioContador));
}

std::int32_t leer(const numbering::Manejo& manejo, std::int16_t tipoNro, std::int32_t anio,
                  platform::StepMark step) {
    // Each step is recorded before the statement it guards, so a failure reports the last one
    // reached.
    step = 90;
    QString sql = kContadorVentana;
    step = 100;
    sql = sql.arg(tipoNro);
    step = 110;
    sql = sql.arg(anio);
    step = 120;
    manejo().SQL(sql);
    step = 130;
    std::shared_ptr<platform::ado::Recordset> rs;
    if (manejo().CrearRs(rs)) {
        step = 140;
        return platform::toLong(rs->Fields(QStringLiteral("numero")).Value());
    }
    step = 160;
    return 0;
}

std::int32_t siguiente(const numbering::Manejo& manejo, std::int16_t tipoNro,
                       std::int32_t anioContador, const QString& tipo, platform::StepMark step) {
    const std::int32_t actual = leer(manejo, tipoNro, anioContador, step);
    // Checked before adding one, since 2147483647 + 1 would overflow std::int32_t.
    if (actual == std::numeric_limits<std::int32_t>::max()) {
        throw agotado(tipo, anioContador);
    }
    return actual + 1;
}

std::int32_t leerParaEstablecer(const numbering::Manejo& manejo, std::int16_t tipoNro,
                                std::int32_t anio) {
    manejo().SQL(kContador.arg(tipoNro).arg(anio));
    std::shared_ptr<platform::ado::Recordset> recordset;
    if (!manejo().CrearRs(recordset)) {
        return 0;
    }
    const double numero = platform::toDouble(recordset->Fields("numero").Value());
    // std::floor rounds toward minus infinity: a stored 12.7 gives 12 and -1.5 gives -2.
    return platform::toLong(std::floor(numero));
}

void establecer(const numbering::Manejo& manejo, std::int16_t tipoNro, std::int32_t anio,
                const QString& numero) {
    const QString tipo = QString::number(tipoNro);
    const QString anioTexto = QString::number(anio);
    manejo().SQL(kContador.arg(tipoNro).arg(anio));
    std::shared_ptr<platform::ado::Recordset> recordset;
    // Only the row's presence chooses the statement, so a stored 0 still takes the update; the
    // three arguments fill the statement's placeholders in order.
    const QString statement = manejo().CrearRs(recordset)
                                  ? kContadorUpdate.arg(numero, tipo, anioTexto)
                                  : kContadorInsert.arg(numero, tipo, anioTexto);
    manejo().SQL(statement);
    manejo().Ejecutar();
}

std::int32_t reservar(const numbering::Manejo& manejo, const QString& p_TipoNro,
                      const QString& p_Tipo, std::int32_t anioContador, platform::StepMark step) {
    using namespace platform::ado;
    step = 180;
    // The connection string is copied from the handler's connection, so the procedure runs on a
    // separately opened connection.
    auto connection = std::make_shared<Connection>();
    connection->setConnectionString(manejo().GetAssemblyConnection()->ConnectionString());
    step = 190;
    connection->Open();
    step = 200;
    Command command;
    command.setActiveConnection(connection);
    step = 210;
    command.CommandType = adCmdStoredProc;
    step = 220;
    command.CommandText = kReservarContador;
    // The type's number, converted at 240; no type, counted under kSinTipo, at 260.
    step = p_TipoNro.isEmpty() ? 260 : 240;
    const std::int16_t tipoNro = listas::numeroDeTipo(p_TipoNro);
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@tiponro"), adInteger, adParamInput, 0, tipoNro));
    step = 280;
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@anio"), adInteger, adParamInput, 0, anioContador));
    step = 290;
    command.parameters().Append(
        command.CreateParameter(QStringLiteral("@ultimonumero"), adInteger, adParamOutput, 0));
    step = 300;
    // A counter at its limit fails in the database's words: the office is told what to do.
    try {
        command.Execute();
        step = 310;
        // The output parameter holds the reserved value only once Execute has returned.
        return platform::toLong(command.parameters()(QStringLiteral("@ultimonumero")).value);
    } catch (const platform::Error&) {
        // Only a counter read at its limit replaces the database's error; any other failure is
        // rethrown unchanged.
        if (enElLimite(manejo, p_TipoNro, anioContador)) {
            throw agotado(p_Tipo, anioContador);
        }
        throw;
    }
}

std::int32_t anioPara(const numbering::Manejo& manejo, const QString& anioTexto,
                      const QString& mesTexto) {
    const std::int16_t anio = platform::toInteger(anioTexto);
    const std::optional<QString> guardada = mascara::buscarUtilizable(manejo);
    if (!guardada) {
        return anio;
    }
    // With a usable mask the year and month texts are converted again, for counterYear to derive
    // the counter year.
    return numbering::counterYear(*guardada, anio, platform::toInteger(mesTexto));
}

}  // namespace contador
