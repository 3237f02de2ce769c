#include "forms/frmConfigAutonumerico.h"

#include "forms/MascaraInterno.h"
#include "forms/basTolvenas.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

#include <qdrawutil.h>
#include <QPainter>

#include <memory>

using platform::Error;
using platform::linea;

namespace {

// The texts the office has always seen and the statements this window sends, kept character
// for character (odd spellings and spacing included): the tests compare them exactly.
// The mask's update and insert (the mask is the value between the quotes).
const QString kMascaraUpdate =
    QStringLiteral("update tablasistema set valor = '%1' where propiedad = 'mascara_interno'");
const QString kMascaraInsert =
    QStringLiteral("insert into tablasistema (valor,propiedad) values ('%1','mascara_interno')");
const QString kMascaraPorDefecto = QStringLiteral("##anio##/##numero##|00000|");

}  // namespace

frmConfigAutonumerico::frmConfigAutonumerico() {
    setupUi(*this);
    connect(cmdAceptar, &QPushButton::clicked, this,
            platform::guarded(this, &frmConfigAutonumerico::cmdAceptar_Click));
    connect(cmdCancelar, &QPushButton::clicked, this,
            platform::guarded(this, &frmConfigAutonumerico::cmdCancelar_Click));
}

void frmConfigAutonumerico::paintEvent(QPaintEvent* event) {
    platform::ModalDialog::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// Every opening starts from fresh controls, as laid out.
void frmConfigAutonumerico::Form_Load() {
    restoreDesignTexts();
    txtMascara->setFocus();
}

void frmConfigAutonumerico::Form_Activate() {
    if (cargado) {
        return;
    }
    cargarMascara();
    cargado = true;
}

void frmConfigAutonumerico::cargarMascara() {
    platform::handleSteps(
        [this](int&) { txtMascara->setText(getMascaraNumeroInterno()); },
        platform::showFailure(
            QStringLiteral("MIRTAX.frmConfigurarInternoAutonumerico.cargarMascara.::"),
            platform::MsgIcon::Exclamation));
}

// The dialog hands CrearRs a new, unopened record set.
QString frmConfigAutonumerico::getMascaraNumeroInterno() {
    return mascara::buscar(std::make_shared<platform::ado::Recordset>());
}

void frmConfigAutonumerico::controladorGuardarMascara() {
    platform::handleSteps(
        [this](int& step) {
            step = 20;
            if (platform::trimBlanks(txtMascara->text()).isEmpty()) {
                step = 30;
                txtMascara->setText(kMascaraPorDefecto);
            }
            step = 50;
            QString mascara = txtMascara->text();
            SaveMascaraNumeroInterno(mascara);
            step = 60;
            cargado = false;
            step = 70;
            closeWindow();
        },
        platform::showFailure(
            QStringLiteral("MIRTAX.frmConfigurarInternoAutonumerico.controladorGuardarMascara.::"),
            platform::MsgIcon::Exclamation));
}

void frmConfigAutonumerico::SaveMascaraNumeroInterno(QString& p_Mascara) {
    platform::withSteps(
        [&p_Mascara](int&) {
            const platform::WaitCursor waiting;
            p_Mascara.replace(u'\'', u' ');
            basTolvenas::manejo().SQL(mascara::kConsulta);
            std::shared_ptr<platform::ado::Recordset> recordset;
            const QString statement = basTolvenas::manejo().CrearRs(recordset)
                                          ? kMascaraUpdate.arg(p_Mascara)
                                          : kMascaraInsert.arg(p_Mascara);
            basTolvenas::manejo().SQL(statement);
            basTolvenas::manejo().Ejecutar();
        },
        [](const Error& error, int step) {
            return Error(platform::kPassOnMask,
                         QStringLiteral("mirtax.global.SaveMascaraNumeroInterno [") +
                             error.source() + QStringLiteral("]"),
                         error.description() + linea(step));
        });
}

void frmConfigAutonumerico::cmdAceptar_Click() {
    platform::handleSteps(
        [this](int& step) {
            step = 20;
            controladorGuardarMascara();
        },
        platform::showFailure(
            QStringLiteral("Rivaduve.frmConfigurarInternoAutonumerico.cmdAceptar_Click.::"),
            platform::MsgIcon::None));
}

void frmConfigAutonumerico::cmdCancelar_Click() {
    cargado = false;
    closeWindow();
}

void frmConfigAutonumerico::leave() {
    cmdCancelar_Click();
}
