/*
 * Builds the new-folder window in code, with sizes and positions in twips turned into pixels. Most
 * controls sit on the window itself. The year, month, type, counter and set controls sit inside
 * the framTipo group box, so their coordinates are relative to it and their stacking is fixed in a
 * second call. Three combos come from placeDropDownCombo, and setupUi ends by setting the tab
 * order and centring the window.
 */
#include "forms/layouts/NuevoInternoLayout.h"

#include "forms/layouts/LayoutSupport.h"
#include "platform/ui/TextListModel.h"
#include "platform/ui/Twips.h"

using layout_support::namedFont;
using layout_support::placeControl;
using platform::twipsRect;
using platform::twipsToPixels;

namespace {

// A drop-down combo: an editable box showing its own name, that never adds what is typed
// to its list (the window keeps that list parallel to a twin list). Its entries are plain
// texts kept end to end rather than an item per entry: a list of 100,000 clients fills in
// one step and costs little more memory than the texts.
QComboBox* placeDropDownCombo(QWidget& parent, const char* name, const QRect& geometry) {
    auto* combo = placeControl<QComboBox>(parent, name, geometry);
    // The model is parented to the combo, so it is deleted with it.
    combo->setModel(new platform::TextListModel(combo));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setEditText(QString::fromLatin1(name));
    return combo;
}

}  // namespace

void NuevoInternoLayout::setupUi(QDialog& window) {
    window.setObjectName(QStringLiteral("frmNuevoInterno"));
    // Customised hints with only the title hint: a title bar is requested, with no system menu or
    // buttons.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setWindowTitle(QStringLiteral("Rivaduve Norvia"));
    window.setFixedSize(twipsToPixels(6645), twipsToPixels(3495));
    window.setFont(namedFont(QStringLiteral("Tahoma"), 8.25, false));
    layout_support::fillWithMenuColour(window, QPalette::Window);
    // Needed for the window to paint the Window colour set just above.
    window.setAutoFillBackground(true);

    cmdMascara = placeControl<QPushButton>(window, "cmdMascara", twipsRect(570, 2760, 1185, 375));
    cmdMascara->setText(QStringLiteral("Mascara"));

    cboClientes = placeDropDownCombo(window, "cboClientes", twipsRect(570, 1230, 4725, 315));

    cmdCancelar =
        placeControl<QPushButton>(window, "cmdCancelar", twipsRect(4110, 2760, 1140, 375));
    cmdCancelar->setText(QStringLiteral("Cancelar"));

    cmdGenerar = placeControl<QPushButton>(window, "cmdGenerar", twipsRect(2820, 2760, 1140, 375));
    cmdGenerar->setText(QStringLiteral("Generar"));

    framTipo = placeControl<QGroupBox>(window, "framTipo", twipsRect(570, 1755, 5580, 780));
    framTipo->setTitle(QStringLiteral("Año / Mes / Tipo"));

    // Lies inside cboClientes' rectangle (x 2370 to 3225, within 570 to 5295, on the same row),
    // and the stacking below puts cboClientes over it.
    cboClientesID = placeDropDownCombo(window, "cboClientesID", twipsRect(2370, 1230, 855, 315));

    Label[1] = placeControl<QLabel>(window, "Label(1)", twipsRect(570, 930, 2115, 225));
    Label[1]->setText(QStringLiteral("Seleccione un cliente"));

    Label[0] = placeControl<QLabel>(window, "Label(0)", twipsRect(570, 135, 1995, 240));
    Label[0]->setText(QStringLiteral("Nuevo Tolvena"));
    Label[0]->setFont(namedFont(QStringLiteral("Tahoma"), 8.25, true));

    // Starts above and to the left of the window and, at 7605 wide against 6645, runs past its
    // right edge, so only the bottom line of the box, at 525, falls inside.
    Shape[0] = placeControl<QFrame>(window, "Shape(0)", twipsRect(-225, -45, 7605, 570));
    Shape[0]->setFrameShape(QFrame::Box);

    cmdSet = placeControl<QPushButton>(*framTipo, "cmdSet", twipsRect(4710, 300, 675, 285));
    cmdSet->setText(QStringLiteral("set"));

    txtMes = placeControl<QLineEdit>(*framTipo, "txtMes", twipsRect(1080, 330, 495, 285));
    txtMes->setFont(namedFont(QStringLiteral("Tahoma"), 9, true));

    txtAnio = placeControl<QLineEdit>(*framTipo, "txtAnio", twipsRect(180, 330, 795, 285));
    txtAnio->setFont(namedFont(QStringLiteral("Tahoma"), 9, true));
    txtAnio->setAlignment(Qt::AlignCenter);

    cboTipo = placeControl<QComboBox>(*framTipo, "cboTipo", twipsRect(1680, 300, 1695, 315));

    // Covered by cboTipo in the same way: x 1785 to 3150 lies within 1680 to 3375.
    cboTipoID = placeDropDownCombo(*framTipo, "cboTipoID", twipsRect(1785, 315, 1365, 315));

    lbContador = placeControl<QLabel>(*framTipo, "lbContador", twipsRect(3510, 330, 1005, 165));
    lbContador->setFont(namedFont(QStringLiteral("Tahoma"), 8.25, true));
    // It widens for a counter of more digits than fit, never narrower than drawn.
    lbContador->setMinimumWidth(lbContador->width());

    // Enter presses Generar, or the push button that has the focus.
    cmdGenerar->setDefault(true);

    layout_support::stackTopDown({cmdMascara, cboClientes, cmdCancelar, cmdGenerar, framTipo,
                                  cboClientesID, Label[1], Label[0], Shape[0]});
    // A second call is needed because raising orders a widget only among its siblings.
    layout_support::stackTopDown({cmdSet, txtMes, txtAnio, cboTipo, cboTipoID, lbContador});

    // Labels and the group box take no tab focus and are skipped. cboTipo (2) therefore gets the
    // focus on opening, followed by cboTipoID, Generar, Cancelar, year, month, clients, Mascara,
    // clients ID and set.
    layout_support::applyTabIndices({{cmdMascara, 11},
                                     {cboClientes, 8},
                                     {cmdCancelar, 5},
                                     {cmdGenerar, 4},
                                     {framTipo, 1},
                                     {cboClientesID, 12},
                                     {Label[1], 9},
                                     {Label[0], 0},
                                     {cmdSet, 13},
                                     {txtMes, 7},
                                     {txtAnio, 6},
                                     {cboTipo, 2},
                                     {cboTipoID, 3},
                                     {lbContador, 10}});

    layout_support::centreOnPrimaryScreen(window);
}
