/*
 * Builds the mask dialog in code, with every size and position given in twips and turned into
 * pixels. setupUi places each control and sets the design texts, then fixes the stacking and tab
 * order and centres the window. restoreDesignTexts can run again later to put back the help text
 * and the mask box's initial text.
 */
#include "forms/layouts/ConfigAutonumericoLayout.h"

#include "forms/layouts/LayoutSupport.h"
#include "platform/ui/Twips.h"

#include <limits>

using layout_support::placeControl;
using platform::twipsRect;
using platform::twipsToPixels;

void ConfigAutonumericoLayout::setupUi(QDialog& window) {
    window.setObjectName(QStringLiteral("frmConfigAutonumerico"));
    // Only Qt::CustomizeWindowHint is given beside Qt::Dialog, so no title-bar hints are
    // requested.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    window.setWindowTitle(QString());
    window.setFixedSize(twipsToPixels(5310), twipsToPixels(4365));

    cmdCancelar =
        placeControl<QPushButton>(window, "cmdCancelar", twipsRect(3840, 3780, 1095, 435));
    cmdCancelar->setText(QStringLiteral("Cancelar"));
    // With no automatic default button, Enter reaches a button only through the filter installed
    // next, and only while that button has the focus.
    cmdCancelar->setAutoDefault(false);
    layout_support::pressOnEnterWhileFocused(*cmdCancelar);

    cmdAceptar = placeControl<QPushButton>(window, "cmdAceptar", twipsRect(2580, 3780, 1095, 435));
    cmdAceptar->setText(QStringLiteral("Aceptar"));
    cmdAceptar->setAutoDefault(false);
    layout_support::pressOnEnterWhileFocused(*cmdAceptar);

    txtAyuda = placeControl<QPlainTextEdit>(window, "txtAyuda", twipsRect(270, 960, 4695, 2640));
    QFont fixedPitch = layout_support::namedFont(QStringLiteral("Courier New"), 8.25, false);
    fixedPitch.setStyleHint(QFont::TypeWriter);
    txtAyuda->setFont(fixedPitch);
    layout_support::fillWithMenuColour(*txtAyuda, QPalette::Base);
    txtAyuda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAyuda->setTabChangesFocus(true);

    txtMascara = placeControl<QLineEdit>(window, "txtMascara", twipsRect(270, 450, 4695, 345));
    // No cut of its own: the database column is the only limit on a mask.
    txtMascara->setMaxLength(std::numeric_limits<int>::max());

    Label = placeControl<QLabel>(window, "Label", twipsRect(300, 150, 2415, 285));
    Label->setText(QStringLiteral("Mascara Numero Tolvena"));

    restoreDesignTexts();

    layout_support::stackTopDown({cmdCancelar, cmdAceptar, txtAyuda, txtMascara, Label});
    // The mask box (0) takes the focus on opening; the label (1) has no tab focus and is skipped,
    // so Tab runs on to the help text, Aceptar and Cancelar.
    layout_support::applyTabIndices(
        {{cmdCancelar, 4}, {cmdAceptar, 3}, {txtAyuda, 2}, {txtMascara, 0}, {Label, 1}});

    layout_support::centreOnPrimaryScreen(window);
}

void ConfigAutonumericoLayout::restoreDesignTexts() {
    txtAyuda->setPlainText(kAyudaText);
    txtMascara->setText(QStringLiteral("txtMascara"));
}
