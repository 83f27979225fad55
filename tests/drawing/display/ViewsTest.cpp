// Cameras, tiles and sheets, and their link with the viewports of the drawing.
#include "Studio.h"
#include "support/TestFiles.h"

#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/formats/DrawingFile.h"

using Views = Studio;

// Runs in plan and in perspective, 5e9 from the origin, where lost digits would show as a drift of
// the point under the cursor.
TEST_F(Views, ZoomingKeepsThePointUnderTheCursor)
{
    for (const bool isPerspective : {false, true}) {
        view().setView({5e9 - 1, 5e9 - 1, 1}, {5e9, 5e9, 0}, OdGeVector3d::kZAxis, 0, 100, isPerspective);
        const QPointF cursor(30, 70);
        const OdGePoint3d point = view().deviceToWorld(cursor);
        view().zoomAt(cursor, 3);
        EXPECT_LT((view().worldToDevice(point) - cursor).manhattanLength(), 0.01);
        EXPECT_NEAR(view().fieldHeight(), 100 / 3.0, 1e-9);
    }
}

TEST_F(Views, ZoomExtentsLeavesOutFrozenLayers)
{
    addLine({0, 0, 0}, {1000, 100, 0});
    const OdDbObjectId frozen = newLayer("frozen", kRed);
    editLayer(frozen).isFrozen = true;
    edit(addLine({}, {1e6, 0, 0}))->setLayer(frozen);
    view().zoomExtents();
    EXPECT_TRUE(view().target().isEqualTo({500, 50, 0}));
    // The 1000 units of width decide, with a margin of 2 percent: 1000 * 1.02 = 1020. The frozen
    // line would have made it a thousand times wider.
    EXPECT_NEAR(view().fieldWidth(), 1020, 1e-9);
}

TEST_F(Views, ZoomExtentsFramesWhatIsShownAndPlotsLeaveOutWhatDoesNotPlot)
{
    addLine({0, 0, 0}, {1000, 100, 0});
    const OdDbObjectId off = newLayer("off", kRed);
    editLayer(off).isOff = true;
    edit(addLine({}, {1e6, 0, 0}))->setLayer(off);
    // A map's title, high above the plan, on a layer that does not plot.
    const OdDbObjectId notPlotted = newLayer("not plotted", kRed);
    editLayer(notPlotted).isPlottable = false;
    edit(addLine({0, 800, 0}, {1000, 800, 0}))->setLayer(notPlotted);

    // Both extents leave out the layer that is off. Only the extents for plotting leave out the
    // title too, which brings the height from 800 down to 100.
    EXPECT_NEAR(view().viewExtents().diagonal().y, 800, 1e-9);
    EXPECT_NEAR(view().plotExtents().diagonal().x, 1000, 1e-9);
    EXPECT_NEAR(view().plotExtents().diagonal().y, 100, 1e-9);
    view().zoomExtents();
    EXPECT_TRUE(view().target().isEqualTo({500, 400, 0}));
    // On a view twice as wide as high the 800 units of height decide: 800 * 1.02 = 816, from y =
    // -8 to 808. That puts the title in the topmost row of pixels.
    EXPECT_NEAR(view().fieldHeight(), 816, 1e-9);
    EXPECT_EQ(colourAt({500, 800, 0}), kRed) << "the title is drawn, within the view";
}

TEST_F(Views, ACameraReachesTheDrawingOnlyWhenStoredAndComesBackWithUndo)
{
    showLayout({300, 100});
    const OdGsCamera first = view().camera();
    // Storing the camera that the view started with must not mark the drawing as modified.
    device->storeView(view());
    EXPECT_FALSE(database->isModified());

    view().orbit(0.3, 0.4);
    view().pan({20, 10});
    const OdGsCamera moved = view().camera();
    addSquare({});
    // Synchronising takes up the new square but must leave the camera alone, though the drawing
    // still holds the old one.
    device->synchronise();
    EXPECT_EQ(view().camera(), moved);

    // The record starts after the square was added, so the undo below takes back just the stored
    // camera.
    database->startUndoRecord();
    device->storeView(view());
    // A second device on the same drawing, of the same size, can know the moved camera only from
    // what was stored. Equal sizes make the pixel positions comparable.
    OdGsLayoutHelper reopened(*database);
    reopened.onSize({300, 100});
    const OdGePoint3d probe{10, 20, 30};
    EXPECT_LT((reopened.activeView().worldToDevice(probe) - view().worldToDevice(probe)).manhattanLength(), 1e-6);

    database->undo();
    device->synchronise();
    EXPECT_TRUE(view().camera().isEqualTo(first));
}

TEST_F(Views, EachTileShowsItsOwnCamera)
{
    addSquare({0, 0}, kRed);
    addSquare({500, 0}, kGreen);
    const auto left = activeViewportId(*database).safeOpenForWrite<OdDbViewportTableRecord>();
    // Corners are shares of the device: each half of 200 by 100 pixels is 100 by 100, so pixels
    // (50, 50) and (150, 50) are the tiles' centres.
    left->editView().camera = {.height = 100, .width = 100};
    left->setCorners({0, 0}, {0.5, 1});
    // The copy brings the camera along, so only its centre has to change. It gets its place in the
    // drawing when it is added to the table.
    const auto right = cloneOf(*left);
    right->setCorners({0.5, 0}, {1, 1});
    right->editView().camera.center = {500, 0};
    openTableForWrite(*database, OdDb::kViewportTable)->add(right);

    const QImage picture = device->frame();
    EXPECT_EQ(picture.pixel(50, 50), kRed);
    EXPECT_EQ(picture.pixel(150, 50), kGreen);
    device->makeViewActive(device->viewUnder({150, 50}));
    EXPECT_EQ(activeViewportId(*database), right->objectId());
    // The erased viewport was the active one, so synchronising has to fall back on the one that
    // remains.
    right->objectId().erase();
    device->synchronise();
    EXPECT_EQ(view().viewportObjectId(), left->objectId());
}

