/*
 * Builds the four windows through their layout classes and checks them against expected tables.
 * The tables cover each control's kind, text, geometry, parent and stacking, plus window flags,
 * sizes and centring, fonts, text alignment, tab order and which button Enter presses. kindOf and
 * textOf map Qt widget classes onto the kind names and texts the tables use. expectControls checks
 * each row, then each container's children in order. The key helpers send keys to whichever widget
 * has focus, so tests that press keys show the window and let its events run first.
 */
#include "forms/layouts/ConfigAutonumericoLayout.h"
#include "forms/layouts/NuevoInternoLayout.h"
#include "forms/layouts/SetContadorLayout.h"
#include "forms/layouts/TolvenasLayout.h"
#include "support/Keys.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Converts to std::string so that gtest prints mismatched texts readably.
std::string str(const QString& text) {
    return text.toStdString();
}

// Formats a rectangle as "x,y wxh", so a geometry mismatch shows all four numbers.
std::string rectText(const QRect& rect) {
    return str(QStringLiteral("%1,%2 %3x%4")
                   .arg(rect.x())
                   .arg(rect.y())
                   .arg(rect.width())
                   .arg(rect.height()));
}

// The kind of a control, as the expected layouts below name it.
std::string kindOf(const QWidget& control) {
    // The order of checks matters: QLabel derives from QFrame, so labels must be matched before
    // the frame test below.
    if (qobject_cast<const QPushButton*>(&control) != nullptr) {
        return "command button";
    }
    // An editable combo is a "drop-down combo"; a non-editable one is a "drop-down list".
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        return combo->isEditable() ? "drop-down combo" : "drop-down list";
    }
    if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
        return "text box";
    }
    if (qobject_cast<const QPlainTextEdit*>(&control) != nullptr) {
        return "multi-line text box";
    }
    if (qobject_cast<const QLabel*>(&control) != nullptr) {
        return "label";
    }
    if (qobject_cast<const QGroupBox*>(&control) != nullptr) {
        return "frame";
    }
    // Only a plain QFrame drawn as a box counts as a shape. The exact meta-object comparison
    // excludes QFrame subclasses such as labels and text editors.
    const auto* frame = qobject_cast<const QFrame*>(&control);
    if (frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject &&
        frame->frameShape() == QFrame::Box) {
        return "shape";
    }
    // Any other widget reports its class name, so an unexpected kind shows up in the failure
    // message.
    return control.metaObject()->className();
}

// A combo reports its current text, and any control not listed here, such as a shape, reports an
// empty text.
QString textOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return button->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        return combo->currentText();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->text();
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&control)) {
        return edit->toPlainText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    return {};
}

struct ControlRow {
    const char* name;
    const char* kind;
    QString text;
    QRect geometry;
    // The object name of the expected parent widget.
    const char* parent;
};

// Checks every row against the live control of that name, and that each container holds
// exactly its listed controls, stacked so that the first listed lies on top.
void expectControls(const QWidget& window, const std::vector<ControlRow>& rowsTopDown) {
    // Groups the table's names by their actual parent, keeping the table's top-down order.
    std::map<const QWidget*, std::vector<std::string>> namesTopDown;
    for (const ControlRow& row : rowsTopDown) {
        SCOPED_TRACE(row.name);
        // The search looks at all descendants by exact object name, and the name must match
        // exactly one widget.
        const auto matches = window.findChildren<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_EQ(matches.size(), 1);
        const QWidget& control = *matches.front();
        EXPECT_EQ(kindOf(control), row.kind);
        EXPECT_EQ(str(textOf(control)), str(row.text));
        EXPECT_EQ(rectText(control.geometry()), rectText(row.geometry));
        EXPECT_EQ(str(control.parentWidget()->objectName()), row.parent);
        namesTopDown[control.parentWidget()].push_back(row.name);
    }
    for (const auto& [container, names] : namesTopDown) {
        std::vector<std::string> bottomUp;
        // A container's children come in stacking order from bottom to top; non-widget children
        // are skipped.
        for (const QObject* child : container->children()) {
            if (child->isWidgetType()) {
                bottomUp.push_back(str(child->objectName()));
            }
        }
        // Compared with the reversed table order, so each container's table entries must be
        // complete and listed from top to bottom.
        EXPECT_EQ(bottomUp, std::vector<std::string>(names.rbegin(), names.rend()))
            << "children of " << str(container->objectName()) << ", bottom to top";
    }
}

