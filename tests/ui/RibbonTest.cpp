/*
 * Builds a ribbon without the rest of the program and checks its layout table, icons, widths,
 * gallery buttons and key tips. The table tests need no window, while the others share a visible
 * ribbon of the combined edition, whose layout holds the widest set of categories tested here.
 * Commands are not carried out: the fixture collects the ids that the ribbon requests, and the
 * tests compare that list after the pending events have run.
 */
#include "app/settings/Edition.h"
#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "toolkit/ribbon/RibbonCategory.h"
#include "toolkit/ribbon/RibbonPanel.h"
#include "ui/CommandId.h"
#include "ui/frame/RibbonTable.h"

#include <QFile>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Ribbon : public testing::Test {
protected:
    // The look is applied before the ribbon is sized from its hint. Showing it and running the
    // events once gives the buttons real geometry, which the simulated clicks depend on.
    Ribbon()
    {
        applyLook(ApplicationLook::Tessar);
        QObject::connect(&ribbon, &RibbonBar::commandRequested, [this](int id) { sent.push_back(id); });
        ribbon.resize(1366, ribbon.sizeHint().height());
        ribbon.show();
        QCoreApplication::processEvents();
    }

    // Revealing the path comes first and yields the action; the button is then recognised by the
    // address of that action. The search result is dereferenced unchecked, so the path must lead
    // to an action that has a button.
    RibbonButton& buttonOf(const QStringList& path)
    {
        const QAction* action = ribbon.reveal(path);
        const auto buttons = ribbon.findChildren<RibbonButton*>();
        return **std::ranges::find_if(buttons, [&](auto* button) { return &button->action() == action; });
    }

    RibbonBar ribbon{ribbonLayout({.combined = true})};
    std::vector<int> sent;
};

} // namespace

TEST(RibbonTable, EachEditionKeepsItsCategories)
{
    // Fields not named keep their defaults. Combined outweighs photovoltaic: without it,
    // photovoltaic leaves a single category, even with groundWorks set. In the last two cases
    // terrain is off, which drops the point cloud category, and groundWorks adds one at the end.
    const std::pair<Edition, const char*> cases[] = {
        {{.photovoltaic = true, .combined = true},
         "Affichage,SunplotLT,Dessiner,Modification,Nuage de points,Import/Export,Outils,Brenvik"},
        {{.photovoltaic = true, .groundWorks = true}, "SunplotLT"},
        {{.terrain = false}, "Affichage,Dessiner,Modification,Import/Export,Outils"},
        {{.terrain = false, .groundWorks = true}, "Affichage,Dessiner,Modification,Import/Export,Outils,Brenvik"},
    };
    for (const auto& [edition, expected] : cases) {
        QStringList names;
        for (const RibbonCategoryLayout& category : ribbonLayout(edition).categories)
            names << category.name;
        EXPECT_EQ(names.join(',').toStdString(), expected);
    }
}

TEST_F(Ribbon, EveryIconThatItNamesExists)
{
    // The status bar's elements become actions of the same ribbon, so the loop below covers their
    // icons as well.
    for (const RibbonElement& element : statusBarLayout())
        ribbon.createAction(element);
    for (const RibbonAction* action : ribbon.commandActions()) {
        for (const QString& icon : {action->element().icon, action->element().checkedIcon})
            EXPECT_TRUE(icon.isEmpty() || QFile::exists(":/icons/" + icon + ".svg")) << icon.toStdString();
    }
}

TEST_F(Ribbon, EveryCategoryFitsANarrowWindow)
{
    for (const int width : {1366, 1024, 800}) {
        ribbon.resize(width, ribbon.height());
        for (int i = 0; i < std::ssize(ribbon.categories()); ++i) {
            ribbon.showCategory(i);
            // The panels are laid out anew for the width and category while events run; read
            // earlier, the geometry could still be the old one.
            QCoreApplication::processEvents();
            EXPECT_LT(ribbon.categories()[i]->panels().back()->geometry().right(), width) << i;
        }
    }
}

TEST_F(Ribbon, AGalleryTakesTheFaceOfItsLastChoiceAndRepeatsIt)
{
    // The choice is triggered by its own path, while the button looked up next is that of the
    // gallery around it.
    ribbon.reveal({"Dessiner", "2D", "Cercle Diam."})->trigger();
    RibbonButton& button = buttonOf({"Dessiner", "2D", "Cercle"});
    // Translating after the choice shows that the face follows the chosen entry's text in the new
    // language too.
    ribbon.translate([](const QString& text) { return text == "Cercle Diam." ? "Circle Diam." : text; });
    EXPECT_EQ(button.action().text(), "Circle Diam.");

    // The upper part of the button repeats the last choice and the lower edge opens the list. That
    // makes two ids in all: one from the trigger above and one from the first click, with none
    // from the second.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(&button, Qt::LeftButton, {}, {10, button.height() - 5});
    EXPECT_TRUE(button.action().popup()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(sent, (std::vector<int>{ID_BUTTONCIRCLE, ID_BUTTONCIRCLE}));
    EXPECT_EQ(button.action().choice(), 1);
}

TEST_F(Ribbon, KeyTipsLeadToACommandAndThenGo)
{
    // Alt shows the tips, D leads into "Dessiner" and P picks the polyline there. Once the command
    // is sent, no tip widget may be left.
    QTest::keyClick(&ribbon, Qt::Key_Alt);
    QTest::keyClick(&ribbon, Qt::Key_D);
    QTest::keyClick(&ribbon, Qt::Key_P);
    QCoreApplication::processEvents();
    EXPECT_EQ(sent, std::vector<int>{ID_BUTTONPOLYLINE});
    EXPECT_FALSE(ribbon.findChild<QWidget*>("keyTip"));
}
