#include "forms/frmSetContador.h"

#include "forms/basTolvenas.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

#include <cmath>
#include <limits>
#include <memory>

using platform::Error;

namespace {

// The texts the office has always seen and the statements this window sends, kept character
// for character (odd spellings and spacing included): the tests compare them exactly.
const QString kNoNumerico = QStringLiteral("debe ingresar un valor numerico");
const QString kFueraDeRango =
    QStringLiteral("El contador debe estar entre -2147483648 y 2147483647");
// The counter of a type and year (one blank before "where"), its update (two) and its insert.
const QString kContadorQuery =
    QStringLiteral("select numero from contador where tiponro = %1 and anio = %2");
const QString kContadorUpdate =
    QStringLiteral("update contador set numero = %1  where tiponro = %2 and anio = %3");
const QString kContadorInsert =
    QStringLiteral("insert into contador (numero , tiponro , anio) values (%1,%2,%3)");

// The column holds a 32-bit counter: a typed value outside it is refused before any statement.
bool cabeEnContador(double value) {
    return value >= double(std::numeric_limits<std::int32_t>::min()) &&
           value <= double(std::numeric_limits<std::int32_t>::max());
}

Error contadorFueraDeRango() {
    return Error(platform::runtime::kOverflow, QString(), kFueraDeRango);
}

// The counter of one type number and year, as both routines query it.
QString consultaContador(std::int16_t tipoNro, std::int32_t anio) {
    return kContadorQuery.arg(tipoNro).arg(anio);
}

// How both routines pass a failure on: they number no steps, hence line 0.
auto pasandoError(const QString& rutina) {
    return [rutina](const Error& error, int step) {
        return Error(platform::kPassOn,
                     QStringLiteral("contable.fmSetContador.") + rutina + QStringLiteral(":: L:") +
                         QString::number(step) + error.source(),
                     error.description());
    };
}

}  // namespace

frmSetContador::frmSetContador() {
    setupUi(*this);
    connect(cmdAceptar, &QPushButton::clicked, this,
            platform::guarded(this, &frmSetContador::cmdAceptar_Click));
    connect(cmdCancelar, &QPushButton::clicked, this,
            platform::guarded(this, &frmSetContador::cmdCancelar_Click));
}

// Every opening starts from fresh controls, as laid out.
void frmSetContador::Form_Load() {
    restoreDesignTexts();
    txtContador->setFocus();
}

void frmSetContador::Form_Activate() {
    if (cargado) {
        return;
    }
    CargarContador();
    cargado = true;
}

void frmSetContador::CargarContador() {
    platform::withSteps(
        [this](int&) {
            basTolvenas::manejo().SQL(consultaContador(tipoNro, Anio));
            std::shared_ptr<platform::ado::Recordset> recordset;
            std::int32_t contador = 0;
            if (basTolvenas::manejo().CrearRs(recordset)) {
                const double numero = platform::toDouble(recordset->Fields("numero").Value());
                contador = platform::toLong(std::floor(numero));
            }
            txtContador->setText(QString::number(contador));
        },
        pasandoError(QStringLiteral("CargarContador")));
}

void frmSetContador::establecerContador() {
    platform::withSteps(
        [this](int&) {
            const platform::WaitCursor waiting;
            const QString texto = txtContador->text();
            if (!platform::isNumeric(texto)) {
                platform::MsgBox(kNoNumerico, platform::MsgIcon::Exclamation);
                return;
            }
            const double valor = std::floor(platform::toDouble(texto));
            if (!cabeEnContador(valor)) {
                throw contadorFueraDeRango();
            }
            const QString numero = QString::number(valor, 'f', 0);
            const QString tipo = QString::number(tipoNro);
            const QString anio = QString::number(Anio);

            basTolvenas::manejo().SQL(consultaContador(tipoNro, Anio));
            std::shared_ptr<platform::ado::Recordset> recordset;
            const QString statement = basTolvenas::manejo().CrearRs(recordset)
                                          ? kContadorUpdate.arg(numero, tipo, anio)
                                          : kContadorInsert.arg(numero, tipo, anio);
            basTolvenas::manejo().SQL(statement);
            basTolvenas::manejo().Ejecutar();
        },
        pasandoError(QStringLiteral("establecerContador")));
}

void frmSetContador::cmdAceptar_Click() {
    try {
        establecerContador();
        cargado = false;
        closeWindow();
    } catch (...) {
        platform::MsgBox(Error::current().description(), platform::MsgIcon::Exclamation);
    }
}

void frmSetContador::cmdCancelar_Click() {
    cargado = false;
    closeWindow();
}

void frmSetContador::leave() {
    cmdCancelar_Click();
}
