// The list of visual styles, where one click chooses.
#include "view/dialogs/CVisualStyleDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// QPushButton::click does nothing on a disabled button, so the result stays unaccepted whether OK
// is grey or ignores the press.
void pressOk(const CVisualStyleDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

TEST(VisualStyleDialog, OpensOnTheCurrentStyleAndOneClickChoosesAnother)
{
    CVisualStyleDialog dialog({"Réaliste", "Conceptuel", "2D Filaire"}, "Conceptuel", nullptr);
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("styles");
    ASSERT_EQ(list->count(), 3);
    // The names were given in another order, so the list sorts them; the current style is still
    // found by its name.
    EXPECT_EQ(list->item(0)->text(), "2D Filaire");
    EXPECT_EQ(dialog.chosenName(), "Conceptuel");

    // After sorting, row 2 is "Réaliste". A single click there both chooses it and closes the
    // dialog, without OK.
    const QRect place = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenName(), "Réaliste");
}

TEST(VisualStyleDialog, WithoutAStyleOkDoesNothing)
{
    CVisualStyleDialog empty({}, "Conceptuel", nullptr);
    // With no styles at all there is nothing to select, and the name passed as current is not
    // handed back as a choice.
    pressOk(empty);
    EXPECT_NE(empty.result(), QDialog::Accepted);
    EXPECT_EQ(empty.chosenName(), "");

    // A name that the drawing does not hold selects nothing either.
    CVisualStyleDialog unknown({"Réaliste"}, "conceptuel", nullptr);
    // The lookup heeds case, and the one style present is not taken in its place.
    pressOk(unknown);
    EXPECT_NE(unknown.result(), QDialog::Accepted);
}
