// The client list as a person uses it: typing over a pick, typing an entry's exact text, and the
// search popup that typing opens.
#include "forms/frmNuevoInterno.h"
#include "numbering/ExpectedStatements.h"
#include "platform/ui/ComboSearch.h"
#include "platform/ui/SingleInstance.h"
#include "support/ComboEntries.h"
#include "support/WindowFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>

#include <memory>

namespace {

class Clientes : public WindowFixture {
  protected:
    // Every helper reaches the same single window, which is created on first use.
    frmNuevoInterno& form() { return platform::Instances::get<frmNuevoInterno>(); }
    QLineEdit& edit() { return *form().cboClientes->lineEdit(); }

    // The window loaded with one type and five clients, the type chosen, the client list focused.
    void SetUp() override {
        // One type, five clients and a mask are answered before the window is shown, so its
        // activation loads them. The clients include a duplicate ACME SA row and two differently
        // accented Díaz names.
        handler->answer(statements::kTipos, {"tiponro", "descripcion"}, {{3, "IVA"}});
        handler->answer(statements::kClientes, {"generadorid", "Documento_Numero", "NOMBRE"},
                        {{10, "30-71234567-0", "ACME SA"},
                         {11, "27-20123000-1", "Díaz, María"},
                         {12, "30-55555555-5", "DIAZ HNOS SRL"},
                         {13, "30-71234567-0", "ACME SA"},
                         {14, "20-12345678-9", "Zapata, Juan"}});
        handler->answer(statements::kMascara, {"valor"}, {{"##tipo##-##numero##|0000|"}});
        form().show();
        // Settling after show lets activation finish before the year, month and type are set.
        settle();
        form().txtAnio->setText(QStringLiteral("26"));
        form().txtMes->setText(QStringLiteral("03"));
        form().cboTipo->setCurrentIndex(0);
        form().activateWindow();
        form().cboClientes->setFocus();
        settle();
        // The key helpers send to the focused widget when no popup is open, so this focus is
        // required.
        ASSERT_EQ(QApplication::focusWidget(), form().cboClientes);
        // These lists are kept so that expectListsUntouched can show that searching and picking
        // never change either combo's entries.
        names = entriesOf(*form().cboClientes);
        identifiers = entriesOf(*form().cboClientesID);
        // Every change of the popup's matches is checked against the model contract.
        auto* search = form().cboClientes->findChild<platform::ComboSearch*>();
        ASSERT_NE(search, nullptr);
        auto* matches =
            search->findChild<QAbstractItemModel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(matches, nullptr);
        // In Fatal mode, any change of the matches model that breaks the item-model contract stops
        // the test at that point.
        matchesTester = std::make_unique<QAbstractItemModelTester>(
            matches, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Where the keyboard's keys go: the open popup, else the focused widget.
    static QWidget* keyTarget() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup != nullptr ? popup : QApplication::focusWidget();
    }

    static void press(int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(keyTarget(), &press);
        settle();
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        // The target is looked up again for the release because the press may have opened or
        // closed the popup.
        QApplication::sendEvent(keyTarget(), &release);
        settle();
    }

    static void type(const QString& text) {
        for (const QChar c : text) {
            // The key code is the uppercase character's code, but the event text keeps the
            // character itself. This way lowercase and accented letters are typed as given.
            press(c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
        }
    }

    // Escape while the popup is open (without it, Escape would press "Cancelar").
    static void closePopup() {
        // Escape is sent only when a popup is open, since otherwise the window would receive it.
        if (QApplication::activePopupWidget() != nullptr) {
            press(Qt::Key_Escape);
        }
    }

    void typeOver(const QString& text) {
        // Selecting all first makes the typed text replace whatever the edit held.
        edit().selectAll();
        type(text);
    }

    // The texts the popup lists, when it is open.
    static QStringList shown() {
        auto* popup = qobject_cast<QListView*>(QApplication::activePopupWidget());
        QStringList texts;
        // A closed or missing popup yields an empty list, which the no-match case compares
        // against.
        if (popup != nullptr && popup->isVisible()) {
            for (int row = 0; row < popup->model()->rowCount(); ++row) {
                texts << popup->model()->index(row, 0).data().toString();
            }
        }
        return texts;
    }

    void expectListsUntouched() {
        EXPECT_EQ(entriesOf(*form().cboClientes), names);
        EXPECT_EQ(entriesOf(*form().cboClientesID), identifiers);
    }

    QStringList names;
    QStringList identifiers;
    std::unique_ptr<QAbstractItemModelTester> matchesTester;
};

TEST_F(Clientes, TypingOverAPickLeavesNoClientAndGenerarWarns) {
    // Index 0 is the first ACME SA, and typing over it clears the pick.
    form().cboClientes->setCurrentIndex(0);
    typeOver(QStringLiteral("Otro cliente"));
    EXPECT_EQ(form().cboClientes->currentText(), QStringLiteral("Otro cliente"));
    EXPECT_EQ(form().cboClientes->currentIndex(), -1);

    form().cmdGenerar->click();
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, QStringLiteral("debe seleccionar un cliente"));
    EXPECT_EQ(seams.boxes[0].icon, platform::MsgIcon::Exclamation);
    // The warning stops Generar before any provider call, any statement execution or any program
    // end.
    EXPECT_TRUE(provider->calls.isEmpty());
    EXPECT_TRUE(handler->executions.isEmpty());
    EXPECT_TRUE(seams.ends.empty());
}

TEST_F(Clientes, AnyEditOfThePickedTextLeavesNoClient) {
    const struct {
        const char* name;
        std::function<void(QLineEdit&)> edit;
    } edits[] = {
        {"one character deleted", [](QLineEdit& e) { e.backspace(); }},
        {"pasted over",
         [](QLineEdit& e) {
             e.selectAll();
             e.insert(QStringLiteral("pegado"));
         }},
        {"one character added",
         [](QLineEdit& e) {
             e.end(false);
             e.insert(QStringLiteral("x"));
         }},
    };
    for (const auto& change : edits) {
        SCOPED_TRACE(change.name);
        // Each edit starts from a fresh pick of the second entry, so no case depends on the one
        // before it.
        form().cboClientes->setCurrentIndex(1);
        change.edit(edit());
        EXPECT_EQ(form().cboClientes->currentIndex(), -1);
        EXPECT_NE(edit().text(), QString());
    }
    // The cursor stays where the user left it.
    form().cboClientes->setCurrentIndex(4);
    // After position 6 in "Zapata, Juan - …", the insert lands there, and the cursor moves just
    // one place, to 7.
    edit().setCursorPosition(6);
    edit().insert(QStringLiteral("x"));
    EXPECT_EQ(edit().text(), QStringLiteral("Zapatax, Juan - 20-12345678-9"));
    EXPECT_EQ(edit().cursorPosition(), 7);
    expectListsUntouched();
}

TEST_F(Clientes, TypingAnEntrysExactTextSelectsTheFirstSuchEntry) {
    typeOver(QStringLiteral("ACME SA - 30-71234567-0"));
    // An exact match picks the first duplicate, index 0, not index 3.
    EXPECT_EQ(form().cboClientes->currentIndex(), 0);
    closePopup();

    // Matching the exact text is case-sensitive, so the lowercase text picks nothing.
    typeOver(QStringLiteral("acme sa - 30-71234567-0"));
    EXPECT_EQ(form().cboClientes->currentIndex(), -1);
    closePopup();

    typeOver(QStringLiteral("Zapata, Juan - 20-12345678-9"));
    closePopup();
    // Closing the popup keeps the pick that typing made.
    EXPECT_EQ(form().cboClientes->currentIndex(), 4);
    form().cmdGenerar->click();
    EXPECT_TRUE(seams.boxes.empty());
    // The executed insert carries the picked client's ID, 14, and its tax number.
    EXPECT_EQ(handler->executions.value(0),
              statements::kTolvenaInsert + QStringLiteral("'IVA-0001',14,'20-12345678-9')"));
}

TEST_F(Clientes, TypingShowsTheEntriesHoldingEveryWordInListOrder) {
    const struct {
        const char* typed;
        QStringList shown;
    } cases[] = {
        {"diaz", {"Díaz, María - 27-20123000-1", "DIAZ HNOS SRL - 30-55555555-5"}},
        // Digits match across the separators of a tax number, as typed or as listed.
        {"20-123", {"Díaz, María - 27-20123000-1", "Zapata, Juan - 20-12345678-9"}},
        {"20123456789", {"Zapata, Juan - 20-12345678-9"}},
        {"juan 2012345678-9", {"Zapata, Juan - 20-12345678-9"}},
        {"acme sa", {"ACME SA - 30-71234567-0", "ACME SA - 30-71234567-0"}},
        {"maria DÍAZ", {"Díaz, María - 27-20123000-1"}},
        {"nadie", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeOver(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(form().cboClientes->currentIndex(), -1);
        // Search never replaces the typed text or picks an entry.
        EXPECT_EQ(edit().text(), QString::fromUtf8(c.typed));
        closePopup();
    }
    expectListsUntouched();
}

// The popup shows whole entries, tax number included, however narrow the box, and stays within
// the screen wherever the window is.
TEST_F(Clientes, ThePopupShowsWholeEntriesWithinTheScreen) {
    const QString longName = QStringLiteral(
        "Administradora de Fondos Comunes de Inversión del Litoral y la Patagonia SA");
    handler->answer(statements::kClientes, {"generadorid", "Documento_Numero", "NOMBRE"},
                    {{10, "30-71234567-0", longName}, {11, "30-71234567-1", longName}});
    platform::Instances::reset();
    form().show();
    settle();
    const QString entry = longName + QStringLiteral(" - 30-71234567-1");
    const QRect screen = form().screen()->availableGeometry();
    // The check runs with the window's right edge at the screen centre and at the screen's right
    // edge.
    for (const int right : {screen.center().x(), screen.right()}) {
        SCOPED_TRACE(right);
        form().move(right - form().frameGeometry().width(), screen.top());
        settle();
        form().cboClientes->setFocus();
        typeOver(QStringLiteral("litoral"));
        auto* popup = qobject_cast<QListView*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(), QStringList({longName + " - 30-71234567-0", entry}));
        const int whole = popup->fontMetrics().horizontalAdvance(entry);
        const int frame = popup->width() - popup->viewport()->width();
        // If the whole entry plus the popup frame fits on the screen, the viewport shows the entry
        // in full. Otherwise the popup must take at least nine tenths of the screen width.
        if (whole + frame <= screen.width()) {
            EXPECT_GE(popup->viewport()->width(), whole);
        } else {  // a screen narrower than the entry (wider fonts): as wide as it allows
            EXPECT_GE(popup->width(), screen.width() * 9 / 10);
        }
        EXPECT_GT(popup->width(), form().cboClientes->width());
        // The popup's geometry must stay inside the screen's available area at both positions.
        EXPECT_TRUE(screen.contains(popup->geometry())) << popup->geometry().x();
        closePopup();
    }
}

TEST_F(Clientes, DownAndEnterPickTheHighlightedEntry) {
    typeOver(QStringLiteral("acme"));
    // The first Down highlights the first match and the second Down the next one. Among the "acme"
    // matches, the second is list index 3.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(edit().text(), QStringLiteral("acme"));  // moving does not change the text
    press(Qt::Key_Return);

    // Enter closes the popup and picks the entry, and the text becomes that entry's full text.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(form().cboClientes->currentIndex(), 3);  // the second ACME SA, not the first
    EXPECT_EQ(edit().text(), QStringLiteral("ACME SA - 30-71234567-0"));
    EXPECT_TRUE(handler->executions.isEmpty());  // Enter picked; it did not press Generar

    form().cmdGenerar->click();
    EXPECT_EQ(handler->executions.value(0),
              statements::kTolvenaInsert + QStringLiteral("'IVA-0001',13,'30-71234567-0')"));
    expectListsUntouched();
}

TEST_F(Clientes, AClickPicksTheEntry) {
    typeOver(QStringLiteral("diaz"));
    auto* popup = qobject_cast<QListView*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // Row 1 among the "diaz" matches is DIAZ HNOS SRL, which is index 2 in the full list.
    const QPoint second = popup->visualRect(popup->model()->index(1, 0)).center();
    QMouseEvent pressEvent(QEvent::MouseButtonPress, second, popup->viewport()->mapToGlobal(second),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(popup->viewport(), &pressEvent);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, second,
                             popup->viewport()->mapToGlobal(second), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
    QApplication::sendEvent(popup->viewport(), &releaseEvent);
    settle();

    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(form().cboClientes->currentIndex(), 2);
    EXPECT_EQ(edit().text(), QStringLiteral("DIAZ HNOS SRL - 30-55555555-5"));
}

TEST_F(Clientes, EscapeAndEnterWithoutAHighlightKeepTheTypedTextUnpicked) {
    // The same checks run for Escape and for Return, each starting from a picked entry.
    for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        SCOPED_TRACE(key);
        form().cboClientes->setCurrentIndex(0);
        typeOver(QStringLiteral("diaz"));
        auto* popup = qobject_cast<QListView*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        // With no highlight, Return cannot pick anything and only closes the popup.
        EXPECT_FALSE(popup->currentIndex().isValid());  // nothing looks highlighted
        press(key);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(edit().text(), QStringLiteral("diaz"));
        EXPECT_EQ(form().cboClientes->currentIndex(), -1);
        // Neither key reaches the window, so it stays open, nothing is generated and no end is
        // recorded.
        EXPECT_TRUE(form().isVisible());  // Escape closed the popup, not the window
        EXPECT_TRUE(seams.ends.empty());
        EXPECT_TRUE(handler->executions.isEmpty());
    }
}

TEST_F(Clientes, TheArrowButtonStillListsEveryEntry) {
    typeOver(QStringLiteral("diaz"));
    closePopup();
    // The combo's own popup ignores the earlier filter and lists all five entries.
    form().cboClientes->showPopup();
    settle();
    EXPECT_TRUE(form().cboClientes->view()->isVisible());
    EXPECT_EQ(form().cboClientes->view()->model()->rowCount(), 5);
    form().cboClientes->hidePopup();
    expectListsUntouched();
}

}  // namespace
