/*
 * Tests the property grid both through its items and through its widgets. Text given to an item's
 * enter() is checked against the type of its value; if accepted it is stored and announced by
 * propertyChanged, and if refused the old value stays. The other tests click, type and drag in the
 * tree that displays the items, so the grid must be shown first for rows and columns to have real
 * positions.
 */
#include "toolkit/propertygrid/PropertyGrid.h"
#include "support/Modals.h"
#include "support/ToolTips.h"
#include "toolkit/propertygrid/TypedProperties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clicks 20 pixels into the value column of the item's row and returns the editor which that click
// opened. The result is null when there is no editor of the class asked for, so callers assert it
// before use. The click goes to the viewport, since that is the widget in which an item view
// receives its mouse events.
template <class Editor>
Editor* openEditor(PropertyGrid& grid, PropertyGridItem& item)
{
    grid.show();
    QTreeWidget* tree = item.treeWidget();
    const QRect row = tree->visualItemRect(&item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, {tree->columnWidth(0) + 20, row.center().y()});
    return tree->findChild<Editor*>();
}

/// Inside the text of that column of the item's row, near its end.
QPoint inColumn(const PropertyGridItem& item, int column)
{
    const QTreeWidget& tree = *item.treeWidget();
    // The position is in viewport coordinates, which visualItemRect uses as well.
    return {tree.columnViewportPosition(column) + tree.columnWidth(column) - 8,
            tree.visualItemRect(&item).center().y()};
}

} // namespace

TEST(PropertyGrid, ValuesKeepTheirTypeAndRefuseWhatTheyCannotHold)
{
    PropertyGrid grid;
    int changes = 0;
    QObject::connect(&grid, &PropertyGrid::propertyChanged, [&] { ++changes; });
    PropertyGridItem& group = grid.AddGroup("Group");
    PropertyGridItem& number = group.add<CTsPropertyGridNum>("Number", 1.23456789);
    // The 4 limits the digits: "1234" is accepted below and "12345" is not.
    PropertyGridItem& count = group.add<CTsPropertyGridInteger>("Count", 1, "", 4);
    PropertyGridItem& list = group.add("List", "a");
    list.AddOption("b");
    // Without free editing, only a listed option can be entered, so "c" is refused.
    list.AllowEdit(false);

    // Entering the unchanged text succeeds without parsing it back into the value, and it is not
    // counted as a change either.
    EXPECT_TRUE(number.enter(number.valueText()));
    EXPECT_EQ(number.GetValue(), 1.23456789) << "an edit left as it was must not round the value";
    // Text that is no number is refused with a word, not dropped.
    QString said;
    closeNextBox(said);
    EXPECT_FALSE(number.enter("x"));
    EXPECT_EQ(said, "Number : « x » n'est pas un nombre");
    EXPECT_FALSE(count.enter("12345"));
    EXPECT_FALSE(list.enter("c"));
    EXPECT_EQ(changes, 0);

    // The && stops at the first refusal, so the three changes counted below also show that each
    // entry was accepted and announced once.
    EXPECT_TRUE(number.enter("2,5") && count.enter("1234") && list.enter("b"));
    EXPECT_EQ(number.GetValue(), 2.5);
    EXPECT_EQ(count.GetValue(), 1234);
    EXPECT_EQ(changes, 3);
}

TEST(PropertyGrid, AHandlerMayEmptyTheGridDuringAnEdit)
{
    PropertyGrid grid;
    PropertyGridItem& item = grid.AddGroup("Group").add("Name", "old");
    QString received;
    // RemoveAll takes away the very item whose handler is running, and the handler then still uses
    // its value and its captures. Both have to stay alive until the call returns.
    item.onChanged = [&](const QVariant& value) {
        grid.RemoveAll();
        received = value.toString();
    };
    auto* edit = openEditor<QLineEdit>(grid, item);
    ASSERT_TRUE(edit);
    // The "\r" is the Return that commits the edit. From here on neither item nor edit may be
    // used, as the handler has emptied the grid.
    QTest::keyClicks(edit, "new\r");
    // Lets events posted during the edit run against the emptied grid, where a leftover use of the
    // item would show.
    QCoreApplication::processEvents();
    EXPECT_EQ(received, "new");
}

TEST(PropertyGrid, AChoiceInTheListIsEnteredAtOnce)
{
    PropertyGrid grid;
    PropertyGridItem& item = grid.AddGroup("Group").add("Switch", true);
    auto* list = openEditor<QComboBox>(grid, item);
    ASSERT_TRUE(list);
    QTest::keyClick(list, Qt::Key_Down);
    // No Return is sent and the focus stays; the choice alone must enter the value. Waiting allows
    // for an entry made from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return item.GetValue() == false; }));
}

TEST(PropertyGrid, NamesAreShownWholeAndTheLineBetweenTheColumnsCanBeDragged)
{
    PropertyGrid grid;
    grid.EnableHeaderCtrl(false);
    grid.resize(332, 400);
    PropertyGridItem& group = grid.AddGroup("Paramètres Auréoles");
    PropertyGridItem& type = group.add("Type", "CAureoleEntity");
    PropertyGridItem& distance = group.add("Distance Beetwen Fans", 0.0);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTreeWidget& tree = *type.treeWidget();
    // The column of names is as wide as its longest name, and what fits needs no tip.
    EXPECT_EQ(toolTipAt(tree, inColumn(distance, 0)), "");
    EXPECT_EQ(toolTipAt(tree, inColumn(distance, 1)), "");

    // A name too long for any width leaves the values their room, and shows whole as a tip; so does a long value.
    const QString longName = "Distance between the fans of the array, measured along its axis";
    PropertyGridItem& tooLong = group.add(longName, "Injection gravitaire sous la dalle du bâtiment existant");
    EXPECT_EQ(toolTipAt(tree, inColumn(tooLong, 0)), longName);
    EXPECT_EQ(toolTipAt(tree, inColumn(tooLong, 1)), "Injection gravitaire sous la dalle du bâtiment existant");
    EXPECT_EQ(toolTipAt(tree, inColumn(type, 1)), "");

    // The line is dragged along the rows, without editing the value beside it, and stays where the user left it.
    const int y = tree.visualItemRect(&type).center().y();
    // The press falls exactly on the border between the columns, and the move to 80 makes the
    // first column 80 pixels wide.
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, {tree.columnWidth(0), y});
    QTest::mouseMove(tree.viewport(), {80, y});
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, {80, y});
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.columnWidth(0), 80);
    EXPECT_FALSE(tree.findChild<QLineEdit*>());
    // At 80 pixels this name no longer fits, so it now needs the tip that it did without before.
    EXPECT_EQ(toolTipAt(tree, inColumn(distance, 0)), "Distance Beetwen Fans");

    grid.RemoveAll();
    // New items would normally widen the column to their names; a width set by the user has to
    // survive the refill.
    grid.AddGroup("Group").add("Distance Beetwen Fans", 0.0);
    EXPECT_EQ(tree.columnWidth(0), 80);
    // Adding the viewport's own width to the grid doubles the viewport, so a column of 80 has to
    // become 160, give or take a pixel of rounding.
    const int width = tree.viewport()->width();
    grid.resize(grid.width() + width, grid.height());
    QCoreApplication::processEvents();
    EXPECT_NEAR(tree.columnWidth(0), 160, 1) << "the share of the width is kept";
}
