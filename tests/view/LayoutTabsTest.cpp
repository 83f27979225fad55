/*
 * Works the layout tabs as a user does, by menu, mouse and inline editor, and compares the tab
 * names, the device and the drawing's current layout. Each test starts with the model and two
 * sheets renamed A and B. Menus, dialogs and waiting commands keep their own event loop, so the
 * actions that answer them are passed to run() as further steps and not called in sequence.
 * names() sums up order and current tab in one string, which most checks rely on.
 */
#include "ViewTest.h"

#include "drawing/database/layouts/LayoutManager.h"
#include "view/tabs/CTsTabCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

class Layouts : public ViewTest {
protected:
    // Layout 0 is the model, so the sheets begin at 1. The redraw lets the tabs take up the new
    // names.
    Layouts()
    {
        renameLayout(database(), layoutsOf(database())[1]->getLayoutName(), "A");
        renameLayout(database(), layoutsOf(database())[2]->getLayoutName(), "B");
        view().Redraw();
    }

    CTsTabCtrl& tabs() { return *view().findChild<CTsTabCtrl*>(); }

    /// The current one has a star.
    std::string names()
    {
        QStringList list;
        for (int index = 0; index < tabs().count(); ++index)
            list += tabs().tabText(index) + (index == tabs().currentIndex() ? "*" : "");
        return list.join(' ').toStdString();
    }

    // The position is worked out when the step runs, not when it is built, since earlier steps in
    // the same list may add or delete tabs. An index past the last tab stands for the free area at
    // the right end.
    ScenarioDriver::Step openMenu(int index)
    {
        return [this, index] {
            const QPoint place = index < tabs().count() ? tabs().tabRect(index).center() : tabs().rect().topRight();
            QContextMenuEvent event(QContextMenuEvent::Mouse, place, tabs().mapToGlobal(place));
            QApplication::sendEvent(&tabs(), &event);
        };
    }

    // The move event is made by hand so that it reports the left button as held, which marks it as
    // part of a drag. Where in the target tab the button is released decides on which side the tab
    // lands.
    void dragTab(int index, const QPoint& to)
    {
        QTest::mousePress(&tabs(), Qt::LeftButton, {}, tabs().tabRect(index).center());
        QMouseEvent move(QEvent::MouseMove, to, tabs().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&tabs(), &move);
        QTest::mouseRelease(&tabs(), Qt::LeftButton, {}, to);
    }

    // The editor appears as a child of the tabs once the menu entry is pressed, and the last one
    // found is taken. Return ends it with the new name, Escape without it.
    void rename(int index, const QString& name, Qt::Key ending)
    {
        run({openMenu(index), "press Renommer", [&] {
                 auto* edit = tabs().findChildren<QLineEdit*>().back();
                 edit->setText(name);
                 QTest::keyClick(edit, ending);
             }});
    }
};

TEST_F(Layouts, NewOnesTakeTheNextFreeNumber)
{
    // Beside A and B the new sheet is number 3. With A deleted, two sheets are left and 3 is
    // taken, so the copy of B becomes 4 and goes to the end.
    run({openMenu(0), "press Nouvelle Présentation", openMenu(1), "press Supprimer", openMenu(1), "press Copier"});
    EXPECT_EQ(names(), "Model* B Présentation3 Présentation4");
    run("key Ctrl+Z");
    EXPECT_EQ(names(), "Model* B Présentation3");

    // Beside the tabs the menu makes a new sheet, and offers nothing that needs a clicked one.
    run({openMenu(9),
         [] {
             // This step runs while the menu is still open; the step after it presses an entry and
             // so closes the menu.
             const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_TRUE(menu);
             QStringList enabled;
             for (const QAction* action : menu->actions())
                 if (action->isEnabled() && !action->isSeparator())
                     enabled += action->text();
             EXPECT_EQ(enabled, (QStringList{"Nouvelle Présentation", "A partir du &Gabarit..."}));
         },
         "press Nouvelle Présentation"});
    EXPECT_EQ(names(), "Model* B Présentation3 Présentation4");
}

TEST_F(Layouts, TheViewShowsTheLayoutThatTheDrawingIsOn)
{
    // Deleting the sheet that is current sends the view back to the model.
    run({"press A", openMenu(1), "press Supprimer"});
    EXPECT_EQ(names(), "Model* B");
    EXPECT_FALSE(device().isPaperLayout());

    // The last sheet cannot be deleted.
    run({"press B", openMenu(1), "press Supprimer"});
    EXPECT_EQ(names(), "Model B*");
    EXPECT_EQ(device().layoutId(), currentLayoutId(database()));

    // The command switches between the sheet and the model space seen through it, and the tab
    // stays the same.
    run({send(ID_STATUS_SPACE)});
    EXPECT_FALSE(view().IsPaperSpaceActive());
    run({send(ID_STATUS_SPACE)});
    EXPECT_TRUE(view().IsPaperSpaceActive());
    // One undo leads back to before the switch to B, past the refused deletion and both changes of
    // space, and the device has to follow the drawing.
    run("key Ctrl+Z");
    EXPECT_EQ(names(), "Model* B");
    EXPECT_FALSE(device().isPaperLayout());
}

