// The new-folder window's events: activation, type changes, the two dialogs and "Cancelar".
#include "forms/frmNuevoInterno.h"

#include "forms/NuevoInternoRevision.h"
#include "forms/NuevoInternoTextos.h"
#include "forms/basTolvenas.h"
#include "forms/frmConfigAutonumerico.h"
#include "forms/frmSetContador.h"
#include "numbering/AnioMes.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/ComboSearch.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/TimingLog.h"
#include "platform/ui/WaitCursor.h"

#include <QKeyEvent>

using platform::guarded;

namespace {

// The failure's description alone, as the counter's refresh and "Set" have always shown it.
void mostrarDescripcion(const platform::Error& error, int) {
    platform::MsgBox(error.description(), platform::MsgIcon::Exclamation);
}

}  // namespace

frmNuevoInterno::frmNuevoInterno() {
    setupUi(*this);
    new platform::ComboSearch(*cboClientes);  // owned by the list it searches

    connect(cmdGenerar, &QPushButton::clicked, this,
            guarded(this, &frmNuevoInterno::cmdGenerar_Click));
    connect(cmdCancelar, &QPushButton::clicked, this,
            guarded(this, &frmNuevoInterno::cmdCancelar_Click));
    connect(cmdMascara, &QPushButton::clicked, this,
            guarded(this, &frmNuevoInterno::cmdMascara_Click));
    connect(cmdSet, &QPushButton::clicked, this, guarded(this, &frmNuevoInterno::cmdSet_Click));

    connect(cboTipo, &QComboBox::activated, this, guarded(this, &frmNuevoInterno::cboTipo_Click));
    connect(cboTipo, &QComboBox::editTextChanged, this,
            guarded(this, &frmNuevoInterno::cboTipo_Change));
    cboTipo->installEventFilter(this);
    // The counter "Generar" uses depends on the year and month as well.
    connect(txtAnio, &QLineEdit::textEdited, this,
            guarded(this, &frmNuevoInterno::txtAnioMes_Change));
    connect(txtMes, &QLineEdit::textEdited, this,
            guarded(this, &frmNuevoInterno::txtAnioMes_Change));
}

QString frmNuevoInterno::NumeroInterno() const {
    return numeroInterno;
}

void frmNuevoInterno::setNumeroInterno(const QString& sNumeroInterno) {
    numeroInterno = sNumeroInterno;
}

void frmNuevoInterno::reject() {
    platform::guard([this] { cmdCancelar_Click(); });
}

bool frmNuevoInterno::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboTipo) {
        // Auto-repeat sends releases while a key is held; only the real one is a key-up. A
        // release whose press went elsewhere (Enter closing a message box) is none either,
        // or each box shown by a key-up would bring the next.
        switch (event->type()) {
            case QEvent::KeyPress:
                if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat()) {
                    teclasEnTipo.insert(key->key());
                }
                break;
            case QEvent::KeyRelease:
                if (const auto* key = static_cast<QKeyEvent*>(event);
                    !key->isAutoRepeat() && teclasEnTipo.remove(key->key())) {
                    platform::guard([this] { cboTipo_KeyUp(); });
                }
                break;
            case QEvent::FocusOut:
                teclasEnTipo.clear();
                break;
            default:
                break;
        }
    }
    return platform::ActivatingWindow<QDialog>::eventFilter(watched, event);
}

void frmNuevoInterno::Form_Activate() {
    if (cargado) {
        return;
    }
    {
        // The wait cursor while the lists load; its images are read here once, not when
        // "Generar" is pressed.
        const platform::WaitCursor waiting;
        CargaDatosFormulario();
        controladorCargarClientes();
    }
    cargado = true;
    platform::logNextPaint(*this, "new-folder window painted with its lists loaded");
}

void frmNuevoInterno::cboTipo_Change() {
    refrescarContador();
}

void frmNuevoInterno::cboTipo_Click() {
    refrescarContador();
}

void frmNuevoInterno::cboTipo_KeyUp() {
    refrescarContador();
}

// Only a year and month that name a counter year: a half-typed one is no error.
void frmNuevoInterno::txtAnioMes_Change() {
    if (numbering::formanAnioContador(txtAnio->text(), txtMes->text())) {
        refrescarContador();
    }
}

void frmNuevoInterno::refrescarContador() {
    platform::handleSteps([this](int&) { CargarContador(); }, mostrarDescripcion);
}

void frmNuevoInterno::cmdMascara_Click() {
    platform::Instances::get<frmConfigAutonumerico>().showModal();
}

void frmNuevoInterno::cmdSet_Click() {
    platform::handleSteps(
        [this](int&) {
            if (!tiposUtilizables()) {
                return;
            }
            if (cboTipoID->count() > 0 && cboTipo->currentIndex() == -1) {
                platform::MsgBox(nuevoInterno::kSeleccioneTipo, platform::MsgIcon::Exclamation);
                return;
            }
            // No counter "Generar" would refuse to use.
            auto rechazo = numbering::rechazoDeLoTecleado(txtAnio->text(), txtMes->text());
            if (!rechazo) {
                rechazo = mascara::rechazoDelAnio(basTolvenas::manejo, txtAnio->text());
            }
            if (rechazo) {
                platform::MsgBox(nuevoInterno::aviso(*rechazo), platform::MsgIcon::Exclamation);
                return;
            }
            auto& dialogo = platform::Instances::get<frmSetContador>();
            dialogo.Anio = anioContadorPara(txtAnio->text(), txtMes->text());
            dialogo.tipoNro = listas::numeroDeTipo(cboTipoID->itemText(cboTipo->currentIndex()));
            dialogo.showModal();
            CargarContador();
        },
        mostrarDescripcion);
}

void frmNuevoInterno::cmdCancelar_Click() {
    setNumeroInterno(QString());
    cargado = false;
    hide();
    platform::End(platform::kExitCancelled);
}
