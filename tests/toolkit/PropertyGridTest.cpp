#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/propertygrid/TypedProperties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <class Editor>
Editor* openEditor(PropertyGrid& grid, PropertyGridItem& item)
{
    grid.show();
    QTreeWidget* tree = item.treeWidget();
    const QRect row = tree->visualItemRect(&item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, {tree->columnWidth(0) + 20, row.center().y()});
    return tree->findChild<Editor*>();
}

} // namespace

TEST(PropertyGrid, ValuesKeepTheirTypeAndRefuseWhatTheyCannotHold)
{
    PropertyGrid grid;
    int changes = 0;
    QObject::connect(&grid, &PropertyGrid::propertyChanged, [&] { ++changes; });
    PropertyGridItem& group = grid.AddGroup("Group");
    PropertyGridItem& number = group.add<CTsPropertyGridNum>("Number", 1.23456789);
    PropertyGridItem& count = group.add<CTsPropertyGridInteger>("Count", 1, "", 4);
    PropertyGridItem& list = group.add("List", "a");
    list.AddOption("b");
    list.AllowEdit(false);

    EXPECT_TRUE(number.enter(number.valueText()));
    EXPECT_EQ(number.GetValue(), 1.23456789) << "an edit left as it was must not round the value";
    EXPECT_FALSE(number.enter("x"));
    EXPECT_FALSE(count.enter("12345"));
    EXPECT_FALSE(list.enter("c"));
    EXPECT_EQ(changes, 0);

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
    item.onChanged = [&](const QVariant& value) {
        grid.RemoveAll();
        received = value.toString();
    };
    auto* edit = openEditor<QLineEdit>(grid, item);
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, "new\r");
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return item.GetValue() == false; }));
}
