/*
 * Checks how a colour index is chosen, in the colour dialog and in the grid property that opens
 * it. Both take text, either a number or a colour's name, and turn it into an index. A modal
 * window blocks the call that opens it, so each answer is queued with a zero timer beforehand and
 * runs in that window's own event loop.
 */
#include "toolkit/propertygrid/PropertyGrid.h"
#include "ui/controls/CTsPropertyGridColor.h"
#include "ui/dialogs/CTsColorManagerDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Entering this text asks for the dialog instead of naming a colour.
constexpr char kChoose[] = "Sélectionner une couleur ...";

/// An empty text cancels.
void answerColorDialog(const QString& text)
{
    // The text is captured by copy because the timer fires after this function has returned.
    QTimer::singleShot(0, [text] {
        auto* dialog = static_cast<QDialog*>(QApplication::activeModalWidget());
        dialog->findChild<QLineEdit*>("color")->setText(text);
        text.isEmpty() ? dialog->reject() : dialog->accept();
    });
}

} // namespace

TEST(ColorDialog, ItsPalettesHoldEachIndexInItsPlace)
{
    const CTsColorManagerDialog dialog(1);
    std::vector<int> corners;
    for (const CTsStaticPalette* palette : dialog.findChildren<CTsStaticPalette*>()) {
        // The first and the last cell of each palette. The eight numbers below are pairs in the
        // order in which findChildren returns the palettes: 1 to 9, 250 to 255, and so on.
        corners.push_back(palette->indexAt({0, 0}));
        corners.push_back(palette->indexAt(palette->rect().bottomRight()));
    }
    EXPECT_EQ(corners, (std::vector{1, 9, 250, 255, 18, 240, 11, 249}));
}

TEST(ColorDialog, RefusesANumberThatIsNoColour)
{
    CTsColorManagerDialog dialog(3);
    auto* edit = dialog.findChild<QLineEdit*>("color");
    edit->setText("300");
    QString message;
    QTimer::singleShot(0, [&] {
        auto* box = static_cast<QMessageBox*>(QApplication::activeModalWidget());
        message = box->text();
        box->accept();
    });
    dialog.accept();
    EXPECT_EQ(message, "Valeur de couleur fausse");
    // The refused number gives way to the name of colour 3, with which the dialog was opened.
    EXPECT_EQ(edit->text(), "vert");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(ColorProperty, TakesANamedOrAPickedColourAndIgnoresCancel)
{
    CTsPropertyGridColor item("Color", 42);
    EXPECT_EQ(item.options().last(), "Couleur 42");
    answerColorDialog("");
    EXPECT_FALSE(item.enter(kChoose));
    EXPECT_FALSE(item.enter("*VARIE*"));
    EXPECT_EQ(item.GetColorIndex(), 42);

    item.enter("DuCalque");
    EXPECT_EQ(item.GetColorIndex(), 256);
    // 130 is picked twice to show that a colour already among the options is not added again.
    for (const char* typed : {"130", "130", "Bleu"}) {
        answerColorDialog(typed);
        item.enter(kChoose);
    }
    EXPECT_EQ(item.valueText(), "Bleu");
    EXPECT_EQ(item.options().count("Couleur 130"), 1);
}