// The named control that `widget` is or belongs to (a combo box's inner edit field).
std::string controlName(const QWidget* widget) {
    // Climbs to the nearest named ancestor, so a combo box's unnamed inner edit field reports the
    // combo's name.
    while (widget != nullptr && widget->objectName().isEmpty()) {
        widget = widget->parentWidget();
    }
    return widget == nullptr ? "(none)" : str(widget->objectName());
}

std::string focusedControl() {
    return controlName(QApplication::focusWidget());
}

// processEvents lets the show and the window activation be handled before any key is sent.
void showAndSettle(QWidget& window) {
    window.show();
    QApplication::processEvents();
}

// Sends a key as the keyboard does, with the text it types, to the focused widget.
void pressKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key must go somewhere, so with no focused widget the helper stops with a failure instead
    // of dereferencing null.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    ::pressKey(*target, key, text, modifiers);
}

void pressTab() {
    pressKey(Qt::Key_Tab, QStringLiteral("\t"));
}

void pressBacktab() {
    // Back-tab is sent with Shift held, as the keyboard sends it.
    pressKey(Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
}

void pressEnter() {
    pressKey(Qt::Key_Return, QStringLiteral("\r"));
}

// The four windows, laid out as the program lays them out.
class FormLayouts : public ::testing::Test {
  protected:
    // Every test starts from freshly laid out windows. Each window member is declared before its
    // layout, so it exists when setupUi fills it.
    void SetUp() override {
        tolvenas.setupUi(tolvenasWindow);
        nuevoInterno.setupUi(nuevoInternoWindow);
        config.setupUi(configWindow);
        contador.setupUi(contadorWindow);
    }

    QWidget tolvenasWindow;
    TolvenasLayout tolvenas;
    QDialog nuevoInternoWindow;
    NuevoInternoLayout nuevoInterno;
    QDialog configWindow;
    ConfigAutonumericoLayout config;
    QDialog contadorWindow;
    SetContadorLayout contador;
};

TEST_F(FormLayouts, TolvenasControls) {
    expectControls(tolvenasWindow,
                   {{"cmdCrear", "command button", "Crear", {110, 138, 447, 145}, "frmTolvenas"}});
}

TEST_F(FormLayouts, NuevoInternoControls) {
    expectControls(
        nuevoInternoWindow,
        {
            {"cmdMascara", "command button", "Mascara", {38, 184, 79, 25}, "frmNuevoInterno"},
            {"cboClientes", "drop-down combo", "cboClientes", {38, 82, 315, 21}, "frmNuevoInterno"},
            {"cmdCancelar", "command button", "Cancelar", {274, 184, 76, 25}, "frmNuevoInterno"},
            {"cmdGenerar", "command button", "Generar", {188, 184, 76, 25}, "frmNuevoInterno"},
            {"framTipo", "frame", "Año / Mes / Tipo", {38, 117, 372, 52}, "frmNuevoInterno"},
            {"cboClientesID",
             "drop-down combo",
             "cboClientesID",
             {158, 82, 57, 21},
             "frmNuevoInterno"},
            {"Label(1)", "label", "Seleccione un cliente", {38, 62, 141, 15}, "frmNuevoInterno"},
            {"Label(0)", "label", "Nuevo Tolvena", {38, 9, 133, 16}, "frmNuevoInterno"},
            {"Shape(0)", "shape", "", {-15, -3, 507, 38}, "frmNuevoInterno"},
            {"cmdSet", "command button", "set", {314, 20, 45, 19}, "framTipo"},
            {"txtMes", "text box", "", {72, 22, 33, 19}, "framTipo"},
            {"txtAnio", "text box", "", {12, 22, 53, 19}, "framTipo"},
            {"cboTipo", "drop-down list", "", {112, 20, 113, 21}, "framTipo"},
            {"cboTipoID", "drop-down combo", "cboTipoID", {119, 21, 91, 21}, "framTipo"},
            {"lbContador", "label", "", {234, 22, 67, 11}, "framTipo"},
        });
    // Controls of an indexed group are reached through arrays, and each element's object name
    // carries its index in parentheses.
    EXPECT_EQ(nuevoInterno.Label[0]->objectName(), QStringLiteral("Label(0)"));
    EXPECT_EQ(nuevoInterno.Label[1]->objectName(), QStringLiteral("Label(1)"));
    EXPECT_EQ(nuevoInterno.Shape[0]->objectName(), QStringLiteral("Shape(0)"));
}

TEST_F(FormLayouts, ConfigAutonumericoControls) {
    // The help text is compared with line feeds, because the plain-text editor returns CRLF
    // endings as LF.
    expectControls(
        configWindow,
        {
            {"cmdCancelar",
             "command button",
             "Cancelar",
             {256, 252, 73, 29},
             "frmConfigAutonumerico"},
            {"cmdAceptar",
             "command button",
             "Aceptar",
             {172, 252, 73, 29},
             "frmConfigAutonumerico"},
            {"txtAyuda",
             "multi-line text box",
             QString(kAyudaText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
             {18, 64, 313, 176},
             "frmConfigAutonumerico"},
            {"txtMascara", "text box", "txtMascara", {18, 30, 313, 23}, "frmConfigAutonumerico"},
            {"Label",
             "label",
             "Mascara Numero Tolvena",
             {20, 10, 161, 19},
             "frmConfigAutonumerico"},
        });
    EXPECT_EQ(config.txtAyuda->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(FormLayouts, SetContadorControls) {
    expectControls(
        contadorWindow,
        {
            {"cmdCancelar", "command button", "Salir", {112, 64, 59, 21}, "frmSetContador"},
            {"cmdAceptar", "command button", "Aceptar", {42, 64, 63, 21}, "frmSetContador"},
            {"txtContador", "text box", "0", {24, 28, 149, 23}, "frmSetContador"},
        });
}

// For each overlapping pair, the centre of the upper control also lies inside the covered one. At
// that point, childAt must resolve to the upper control. For example, Label(0) at 38,9 133x16 has
// its centre at 104,16, which lies inside Shape(0) at -15,-3 507x38.
TEST_F(FormLayouts, OverlappingControlsAreCoveredByTheOneListedFirst) {
    const struct {
        QWidget* container;
        QWidget* covered;
        QWidget* onTop;
    } overlaps[] = {
        {&nuevoInternoWindow, nuevoInterno.cboClientesID, nuevoInterno.cboClientes},
        {nuevoInterno.framTipo, nuevoInterno.cboTipoID, nuevoInterno.cboTipo},
        {&nuevoInternoWindow, nuevoInterno.Shape[0], nuevoInterno.Label[0]},
    };
    for (const auto& overlap : overlaps) {
        SCOPED_TRACE(str(overlap.covered->objectName()));
        const QPoint inBoth = overlap.onTop->geometry().center();
        ASSERT_TRUE(overlap.covered->geometry().contains(inBoth));
        EXPECT_EQ(controlName(overlap.container->childAt(inBoth)),
                  str(overlap.onTop->objectName()));
    }
}

// The main window is resizable. The other three have fixed sizes, equal minimum and maximum, and
// are centred on the screen's available area.
TEST_F(FormLayouts, WindowFrames) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QWidget* window;
        const char* title;
        Qt::WindowFlags flags;
        QSize clientSize;
        bool fixedAndCentred;
    } frames[] = {
        {&tolvenasWindow,
         "Form1",
         Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
             Qt::WindowCloseButtonHint,
         {780, 560},
         false},
        {&nuevoInternoWindow,
         "Rivaduve Norvia",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
         {443, 233},
         true},
        {&configWindow, "", Qt::Dialog | Qt::CustomizeWindowHint, {354, 291}, true},
        {&contadorWindow,
         "Establecer Contador",
         Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
         {203, 107},
         true},
    };
    for (const auto& frame : frames) {
        QWidget& window = *frame.window;
        SCOPED_TRACE(str(window.objectName()));
        EXPECT_TRUE(window.isWindow());
        EXPECT_EQ(str(window.windowTitle()), frame.title);
        // Qt adds a full-screen button hint, used on macOS only, to normal windows.
        EXPECT_EQ(window.windowFlags() & ~Qt::WindowFullscreenButtonHint, frame.flags);
        EXPECT_EQ(window.size(), frame.clientSize);
        if (frame.fixedAndCentred) {
            EXPECT_EQ(window.minimumSize(), frame.clientSize);
            EXPECT_EQ(window.maximumSize(), frame.clientSize);
            // Rounding when centring may shift the window slightly, so up to 2 pixels of Manhattan
            // distance from the screen centre is accepted.
            const QPoint offCentre = window.geometry().center() - screen.center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << rectText(window.geometry());
        } else {
            // A resizable window keeps Qt's unlimited maximum size.
            EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }
}

TEST_F(FormLayouts, Fonts) {
    const struct {
        const QWidget* control;
        const char* family;
        qreal pointSize;
        bool bold;
    } fonts[] = {
        {nuevoInterno.txtMes, "Tahoma", 9, true},
        {nuevoInterno.txtAnio, "Tahoma", 9, true},
        {nuevoInterno.Label[0], "Tahoma", 8.25, true},
        {nuevoInterno.lbContador, "Tahoma", 8.25, true},
        {config.txtAyuda, "Courier New", 8.25, false},
        {contador.txtContador, "Verdana", 9.75, true},
    };
    std::set<const QWidget*> ownFont;
    for (const auto& expected : fonts) {
        SCOPED_TRACE(str(expected.control->objectName()));
        const QFont font = expected.control->font();
        EXPECT_EQ(str(font.family()), expected.family);
        // Point sizes are compared exactly, so fractional sizes such as 8.25 must be set as given.
        EXPECT_EQ(font.pointSizeF(), expected.pointSize);
        EXPECT_EQ(font.bold(), expected.bold);
        ownFont.insert(expected.control);
    }

    // Everything else in the new-folder window uses the window's font.
    for (const QWidget* control : nuevoInternoWindow.findChildren<QWidget*>()) {
        // Unnamed inner widgets and the controls with their own fonts listed above are skipped.
        if (control->objectName().isEmpty() || ownFont.contains(control)) {
            continue;
        }
        SCOPED_TRACE(str(control->objectName()));
        EXPECT_EQ(str(control->font().family()), "Tahoma");
        EXPECT_EQ(control->font().pointSizeF(), 8.25);
        EXPECT_FALSE(control->font().bold());
    }
}

// The help text is eleven lines, the ninth of them empty, each ending in CRLF, 227 characters in
// all. The editor holds the same lines ended by LF.
TEST_F(FormLayouts, HelpTextIsElevenCrLfEndedLinesInAFixedPitchFont) {
    const QStringList lines = {
        QStringLiteral("Constantes:"),
        QStringLiteral("##anio##       (año corto Ej: 14)"),
        QStringLiteral("##aniolargo##  (año largo Ej: 2014)"),
        QStringLiteral("##mes##"),
        QStringLiteral("##numero##"),
        QStringLiteral("##tipo##"),
        QStringLiteral("Mascara del autonumerico es |0000|"),
        QStringLiteral("y el formato es ##numero##|0000|"),
        QString(),
        QStringLiteral("ejemplo:"),
        QStringLiteral("##anio##/##numero##|000000|"),
    };
    EXPECT_EQ(str(kAyudaText), str(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    EXPECT_EQ(kAyudaText.size(), 227);
    EXPECT_EQ(str(config.txtAyuda->toPlainText()),
              str(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')));

    // Whatever font stands in for Courier New, the blanks line up the columns.
    const QFontMetricsF metrics(config.txtAyuda->font());
    // A space as wide as a W, and an i as wide as a W, show that a fixed-pitch font is in use,
    // whatever family stands in for Courier New.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(' ')),
              metrics.horizontalAdvance(QLatin1Char('W')))
        << str(QFontInfo(config.txtAyuda->font()).family());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('W')));
}

// The layouts are built here, not in SetUp, because they must pick up the menu palette while it
// holds the distinct colour.
TEST_F(FormLayouts, MenuColourBackgrounds) {
    // A menu colour unlike the palette's other colours shows where it is used.
    const QColor menu(0x12, 0x34, 0x56);
    const QPalette menuPalette = QApplication::palette("QMenu");
    QPalette distinctMenuPalette = menuPalette;
    distinctMenuPalette.setColor(QPalette::Window, menu);
    QApplication::setPalette(distinctMenuPalette, "QMenu");
    QDialog newFolderWindow;
    NuevoInternoLayout newFolder;
    newFolder.setupUi(newFolderWindow);
    QDialog maskWindow;
    ConfigAutonumericoLayout mask;
    mask.setupUi(maskWindow);
    // Restores the menu palette before checking, so later tests are unaffected. The windows keep
    // the colour they took during setupUi.
    QApplication::setPalette(menuPalette, "QMenu");

    EXPECT_EQ(newFolderWindow.palette().color(QPalette::Window), menu);
    EXPECT_TRUE(newFolderWindow.autoFillBackground());
    EXPECT_EQ(mask.txtAyuda->viewport()->palette().color(QPalette::Base), menu);
    // The mask window itself keeps its normal background; only its help text's viewport takes the
    // menu colour.
    EXPECT_NE(maskWindow.palette().color(QPalette::Window), menu);
}

// Only txtAnio and txtContador are centred; every other named text box is left-aligned.
TEST_F(FormLayouts, YearAndCounterBoxesCentreTheirText) {
    const std::set<std::string> centred = {"txtAnio", "txtContador"};
    for (const QWidget* window : {&nuevoInternoWindow, &configWindow, &contadorWindow}) {
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->objectName().isEmpty()) {
                continue;  // a combo box's edit field
            }
            SCOPED_TRACE(str(box->objectName()));
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask,
                      centred.contains(str(box->objectName())) ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    }
}

// Focus must start on the ring's first stop. As many Tabs as the ring has stops bring it back to
// the first, and one Back-tab from there reaches the last.
TEST_F(FormLayouts, FocusStartsOnTheFirstTabStopAndTabFollowsTheTabIndices) {
    const struct {
        QWidget* window;
        std::vector<std::string> tabRing;
    } windows[] = {
        {&tolvenasWindow, {"cmdCrear"}},
        {&nuevoInternoWindow,
         {"cboTipo", "cboTipoID", "cmdGenerar", "cmdCancelar", "txtAnio", "txtMes", "cboClientes",
          "cmdMascara", "cboClientesID", "cmdSet"}},
        {&configWindow, {"txtMascara", "txtAyuda", "cmdAceptar", "cmdCancelar"}},
        {&contadorWindow, {"txtContador", "cmdAceptar", "cmdCancelar"}},
    };
    for (const auto& expected : windows) {
        SCOPED_TRACE(str(expected.window->objectName()));
        showAndSettle(*expected.window);
        // Keys go to the focused widget, so this window must be the active one.
        ASSERT_EQ(QApplication::activeWindow(), expected.window);

        std::vector<std::string> visited = {focusedControl()};
        for (std::size_t step = 0; step < expected.tabRing.size(); ++step) {
            pressTab();
            visited.push_back(focusedControl());
        }
        std::vector<std::string> ringAndBack = expected.tabRing;
        ringAndBack.push_back(expected.tabRing.front());
        EXPECT_EQ(visited, ringAndBack);

        pressBacktab();
        EXPECT_EQ(focusedControl(), expected.tabRing.back());
        // Hidden so that the next window can become the active one.
        expected.window->hide();
    }
}

// Every button records its clicks. Enter pressed in a combo or text box presses cmdGenerar, and
// pressed on another button presses that button.
TEST_F(FormLayouts, EnterPressesGenerarUnlessAnotherButtonHasTheFocus) {
    std::vector<std::string> pressed;
    for (QPushButton* button : nuevoInternoWindow.findChildren<QPushButton*>()) {
        QObject::connect(button, &QPushButton::clicked,
                         [&pressed, button] { pressed.push_back(str(button->objectName())); });
    }
    showAndSettle(nuevoInternoWindow);

    const struct {
        QWidget* focus;
        const char* pressedButton;
    } cases[] = {
        {nuevoInterno.cboTipo, "cmdGenerar"},     {nuevoInterno.cmdCancelar, "cmdCancelar"},
        {nuevoInterno.txtAnio, "cmdGenerar"},     {nuevoInterno.cmdMascara, "cmdMascara"},
        {nuevoInterno.cboClientes, "cmdGenerar"}, {nuevoInterno.cmdSet, "cmdSet"},
        {nuevoInterno.txtMes, "cmdGenerar"},
    };
    for (const auto& enter : cases) {
        SCOPED_TRACE(str(enter.focus->objectName()));
        // Given focus as if by Tab, the way a user reaches each control.
        enter.focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focusedControl(), str(enter.focus->objectName()));
        pressed.clear();
        pressEnter();
        EXPECT_EQ(pressed, std::vector<std::string>{enter.pressedButton});
    }
    // Enter in a drop-down combo adds nothing to its list, which has a parallel twin.
    EXPECT_EQ(nuevoInterno.cboClientes->count(), 0);
}

// In the dialogs, Enter in the first focused control presses nothing, and no button is the
// default.
TEST_F(FormLayouts, EnterInTheDialogsPressesNoButton) {
    for (QDialog* dialog : {&configWindow, &contadorWindow}) {
        SCOPED_TRACE(str(dialog->objectName()));
        std::vector<std::string> pressed;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            QObject::connect(button, &QPushButton::clicked,
                             [&pressed, button] { pressed.push_back(str(button->objectName())); });
        }
        showAndSettle(*dialog);
        pressEnter();
        EXPECT_TRUE(pressed.empty());
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << str(button->objectName());
        }
        dialog->hide();
    }
}

