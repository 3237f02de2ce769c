/*
 * Builds the start-up window in code: a window sized from twips with resize, so it stays
 * resizable, holding the single Crear button, which applyTabIndices gives the initial focus.
 */
#include "forms/layouts/TolvenasLayout.h"

#include "forms/layouts/LayoutSupport.h"
#include "platform/ui/Twips.h"

using layout_support::placeControl;
using platform::twipsRect;
using platform::twipsToPixels;

void TolvenasLayout::setupUi(QWidget& window) {
    window.setObjectName(QStringLiteral("frmTolvenas"));
    window.setWindowFlags(Qt::Window);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(twipsToPixels(11700), twipsToPixels(8400));

    cmdCrear = placeControl<QPushButton>(window, "cmdCrear", twipsRect(1650, 2070, 6705, 2175));
    cmdCrear->setText(QStringLiteral("Crear"));

    layout_support::applyTabIndices({{cmdCrear, 0}});
}