TEST_F(Views, AFloatingViewportIsClippedAndHasItsOwnLayers)
{
    const OdDbObjectId ground = newLayer("ground", kRed);
    const OdDbObjectId trees = newLayer("trees", kGreen);
    edit(addFigure([](OdGiWorldDraw& sink) { sink.polygon(rectangle(-1e4, -1e4, 1e4, 1e4)); }))->setLayer(ground);
    edit(addSquare({}))->setLayer(trees);
    const OdDbObjectId layoutId = layoutsOf(*database)[1]->objectId();
    setCurrentLayout(layoutId);
    const auto viewport = layoutId.safeOpen<OdDbLayout>()->viewportIds().at(1).safeOpenForWrite<OdDbViewport>();
    // The viewport covers 50 to 150 on the sheet. Showing 50 units over a height of 100 doubles
    // sizes: the square of side 10 reaches from 90 to 110, so x = 108 is green only at that scale.
    viewport->edit() = {.centerPoint = {100, 100, 0}, .width = 100, .height = 100};
    viewport->editView().camera = {.height = 50};
    showLayout({400, 300});
    device->setBackgroundColor(kWhite);
    EXPECT_EQ(colourAt({108, 100}), kGreen) << "at twice its size";
    EXPECT_EQ(colourAt({145, 145}), kRed);
    EXPECT_EQ(colourAt({155, 100}), kWhite);

    const OdDbObjectId circle = addFigure(
        [](OdGiWorldDraw& sink) {
            sink.circle({100, 100, 0}, 50);
        },
        0, device->layoutBlockId());
    // The circle has a radius of 50, and (145, 145) is about 64 from its centre: inside the
    // rectangle but cut off by the circle.
    upgradeOpen(*viewport)->edit().clipEntity = circle;
    viewport->edit().isNonRectClipOn = true;
    viewport->freezeLayersInViewport({trees});
    // Given a viewport's id, the colour applies to that viewport. With the trees frozen there, the
    // blue ground shows at the centre.
    ground.safeOpenForWrite<OdDbLayerTableRecord>()->setColor(OdCmEntityColor::fromRgb(kBlue), viewport->objectId());
    EXPECT_EQ(colourAt({100, 100}), kBlue);
    EXPECT_EQ(colourAt({145, 145}), kWhite);
}

TEST_F(Views, TheSheetsOwnViewportNeedNotComeFirstInAFile)
{
    REQUIRE_SAMPLES();
    database = readDrawingFile(samplePath("dwg/facilities/A101_FLOOR_PLAN_1ST.dwg")).database;
    setCurrentLayout(*database, "Layout1");
    showLayout({400, 300});
    // The sheet itself counts as a view, so a single floating viewport makes two.
    ASSERT_EQ(device->numViews(), 2);
    EXPECT_LT(device->overallView()->fieldHeight(), 100) << "inches of paper";
    EXPECT_GT(device->viewAt(1).fieldHeight(), 1000) << "inches of building";
}

TEST_F(Views, OnASheetInInchesALineIsAsWideAsItPrints)
{
    // Paper in millimetres, the sheet drawn in inches: one unit to 25.4 mm of paper.
    const OdDbObjectId layoutId = layoutsOf(*database)[1]->objectId();
    OdDbPlotSettings::Data& plot = layoutId.safeOpenForWrite<OdDbLayout>()->editPlotSettings();
    // In millimetres, 8.5 by 11 inches.
    plot.paperSize = {215.9, 279.4};
    plot.leftMargin = plot.rightMargin = plot.bottomMargin = plot.topMargin = 0;
    plot.scaleDenominator = 1 / 25.4;
    setCurrentLayout(layoutId);
    database->editHeader().lwdisplay = true;
    const OdDbObjectId block = layoutId.safeOpen<OdDbLayout>()->getBlockTableRecordId();
    edit(addLine({1, 4, 0}, {10, 4, 0}, kRed, block))->setLineWeight(OdDb::LineWeight(100));
    showLayout({1100, 850});
    // With a factor of 1 there is no margin: 1100 pixels cover 11 units, a hundred to the inch, so
    // a line of 1 mm should be 100 / 25.4, about 3.9 pixels wide.
    device->overallView()->zoomExtents({{0, 0, 0}, {11, 8.5, 0}}, 1);
    const QImage picture = device->frame();
    int widest = 0;
    // The line runs from pixel 100 to 1000, so all five columns cross it, and the red pixels in a
    // column give its width.
    for (int x = 300; x < 800; x += 100) {
        int across = 0;
        for (int y = 0; y < picture.height(); ++y)
            across += picture.pixel(x, y) == kRed;
        widest = std::max(widest, across);
    }
    EXPECT_NEAR(widest, 100 / 25.4, 1.5) << "a millimetre at a hundred pixels to the inch";
}
