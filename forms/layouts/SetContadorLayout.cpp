/*
 * Builds the counter dialog in code: a tool window with a bold, centred counter box and two
 * buttons that Enter presses only while they have the focus, since neither becomes default.
 * restoreDesignTexts resets the box to "0"; the dialog's Form_Load calls it at each opening.
 */
#include "forms/layouts/SetContadorLayout.h"

#include "forms/layouts/LayoutSupport.h"
#include "platform/ui/Twips.h"

using layout_support::placeControl;
using platform::twipsRect;
using platform::twipsToPixels;

void SetContadorLayout::setupUi(QDialog& window) {
    window.setObjectName(QStringLiteral("frmSetContador"));
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setWindowTitle(QStringLiteral("Establecer Contador"));
    // The size is fixed, so the dialog cannot be resized.
    window.setFixedSize(twipsToPixels(3045), twipsToPixels(1605));

    cmdCancelar = placeControl<QPushButton>(window, "cmdCancelar", twipsRect(1680, 960, 885, 315));
    cmdCancelar->setText(QStringLiteral("Salir"));
    cmdCancelar->setAutoDefault(false);
    layout_support::pressOnEnterWhileFocused(*cmdCancelar);

    cmdAceptar = placeControl<QPushButton>(window, "cmdAceptar", twipsRect(630, 960, 945, 315));
    cmdAceptar->setText(QStringLiteral("Aceptar"));
    cmdAceptar->setAutoDefault(false);
    layout_support::pressOnEnterWhileFocused(*cmdAceptar);

    txtContador = placeControl<QLineEdit>(window, "txtContador", twipsRect(360, 420, 2235, 345));
    txtContador->setFont(layout_support::namedFont(QStringLiteral("Verdana"), 9.75, true));
    txtContador->setAlignment(Qt::AlignCenter);

    restoreDesignTexts();

    layout_support::stackTopDown({cmdCancelar, cmdAceptar, txtContador});
    // The counter box (0) has the focus on opening; Tab then goes to Aceptar and Salir.
    layout_support::applyTabIndices({{cmdCancelar, 2}, {cmdAceptar, 1}, {txtContador, 0}});

    layout_support::centreOnPrimaryScreen(window);
}

void SetContadorLayout::restoreDesignTexts() {
    txtContador->setText(QStringLiteral("0"));
}
