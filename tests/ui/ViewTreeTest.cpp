/*
 * Tries the check marks, band selection, object ids and text search of the tree on a small
 * project: a root, one branch and two leaves. The tree is shown and fully expanded, because the
 * mouse tests aim at the rectangles of visible rows. Check states are set either through SetCheck
 * or by a click on a box, and both must leave the ancestors and the selection consistent.
 */
#include "ui/controls/CTsViewTree.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using enum CTsViewTree::CheckState;
using enum CTsViewTree::CheckAction;

class ViewTree : public testing::Test {
protected:
    ViewTree()
    {
        tree.resize(300, 300);
        tree.expandAll();
        tree.show();
    }

    static QTreeWidgetItem* add(QTreeWidgetItem* parent, const QString& text)
    {
        auto* item = new QTreeWidgetItem(parent, {text});
        CTsViewTree::SetCheckState(item, Unchecked);
        return item;
    }

    QPoint at(const QTreeWidgetItem* item, int x) const { return tree.visualItemRect(item).topLeft() + QPoint(x, 6); }

    // The order of these members matters: each item is added to the one before it, so the tree
    // must exist first. The constructor body runs after them all, which lets expandAll reach every
    // row.
    CTsViewTree tree;
    QTreeWidgetItem* root = add(tree.invisibleRootItem(), "Projet");
    QTreeWidgetItem* branch = add(root, "Pieux");
    QTreeWidgetItem* first = add(branch, "Pieu 1");
    QTreeWidgetItem* second = add(branch, "Pieu 2");
};

} // namespace

TEST_F(ViewTree, AncestorsAreMarkedWhileAnyLeafIsChecked)
{
    // Checking the branch does not check its leaves. If it did, the toggle would clear the second
    // leaf, and no leaf would be left to mark the branch.
    tree.SetCheck(branch, Check);
    tree.SetCheck(first, Check);
    tree.SetCheck(second, Toggle);
    tree.SetCheck(first, Uncheck);
    EXPECT_EQ(tree.GetCheckState(branch), CheckedMarked);
    // The branch loses its own check but keeps the mark, since the second leaf is still checked.
    // The mark goes with that leaf.
    tree.SetCheck(branch, Toggle);
    EXPECT_EQ(tree.GetCheckState(root), UncheckedMarked);
    tree.SetCheck(second, Uncheck);
    EXPECT_EQ(tree.GetCheckState(branch), Unchecked);
    EXPECT_EQ(tree.GetCheckState(root), Unchecked);
}

TEST_F(ViewTree, ABandSelectsRowsAndOneCheckBoxChecksThemAll)
{
    // The band starts in the empty area below the rows and is drawn upwards, yet the selection is
    // listed from top to bottom.
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, {280, 250});
    QTest::mouseMove(tree.viewport(), at(first, 100));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at(first, 100));
    EXPECT_EQ(tree.GetFirstSelectedItem(), first);
    EXPECT_EQ(tree.GetNextSelectedItem(first), second);

    // An x of 8 hits the check box, where 100 hit the text. The click checks both selected rows
    // and leaves the selection as it was.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at(second, 8));
    EXPECT_TRUE(tree.IsItemChecked(first) && tree.IsItemChecked(second));
    EXPECT_EQ(tree.selectedItems().size(), 2);

    tree.collapseItem(root);
    EXPECT_TRUE(tree.selectedItems().isEmpty());
}

TEST_F(ViewTree, DeletingABranchForgetsTheIdsUnderIt)
{
    // The stub merely lends its address as a unique id.
    OdDbStub stub;
    tree.SetItemObjectId(first, OdDbObjectId(&stub), 7);
    EXPECT_EQ(tree.GetItemKind(tree.FindItem(OdDbObjectId(&stub))), 7);
    tree.DeleteItemAndId(branch);
    EXPECT_EQ(tree.FindItem(OdDbObjectId(&stub)), nullptr);
}

TEST_F(ViewTree, SearchWrapsRoundAndCanAskForAWholeWord)
{
    // The search starts after the given item. From the last row it wraps to the top, where "Pieux"
    // contains the text; as a whole word the first match is "Pieu 1". Upwards from the root it
    // wraps to the last row.
    EXPECT_EQ(tree.FindItemText("PIEU", {}, second), branch);
    EXPECT_EQ(tree.FindItemText("pieu", {.isWholeWord = true}, second), first);
    EXPECT_EQ(tree.FindItemText("Pieu", {.isDownward = false}, root), second);
    EXPECT_EQ(tree.FindItemText("pieu", {.isCaseSensitive = true}), nullptr);
}
