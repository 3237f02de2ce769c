/*
 * Mask dialog. On its first activation, cargarMascara puts the stored mask into txtMascara.
 * "Aceptar" runs controladorGuardarMascara, which normalizes the text, warns about an unusable
 * mask, stores it, then unloads and closes so the next opening reads the stored mask again. Load
 * and save failures are shown in a message box tagged with the method's source string.
 */
#include "forms/frmConfigAutonumerico.h"

#include "forms/basTolvenas.h"
#include "numbering/MascaraInterno.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WaitCursor.h"

#include <qdrawutil.h>
#include <QPainter>

#include <memory>

using platform::Error;
using platform::linea;

void frmConfigAutonumerico::paintEvent(QPaintEvent* event) {
    platform::ModalDialog::paintEvent(event);
    QPainter painter(this);
    // qDrawWinPanel draws a flat Windows-style frame around the whole client rectangle.
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// Every opening starts from fresh controls, as laid out.
void frmConfigAutonumerico::Form_Load() {
    // This clears any text left over from an earlier opening before the stored mask is loaded.
    restoreDesignTexts();
    txtMascara->setFocus();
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
    return mascara::buscar(basTolvenas::manejo, std::make_shared<platform::ado::Recordset>());
}

void frmConfigAutonumerico::controladorGuardarMascara() {
    platform::handleSteps(
        [this](int& step) {
            step = 20;
            const QString aGuardar = mascara::aGuardar(txtMascara->text());
            // The box is rewritten only when normalizing changed the text, so the user sees
            // exactly what will be checked and stored.
            if (aGuardar != txtMascara->text()) {
                step = 30;
                txtMascara->setText(aGuardar);
            }
            step = 40;
            // A rejected mask leaves the dialog open with the user's text, so it can be corrected.
            if (const auto rechazo = mascara::rechazo(txtMascara->text())) {
                platform::MsgBox(rechazo->description(), platform::MsgIcon::Exclamation);
                return;
            }
            step = 50;
            QString mascara = txtMascara->text();
            SaveMascaraNumeroInterno(mascara);
            step = 60;
            // Without descargar, the next opening would skip cargar and show this edited text
            // instead of what the database holds.
            descargar();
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
            // The wait cursor is shown only while the mask is being stored.
            const platform::WaitCursor waiting;
            mascara::guardar(basTolvenas::manejo, p_Mascara);
        },
        [](const Error& error, int step) {
            // The step is appended to the description and the source is wrapped in brackets, so
            // the message box shows where saving stopped.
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
