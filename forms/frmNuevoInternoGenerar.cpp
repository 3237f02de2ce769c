// "Generar": checks the user's choices, composes the folder number and inserts the folder.
#include "forms/frmNuevoInterno.h"

#include "forms/NuevoInternoRevision.h"
#include "forms/NuevoInternoTextos.h"
#include "forms/basTolvenas.h"
#include "numbering/AnioMes.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Tolvena.h"
#include "platform/ado/ErrorNumbers.h"
#include "platform/core/Conversions.h"
#include "platform/core/Steps.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

#include <QStringList>

using platform::Error;

namespace {

// The texts the office has always seen, kept character for character (odd spellings
// included): the tests compare them exactly.
const QString kSeleccioneCliente = QStringLiteral("debe seleccionar un cliente");
// %1 is filled with the folder number when the insert hits a duplicate key.
const QString kTolvenaRepetida = QStringLiteral("Ya existe una tolvena con el número %1.");

void warn(const QString& text) {
    platform::MsgBox(text, platform::MsgIcon::Exclamation);
}

}  // namespace

void frmNuevoInterno::cmdGenerar_Click() {
    platform::handleSteps(
        [this](int& step) {
            step = 20;
            // The wait cursor stays up for the whole generation, including any warnings shown
            // during it.
            const platform::WaitCursor waiting;
            controladorGenerarInterno();
        },
        platform::showFailure(QStringLiteral("MIRTAX.frmNuevoInterno.cmdGenerar_Click.::"),
                              platform::MsgIcon::Exclamation));
}

void frmNuevoInterno::controladorGenerarInterno() {
    platform::withSteps(
        [this](int& step) {
            step = 20;
            // Nothing is generated when the type lists cannot be read even after a retry;
            // leerTipos has already shown that failure.
            if (!tiposUtilizables()) {
                return;
            }
            // A type is required only when types are listed; with an empty list, generation goes
            // on with an empty type and type number.
            if (cboTipoID->count() > 0) {
                step = 30;
                if (cboTipo->currentIndex() == -1) {
                    step = 40;
                    warn(nuevoInterno::kSeleccioneTipo);
                    return;
                }
            }
            step = 80;
            QString numero;
            step = 90;
            const auto tecleado = numbering::rechazoDeLoTecleado(txtAnio->text(), txtMes->text());
            // This branch and the next give the same warning; they differ only in the step they
            // record.
            if (tecleado == numbering::RechazoAnioMes::AnioNoNumerico) {
                step = 100;
                warn(nuevoInterno::aviso(*tecleado));
                return;
            }
            step = 110;
            if (tecleado) {
                step = 120;
                warn(nuevoInterno::aviso(*tecleado));
                return;
            }
            step = 130;
            // A client is always required, even when no type is.
            if (cboClientes->currentIndex() == -1) {
                step = 140;
                warn(kSeleccioneCliente);
                return;
            }
            step = 150;
            // The year is checked against the stored mask only after the typed year and month pass
            // their own checks.
            if (const auto rechazo =
                    mascara::rechazoDelAnio(basTolvenas::manejo, txtAnio->text())) {
                step = 160;
                warn(nuevoInterno::aviso(*rechazo));
                return;
            }
            step = 170;
            QString tipo;
            step = 180;
            QString tipoNro;
            step = 190;
            // tipo and tipoNro stay empty only when no type is chosen, which the checks above
            // allow only with an empty type list.
            if (cboTipo->currentIndex() != -1) {
                step = 200;
                tipo = cboTipo->currentText();
                step = 210;
                tipoNro = cboTipoID->itemText(cboTipo->currentIndex());
            }
            step = 230;
            // The client's id and CUIT come from the hidden list entry at the same index as the
            // visible name; the CUIT is part 1.
            const QStringList cliente =
                tolvena::partesCliente(cboClientesID->itemText(cboClientes->currentIndex()));
            step = 240;
            const std::int32_t clienteId = tolvena::clienteId(cliente);
            step = 250;
            const QString clienteCuit = tolvena::parte(cliente, 1);
            step = 260;
            // The composer receives copies: nothing it does to them comes back here.
            std::int16_t mes = platform::toInteger(txtMes->text());
            std::int16_t anio = platform::toInteger(txtAnio->text());
            QString tipoCopia = tipo;
            QString tipoNroCopia = tipoNro;
            numero = GenerarInternoAutonumerico(anio, mes, tipoCopia, tipoNroCopia);
            step = 270;
            // The folder is inserted before the number is stored, so a failed insert leaves
            // NumeroInterno empty and the window open.
            CrearInternoEnBasedeDatos(numero, clienteId, clienteCuit);
            step = 280;
            setNumeroInterno(numero);
            step = 290;
            // Clearing cargado makes a later activation reload the lists and the counter.
            cargado = false;
            step = 300;
            hide();
            step = 305;
            // The window ends with the "created" exit code, unlike kExitCancelled from "Cancelar".
            platform::End(platform::kExitCreated);
        },
        [](const Error& error, int step) {
            // The step goes into the source after "L:" and the description is passed on unchanged,
            // unlike the other handlers, which append linea(step).
            return Error(platform::kPassOn,
                         QStringLiteral("MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:") +
                             QString::number(step) + error.source(),
                         error.description());
        });
}

void frmNuevoInterno::CrearInternoEnBasedeDatos(const QString& p_Interno, std::int32_t p_clienteId,
                                                const QString& p_clienteCUIT) {
    platform::withSteps(
        [&](int& step) {
            // tolvena::crear advances step itself, so a failure reports the point inside the
            // insert where it stopped.
            tolvena::crear(basTolvenas::manejo, p_Interno, p_clienteId, p_clienteCUIT, step);
        },
        [&p_Interno](const Error& error, int step) {
            // A number that exists already is named in the office's words.
            const QString description = error.number() == platform::ado::kDuplicateKey
                                            ? kTolvenaRepetida.arg(p_Interno)
                                            : error.description();
            // The leading line break separates this description from whatever text the caller
            // shows before it.
            return Error(
                platform::kPassOn,
                QStringLiteral("frmNuevoInterno.CrearInternoEnBasedeDatos.::") + error.source(),
                QStringLiteral("\r\n") + description + platform::linea(step));
        });
}
