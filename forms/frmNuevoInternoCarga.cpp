// Loading of the new-folder window: year and month, the type and client lists, the counter.
#include "forms/frmNuevoInterno.h"

#include "forms/basTolvenas.h"
#include "numbering/Contador.h"
#include "numbering/Listas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Steps.h"
#include "platform/core/TextList.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextListModel.h"

#include <QDate>
#include <QSignalBlocker>

#include <functional>
#include <optional>

using platform::Error;
using platform::TextList;

namespace {

// Empties a list and, for a combo box the user can type into, its text as well.
void emptyList(QComboBox& combo) {
    combo.clear();
    if (combo.isEditable()) {
        combo.clearEditText();
    }
}

// Appends `entries` in one call, without a signal per entry, and leaves no entry selected. An
// empty list of plain texts takes them whole.
void appendEntries(QComboBox& combo, TextList entries) {
    if (entries.isEmpty()) {
        return;
    }
    const QSignalBlocker blocker(combo);
    auto* texts = qobject_cast<platform::TextListModel*>(combo.model());
    if (texts && combo.count() == 0) {
        texts->setTexts(std::move(entries));
    } else {
        combo.addItems(entries.toStringList());
    }
    combo.setCurrentIndex(-1);
}

}  // namespace

void frmNuevoInterno::CargaDatosFormulario() {
    leerTipos([this] {
        const QDate today = QDate::currentDate();
        txtAnio->setText(platform::formatDate(today, QStringLiteral("YY")));
        txtMes->setText(platform::formatDate(today, QStringLiteral("MM")));
    });
}

void frmNuevoInterno::leerTipos(const std::function<void()>& antes) {
    TextList numeros;
    TextList descripciones;
    // A failure is shown after the entries read before it are listed.
    std::optional<Error> failure;
    platform::handleSteps(
        [&](int&) {
            antes();

            emptyList(*cboTipo);
            emptyList(*cboTipoID);

            listas::leerTipos(basTolvenas::manejo, numeros, descripciones);
        },
        [&failure](const Error& error, int) { failure = error; });
    appendEntries(*cboTipoID, std::move(numeros));
    appendEntries(*cboTipo, std::move(descripciones));
    tiposFallaron = failure.has_value();
    if (failure) {
        platform::MsgBox(failure->description() + QStringLiteral("\r\n\r\n") + failure->source(),
                         platform::MsgIcon::None);
    }
}

bool frmNuevoInterno::tiposUtilizables() {
    if (tiposFallaron && cboTipoID->count() == 0) {
        leerTipos([] {});
    }
    return !(tiposFallaron && cboTipoID->count() == 0);
}

void frmNuevoInterno::controladorCargarClientes() {
    TextList nombres;
    TextList identificadores;
    // The entries read before a failure are listed before it is passed on.
    std::optional<Error> failure;
    platform::handleSteps(
        [&](int&) {
            emptyList(*cboClientes);
            emptyList(*cboClientesID);

            listas::leerClientes(basTolvenas::manejo, [&](QStringView generadorid, QStringView cuit,
                                                          QStringView nombre) {
                nombres.append({nombre, u" - ", cuit});
                listas::agregarEntradaCliente(identificadores, generadorid, cuit);
            });
        },
        [&failure](const Error& error, int) { failure = error; });
    appendEntries(*cboClientes, std::move(nombres));
    appendEntries(*cboClientesID, std::move(identificadores));
    if (failure) {
        throw Error(
            platform::kPassOn,
            QStringLiteral("frmNuevoInterno.controladorCargarClientes.::") + failure->source(),
            failure->description() + platform::linea(0));
    }
}

void frmNuevoInterno::CargarContador() {
    platform::withSteps(
        [this](int& step) {
            step = 20;
            if (cboTipoID->count() > 0) {
                step = 40;
                if (cboTipo->currentIndex() == -1) {
                    step = 50;
                    return;
                }
            }
            // No type listed: the counter of no type.
            step = 70;
            const std::int16_t tipoNro =
                listas::numeroDeTipo(cboTipoID->itemText(cboTipo->currentIndex()));
            step = 80;
            const std::int32_t anio = anioContadorPara(txtAnio->text(), txtMes->text());
            const std::int32_t valor = contador::leer(basTolvenas::manejo, tipoNro, anio, step);
            step = 180;
            lbContador->setText(platform::formatNumber(valor, QStringLiteral("000000")));
            lbContador->resize(lbContador->sizeHint().width(), lbContador->height());
        },
        [](const Error& error, int step) {
            return Error(platform::kPassOn,
                         QStringLiteral("frmNuevoInterno.cargarContador.::") + error.source(),
                         error.description() + platform::linea(step));
        });
}
