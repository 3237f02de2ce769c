#include "forms/frmSetContador.h"

#include "forms/basTolvenas.h"
#include "numbering/Contador.h"
#include "numbering/ValorContador.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

using platform::Error;

namespace {

// The texts the office has always seen, kept character for character (odd spellings
// included): the tests compare them exactly.
const QString kNoNumerico = QStringLiteral("debe ingresar un valor numerico");
const QString kNegativo = QStringLiteral("El contador no puede ser negativo");
const QString kFueraDeRango =
    QStringLiteral("El contador debe estar entre -2147483648 y 2147483647");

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
            const contador::ValorTecleado valor = contador::valorTecleado(txtContador->text());
            if (valor.rechazo == contador::RechazoValor::NoNumerico) {
                platform::MsgBox(kNoNumerico, platform::MsgIcon::Exclamation);
                return;
            }
            // A value refused past the text fails before any statement.
            if (valor.rechazo) {
                throw Error(
                    platform::runtime::kOverflow, QString(),
                    valor.rechazo == contador::RechazoValor::Negativo ? kNegativo : kFueraDeRango);
            }
            contador::establecer(basTolvenas::manejo, tipoNro, Anio, valor.numero);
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
