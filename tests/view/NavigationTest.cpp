/*
 * Moves the camera by wheel, drag, preset and command, and checks both the camera and the picture
 * that results. The fixture's zoom window gives every test the same start. Several tests interfere
 * while a command waits for input, by replacing the device, typing in bursts or counting scenes,
 * so they pass lambdas to run() as steps between the scripted ones. Paint failures and the UCS
 * icon are checked through the output, the log file and the pixels of the view.
 */
#include "ViewTest.h"

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "view/picture/CTessarIVViewLogger.h"

#include <QTimer>

namespace {

using Navigation = ViewTest;

TEST_F(Navigation, TheWheelZoomsAboutTheCursorWithoutModifyingTheDrawing)
{
    // Each notch multiplies the field height by 0.95, and 0.95³ = 0.857375. The world point under
    // the cursor must stay at the same place on the canvas.
    const double height = camera().fieldHeight;
    const QPointF cursor = view().toCanvas({100, 10, 0});
    run("wheel 100,10 1\nwheel 100,10 1\nwheel 100,10 1");
    EXPECT_NEAR(camera().fieldHeight / height, 0.857375, 1e-9);
    EXPECT_LT(QLineF(view().toCanvas({100, 10, 0}), cursor).length(), 1e-6);
    // Transient navigation ends by itself shortly after the last notch.
    run("wait 200");
    EXPECT_FALSE(view().IsInTransientNavigation());
    EXPECT_FALSE(document().IsModified());
}

TEST_F(Navigation, TheMiddleButtonPansAndTheRightOneOrbits)
{
    // Noted before the drag: the origin must end up where 30,20 was.
    const QPointF destination = view().toCanvas({30, 20, 0});
    run("drag 0,0 30,20 Middle");
    EXPECT_LT(QLineF(view().toCanvas({0, 0, 0}), destination).length(), 1e-6);
    run("drag 0,0 5,0 Right");
    // The direction points from the target to the camera, as the presets below show, so a drag to
    // the right swings the camera to the left.
    EXPECT_LT(camera().direction().x, -0.1);
}

TEST_F(Navigation, PresetsAreRepeatedByTheirButtonAndKeepThePerspective)
{
    // The perspective is switched on between two presets, to show that neither a preset nor its
    // repetition resets it. The ortho button goes back to the left view, the last of its kind.
    run({send(ID_VIEW_LEFT), send(ID_PERSPECTIVE), send(ID_BUTTONISO)});
    EXPECT_TRUE(camera().direction().isCodirectionalTo({-1, -1, 1}));
    run({send(ID_BUTTONORTHO)});
    EXPECT_TRUE(camera().direction().isCodirectionalTo({-1, 0, 0}));
    EXPECT_TRUE(camera().isPerspective);

    run({send(ID_BUTTON_3D)});
    EXPECT_EQ(view().visualStyleName(), "Conceptual");
    // Unlike the presets, this button also returns to the parallel view from above.
    run({send(ID_BUTTON_2D)});
    EXPECT_EQ(view().visualStyleName(), "2dWireframe");
    EXPECT_TRUE(camera().direction().isCodirectionalTo({0, 0, 1}));
    EXPECT_FALSE(camera().isPerspective);

    // Escape drops the first request for a centre. The second takes the point as the new target
    // and leaves the direction alone.
    run({send(ID_ORBIT3DCENTER), "key Esc", send(ID_ORBIT3DCENTER), "type 7,8"});
    EXPECT_TRUE(camera().target.isEqualTo({7, 8, 0}));
    EXPECT_TRUE(camera().direction().isCodirectionalTo({0, 0, 1}));
}

TEST_F(Navigation, MovingTheMouseDrawsNoScene)
{
    // All snap modes are on, the costliest case for a mouse move. The count is taken after the
    // first move, so what the start of the command draws does not matter.
    view().editor().SetSnap(true, ~0u);
    int scenes = 0;
    run({"type _LINE 0,0 50,50", "move 1,1", [&] { scenes = device().sceneCount(); }, "move 25,25\nmove 50,50",
         [&] { EXPECT_EQ(device().sceneCount(), scenes); }});
}

TEST_F(Navigation, APromptSurvivesANewDevice)
{
    view().editor().SetSnap(true, 1u << OdDb::kOsModeEnd);
    // The last click is slightly off the start of the first line. An end point of exactly 0,0
    // shows that snapping, as well as the prompt, outlived the old device.
    run({"type _LINE 0,0 50,50 60,0", [&] { view().createDevice(); }, "click 0.2,0.2"});
    EXPECT_EQ(entities<OdDbLine>().back()->endPoint(), OdGePoint3d());
}

TEST_F(Navigation, TextTypedFasterThanPromptsReturnKeepsItsOrder)
{
    const auto burst = [this](const QString& text) {
        for (const QChar character : text)
            view().TypeCharacter(character);
    };
    run({"type _LINE",
         [&] {
             // The second burst comes from the event loop and continues the point "2," begun in
             // the first. In the right order the input is 1,1 then 2,2 then 3,3, which makes two
             // lines ending at 3,3.
             burst("1,1 2,");
             QTimer::singleShot(0, [=] { burst("2 3,3 "); });
         },
         // Idle steps, while the characters are taken one by one.
         "count\ncount\ncount\ncount"});
    ASSERT_EQ(entities().size(), 2);
    EXPECT_EQ(entities<OdDbLine>().back()->endPoint(), (OdGePoint3d{3, 3, 0}));
}

TEST_F(Navigation, AFailedPaintIsReportedAndTheDrawingStaysOpen)
{
    struct Broken : OdGiDrawable {
        bool subWorldDraw(OdGiWorldDraw&) const override { throw std::bad_alloc(); }
    } broken;
    view().GetActiveGsView().add(&broken);
    // The paint fails twice, yet one message is expected. The drawable is a local of this test, so
    // it is taken out of the view before its end.
    run({[&] { view().RedrawNow(); }, [&] { view().RedrawNow(); }, "count"});
    view().GetActiveGsView().erase(&broken);
    EXPECT_EQ(output().filter("n'a pas pu être affiché : La mémoire n'a pas suffi.").size(), 1);
    EXPECT_TRUE(output().filter("bad_alloc").isEmpty()) << "the user is told what happened, not the exception's name";
    EXPECT_TRUE(fileContents(CTessarIVViewLogger::filePath()).contains("Error: std::bad_alloc\n"));
}

/// The pixels of the view that are drawn in the colour of an index, within a square about a point of the window.
int pixelsOfIndex(const QImage& picture, QColor colour, QPoint around, int halfSide)
{
    int count = 0;
    // Cutting the square to the picture keeps the loop from reading pixels outside it. The colour
    // must match exactly, so blended edge pixels do not count.
    const QRect square = QRect(around - QPoint(halfSide, halfSide), QSize(2 * halfSide, 2 * halfSide)) & picture.rect();
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

TEST_F(Navigation, TheUcsIconSitsAtTheOriginOrGreyInTheCornerAndCanBeHidden)
{
    const auto picture = [&] {
        view().RedrawNow();
        return view().grab().toImage();
    };
    QImage shown = picture();
    // Index colours are darkened on a light background.
    const bool onLight = shown.pixelColor(shown.rect().center()).lightness() > 128;
    const QColor red = odIndexColor(1, onLight);
    const QColor grey = odIndexColor(8, onLight);
    const QPoint origin = view().GetActiveGsView().worldToDevice(OdGePoint3d()).toPoint();
    // Device y grows downwards, so this is 60 pixels in and 60 up from the lower left corner. A
    // half side of 70 takes in the whole corner.
    const QPoint corner = view().GetActiveGsView().screenRect().bottomLeft().toPoint() + QPoint(60, -60);
    EXPECT_GT(pixelsOfIndex(shown, red, origin, 70), 10);

    // The window lies far from the origin, so the icon cannot sit there and moves to the corner in
    // grey.
    run("type ZOOM w 1000,1000 1140,1100");
    shown = picture();
    EXPECT_EQ(pixelsOfIndex(shown, red, corner, 70), 0);
    EXPECT_GT(pixelsOfIndex(shown, grey, corner, 70), 100);

    run({send(ID_STATUS_UCS_ICON)});
    EXPECT_EQ(pixelsOfIndex(picture(), grey, corner, 70), 0);
    EXPECT_EQ(OdAbstractViewPE(database()).settings().aids.ucsIcon(), 0) << "the drawing keeps the switch";

    // The icon is switched on again first, so its absence here is due to the perspective alone.
    run({send(ID_STATUS_UCS_ICON), send(ID_PERSPECTIVE)});
    EXPECT_EQ(pixelsOfIndex(picture(), grey, corner, 70), 0) << "a perspective has no icon";
}

} // namespace
