#include "forms/frmSetContador.h"

#include "forms/basTolvenas.h"
#include "numbering/Contador.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

#include <cmath>
#include <limits>

using platform::Error;

namespace {

// The texts the office has always seen, kept character for character (odd spellings
// included): the tests compare them exactly.
const QString kNoNumerico = QStringLiteral("debe ingresar un valor numerico");
const QString kNegativo = QStringLiteral("El contador no puede ser negativo");
const QString kFueraDeRango =
    QStringLiteral("El contador debe estar entre -2147483648 y 2147483647");

// The column holds a 32-bit counter: a typed value outside it is refused before any statement.
bool cabeEnContador(double value) {
    return value >= double(std::numeric_limits<std::int32_t>::min()) &&
           value <= double(std::numeric_limits<std::int32_t>::max());
}

Error contadorFueraDeRango() {
    return Error(platform::runtime::kOverflow, QString(), kFueraDeRango);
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

// Every opening starts from fresh controls, as laid out.
void frmSetContador::Form_Load() {
    restoreDesignTexts();
    txtContador->setFocus();
}

void frmSetContador::CargarContador() {
    platform::withSteps(
        [this](int&) {
            const std::int32_t contador =
                contador::leerParaEstablecer(basTolvenas::manejo, tipoNro, Anio);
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
            // A negative counter would put a "-" inside the next number.
            if (valor < 0) {
                throw Error(platform::runtime::kOverflow, QString(), kNegativo);
            }
            contador::establecer(basTolvenas::manejo, tipoNro, Anio,
                                 QString::number(valor, 'f', 0));
        },
        pasandoError(QStringLiteral("establecerContador")));
}

// The failure's description alone, as this dialog has always shown it.
void frmSetContador::cmdAceptar_Click() {
    platform::handleSteps(
        [this](int&) {
            establecerContador();
            descargar();
            closeWindow();
        },
        [](const Error& error, int) {
            platform::MsgBox(error.description(), platform::MsgIcon::Exclamation);
        });
}
