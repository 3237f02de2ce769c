// "Generar": checks the user's choices, composes the folder number and inserts the folder.
#include "forms/frmNuevoInterno.h"

#include "forms/NuevoInternoTextos.h"
#include "forms/basTolvenas.h"
#include "platform/ado/ErrorNumbers.h"
#include "platform/core/Conversions.h"
#include "platform/core/Steps.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

#include <QStringList>

using platform::Error;

namespace {

// The texts the office has always seen and the statements this window sends, kept character
// for character (odd spellings and spacing included): the tests compare them exactly.
const QString kSeleccioneCliente = QStringLiteral("debe seleccionar un cliente");
const QString kTolvenaRepetida = QStringLiteral("Ya existe una tolvena con el número %1.");
// The folder's insert, completed with the quoted number, the client and the quoted tax number.
const QString kInsertTolvena =
    QStringLiteral("insert into tolvenas (Numero, clienteId, clienteCUIT) values (");

// The pieces of `text` between commas; an empty text has none.
QStringList splitAtCommas(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(u',');
}

// The piece at `index`; error 9 when there are fewer pieces.
const QString& piece(const QStringList& pieces, qsizetype index) {
    if (index >= pieces.size()) {
        throw platform::runtime::error(platform::runtime::kSubscriptOutOfRange);
    }
    return pieces[index];
}

// `text` as the inside of a quoted SQL literal: every single quote doubled.
QString sqlLiteralText(const QString& text) {
    return QString(text).replace(u'\'', QStringLiteral("''"));
}

void warn(const QString& text) {
    platform::MsgBox(text, platform::MsgIcon::Exclamation);
}

}  // namespace

void frmNuevoInterno::cmdGenerar_Click() {
    platform::handleSteps(
        [this](int& step) {
            step = 20;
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
            if (!platform::isNumeric(txtAnio->text())) {
                step = 100;
                warn(nuevoInterno::kAnioNoValido);
                return;
            }
            step = 130;
            if (cboClientes->currentIndex() == -1) {
                step = 140;
                warn(kSeleccioneCliente);
                return;
            }
            step = 170;
            QString tipo;
            step = 180;
            QString tipoNro;
            step = 190;
            if (cboTipo->currentIndex() != -1) {
                step = 200;
                tipo = cboTipo->currentText();
                step = 210;
                tipoNro = cboTipoID->itemText(cboTipo->currentIndex());
            }
            step = 230;
            const QStringList cliente =
                splitAtCommas(cboClientesID->itemText(cboClientes->currentIndex()));
            step = 240;
            const std::int32_t clienteId = platform::toLong(piece(cliente, 0));
            step = 250;
            const QString clienteCuit = piece(cliente, 1);
            step = 260;
            // The composer receives copies: nothing it does to them comes back here.
            std::int16_t mes = platform::toInteger(txtMes->text());
            std::int16_t anio = platform::toInteger(txtAnio->text());
            QString tipoCopia = tipo;
            QString tipoNroCopia = tipoNro;
            numero = GenerarInternoAutonumerico(anio, mes, tipoCopia, tipoNroCopia);
            step = 270;
            CrearInternoEnBasedeDatos(numero, clienteId, clienteCuit);
            step = 280;
            setNumeroInterno(numero);
            step = 290;
            cargado = false;
            step = 300;
            hide();
            step = 305;
            platform::End(platform::kExitCreated);
        },
        [](const Error& error, int step) {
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
            step = 20;
            QString sql = kInsertTolvena;
            step = 30;
            sql += QStringLiteral("'") + sqlLiteralText(p_Interno) + QStringLiteral("',");
            step = 40;
            sql += QString::number(p_clienteId) + QStringLiteral(",");
            step = 50;
            sql += QStringLiteral("'") + sqlLiteralText(p_clienteCUIT) + QStringLiteral("')");
            step = 60;
            basTolvenas::manejo().SQL(sql);
            step = 70;
            try {
                basTolvenas::manejo().Ejecutar();
            } catch (const Error& error) {
                if (error.number() != platform::ado::kDuplicateKey) {
                    throw;
                }
                throw Error(error.number(), error.source(), kTolvenaRepetida.arg(p_Interno));
            }
        },
        [](const Error& error, int step) {
            return Error(
                platform::kPassOn,
                QStringLiteral("frmNuevoInterno.CrearInternoEnBasedeDatos.::") + error.source(),
                QStringLiteral("\r\n") + error.description() + platform::linea(step));
        });
}