// Both Return and the keypad Enter press whichever button has focus. After the last button, Tab
// wraps back to the first stop, a text box.
TEST_F(FormLayouts, EnterInTheDialogsPressesTheFocusedButton) {
    for (QDialog* dialog : {&configWindow, &contadorWindow}) {
        SCOPED_TRACE(str(dialog->objectName()));
        std::vector<std::string> pressed;
        const auto buttons = dialog->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            QObject::connect(button, &QPushButton::clicked,
                             [&pressed, button] { pressed.push_back(str(button->objectName())); });
        }
        showAndSettle(*dialog);
        for (QPushButton* button : buttons) {
            for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
                button->setFocus(Qt::TabFocusReason);
                pressed.clear();
                pressKey(key, QStringLiteral("\r"));
                EXPECT_EQ(pressed, std::vector<std::string>{str(button->objectName())});
            }
        }
        // Back in a text box, Enter presses nothing again.
        pressTab();
        pressed.clear();
        pressEnter();
        EXPECT_TRUE(pressed.empty());
        dialog->hide();
    }
}

// restoreDesignTexts brings the edited boxes back to their texts as laid out, including the help
// text with LF endings.
TEST_F(FormLayouts, RestoreDesignTextsUndoesEdits) {
    config.txtMascara->setText(QStringLiteral("##anio##-##numero##|00|"));
    config.txtAyuda->setPlainText(QStringLiteral("typed over"));
    contador.txtContador->setText(QStringLiteral("41"));

    config.restoreDesignTexts();
    contador.restoreDesignTexts();

    EXPECT_EQ(str(config.txtMascara->text()), "txtMascara");
    EXPECT_EQ(config.txtAyuda->toPlainText(),
              QString(kAyudaText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(str(contador.txtContador->text()), "0");
}

}  // namespace
