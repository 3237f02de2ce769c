/*
 * Tests TextListModel by placing it under a QComboBox and editing it through the box's own calls.
 * QAbstractItemModelTester checks every change against Qt's model rules and stops the test at the
 * first breach. The tests cover what each role returns, and that adds, inserts, renames, removals
 * and clear made through the box reach the stored texts. They also check that out-of-range or
 * wrong-role edits are refused and that setTexts replaces everything with one reset.
 */
#include "platform/ui/TextListModel.h"
#include "support/ComboEntries.h"

#include <QAbstractItemModelTester>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using platform::TextList;
using platform::TextListModel;

// The model under a combo box, edited through the box as a window or a test does.
class TextListModelTest : public ::testing::Test {
  protected:
    TextListModelTest() {
        combo.setModel(model);
        model->setTexts(TextList{u"Díaz", u"Gómez", u"Díaz"});
    }

    QComboBox combo;
    // Parented to the combo, which deletes it. This relies on combo being declared first, since
    // members are built in declaration order.
    TextListModel* model = new TextListModel(&combo);
    // Every change the tests make is checked against the model contract.
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TextListModelTest, ShowsEachTextForDisplayAndEdit) {
    EXPECT_EQ(entriesOf(combo), QStringList({"Díaz", "Gómez", "Díaz"}));
    EXPECT_EQ(model->index(1).data(Qt::EditRole).toString(), QStringLiteral("Gómez"));
    // Only display and edit roles carry the text; the tooltip role and row 3, past the end, give
    // an invalid QVariant.
    EXPECT_FALSE(model->index(1).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model->index(3).data().isValid());
    EXPECT_EQ(combo.findText(QStringLiteral("Gómez")), 1);
}

TEST_F(TextListModelTest, TheBoxAddsChangesRemovesAndClearsEntries) {
    int changed = 0;
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&changed] { ++changed; });
    combo.addItem(QStringLiteral("Zapata"));
    combo.insertItem(0, QStringLiteral("Abad"));
    combo.setItemText(2, QStringLiteral("Gómez Hnos"));
    EXPECT_EQ(changed, 3);  // the added texts are set on empty rows too
    combo.removeItem(1);
    EXPECT_EQ(entriesOf(combo), QStringList({"Abad", "Gómez Hnos", "Díaz", "Zapata"}));
    EXPECT_EQ(model->texts().size(), 4);

    // With four rows, removing rows 3 and 4, inserting at 6, setting data on row 9 and setting a
    // role other than edit all return false.
    EXPECT_FALSE(model->removeRows(3, 2));
    EXPECT_FALSE(model->insertRows(6, 1));
    EXPECT_FALSE(model->setData(model->index(9), QStringLiteral("x"), Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(0), QStringLiteral("x"), Qt::ToolTipRole));

    combo.clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(model->texts().isEmpty());
}

TEST_F(TextListModelTest, NewTextsReplaceEveryEntryInOneReset) {
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // One modelReset for the whole swap, not per-row signals.
    model->setTexts(TextList{u"uno"});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(entriesOf(combo), QStringList({"uno"}));
}

}  // namespace