TEST_F(Layouts, OrderNamesAndCamerasAreKeptInTheFile)
{
    run({openMenu(0), "press Nouvelle Présentation"});
    rename(3, "C", Qt::Key_Return);
    rename(1, "Never", Qt::Key_Escape);
    // Names are compared without regard to case: "b" clashes with B, so the tab remains A.
    rename(1, "b", Qt::Key_Return);
    EXPECT_EQ(names(), "Model* A B C");

    const QPoint inside(3, 3);
    // Dropped near the left edge of a tab, the dragged one goes before it.
    dragTab(3, tabs().tabRect(1).topLeft() + inside);
    EXPECT_EQ(names(), "Model* C A B");
    // Dropped near the right edge of B, A goes after it. The second drag aims at the model's tab
    // and changes nothing, because the model keeps the first place.
    dragTab(2, tabs().tabRect(3).bottomRight() - inside);
    dragTab(2, inside);
    EXPECT_EQ(names(), "Model* C B A");

    const OdGePoint3d modelTarget = camera().target;
    // The window from 10,10 to 50,40 has its centre at 30,25, which is the target expected for B
    // after reopening. A is current when the file is saved and must be current again, and the
    // model keeps the target noted above.
    run("press B\ntype ZOOM w 10,10 50,40\npress A\nsave $SCRATCH/plan.dxf\nclose\nopen $SCRATCH/plan.dxf");
    EXPECT_EQ(names(), "Model C B A*");
    run("press B");
    EXPECT_TRUE(camera().target.isEqualTo({30, 25, 0}, {1e-6}));
    run("press Model");
    EXPECT_TRUE(camera().target.isEqualTo(modelTarget, {1e-6}));
}

TEST_F(Layouts, OneIsTakenFromATemplate)
{
    run("press B\ntype _LINE 1,2 3,4\nkey Esc\nsave $SCRATCH/template.dxf\nnew");
    // The sheet called B in the template arrives under the next free name of the new drawing and
    // brings its line along.
    run({openMenu(0), "press A partir du Gabarit...", "file $SCRATCH/template.dxf", "set layouts B", "press OK"});
    const auto layout = layoutsOf(database()).back();
    EXPECT_EQ(layout->getLayoutName(), "Présentation3");
    const auto copied = layout->getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>()->entities();
    EXPECT_EQ(std::ranges::count(copied, "LINE", &OdDbEntity::dxfName), 1);
    // The echo is back to an empty prompt, so no command is left waiting.
    EXPECT_EQ(fieldValue("commandPane"), "> ");
}

TEST_F(Layouts, EverySheetLiesOnTheSurroundWithItsShadow)
{
    REQUIRE_SAMPLES();
    constexpr QRgb kSurround = qRgb(194, 154, 141);
    constexpr QRgb kShadow = qRgb(70, 56, 52);
    // Ours, one of another program, and one whose page set-up names no paper.
    for (const QString& file :
         {QString(), samplePath("dwg/libredwg/example_2018.dwg"), samplePath("dxf/libredwg/2000_entities_2d.dxf")}) {
        SCOPED_TRACE(file.toStdString());
        if (!file.isEmpty())
            run("open " + file);
        view().SwitchLayout(layoutsOf(database()).at(1)->getLayoutName());
        // In this format each pixel reads as fully opaque, so it can be compared with a qRgb value
        // directly.
        const QImage picture = device().frame().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(picture.pixel(1, 1), kSurround);
        int shadowPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                shadowPixels += picture.pixel(x, y) == kShadow;
        // More shadow pixels than the picture is wide: a few stray ones of that colour would not
        // pass.
        EXPECT_GT(shadowPixels, picture.width());
    }
}

TEST_F(Layouts, ASwitchLetsTheWaitingCommandUnwindFirst)
{
    // The line command is waiting for its next point when the tab is pressed. It has to end first,
    // and the segment it already drew is kept.
    run({"type _LINE 0,0 10,0", "press A", [&] { EXPECT_FALSE(document().isCommandRunning()); }});
    EXPECT_EQ(names(), "Model A* B");
    EXPECT_EQ(entities().size(), 1);

    // A cancel that the command does not catch rolls back the command alone.
    run("type _LINE\npress B");
    EXPECT_EQ(names(), "Model A B*");
}

} // namespace
