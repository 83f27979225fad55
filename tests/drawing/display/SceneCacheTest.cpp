// The picture follows the drawing, and no more is redone than has to be.
#include "Studio.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/objects/OdDbSortentsTable.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"

using SceneCache = Studio;

// Erasing, moving, undoing and reordering are each followed by `colourAt`, which draws a new
// frame, so a stale scene shows up as a wrong pixel.
TEST_F(SceneCache, FollowsEditsErasingAndUndoInAnIndexedScene)
{
    // These run from x = 1000 to 4980, outside the 0 to 200 on show: they make the scene large
    // without touching a pixel that is tested.
    for (int i = 0; i < 200; ++i)
        addSquare({1000.0 + i * 20, 0});
    // This square covers x from 45 to 55 and the green one below covers 51 to 61. So x = 48 is red
    // alone, while x = 53 lies in both and tells which is on top.
    const OdDbObjectId below = addSquare({50, 50}, kRed);
    const OdDbObjectId line = addLine({0, 10.5, 0}, {20, 10.5, 0}, kBlue);
    addSquare({56, 50}, kGreen);
    EXPECT_EQ(colourAt({48, 50}), kRed);

    database->startUndoRecord();
    below.erase();
    edit(line)->transformBy(OdGeMatrix3d::translation({100, 0, 0}));
    EXPECT_EQ(colourAt({48, 50}), kBlack);
    EXPECT_EQ(colourAt({10, 10.5}), kBlack);
    EXPECT_EQ(colourAt({110, 10.5}), kBlue);

    // One undo takes back both the erasing and the move, as both came after the same
    // `startUndoRecord`.
    database->undo();
    EXPECT_EQ(colourAt({48, 50}), kRed);
    EXPECT_EQ(colourAt({53, 50}), kGreen) << "what comes back takes its old place in the order";
    EXPECT_EQ(colourAt({10, 10.5}), kBlue);

    OdDbSortentsTable::forBlock(database->getModelSpaceId())->moveToTop({below});
    EXPECT_EQ(colourAt({53, 50}), kRed);
}

// The counting figure sits two blocks deep and is reached through a hundred references, yet its
// draw function may run only once. That holds across a zoom and a new layer colour, and even when
// a neighbour joins it in its block.
TEST_F(SceneCache, DrawsABlockOnceAndAgainOnlyWhenItChanges)
{
    int draws = 0;
    const OdDbObjectId inner = newBlock("inner");
    const OdDbObjectId outer = newBlock("outer");
    addFigure([&](OdGiWorldDraw& sink) { ++draws, sink.circle({}, 3); }, 0, inner);
    addReference(inner, {}, outer);
    for (int i = 0; i < 100; ++i)
        addReference(outer, {i * 20.0, 10, 0});
    device->frame();
    view().zoom(0.5);
    editLayer(database->getLayerZeroId()).color = OdCmEntityColor::fromIndex(3);
    device->frame();
    EXPECT_EQ(draws, 1);

    // The reference at x = 100 puts this square at (100, 70). Before it, the references reached no
    // higher than y = 13, so a scene that kept their old extents would leave them out of a view
    // from 60 to 80.
    addSquare({0, 60}, kRed, inner);
    lookAt({100, 70, 0}, 20);
    EXPECT_EQ(colourAt({100, 70}), kRed) << "the references have grown";
    EXPECT_EQ(draws, 1);
}

// A transient figure, a dragged copy, a highlight and a hover are laid over the scene one after
// another and then withdrawn. The last frame has to equal the first pixel for pixel, with the
// scene count still at 1.
TEST_F(SceneCache, OverlaysLeaveTheSceneAlone)
{
    const OdDbObjectId line = addLine({10, 20.5, 0}, {50, 20.5, 0}, kRed);
    const QImage plain = device->frame();

    const auto band = Figure::createObject();
    band->world = [](OdGiWorldDraw& sink) { sink.line({0, 80.5, 0}, {50, 80.5, 0}); };
    view().add(band.get());
    // The copy is shown 100 further right, at x from 110 to 150, while the entity in the drawing
    // is not edited.
    view().setDragged({line}, OdGeMatrix3d::translation({100, 0, 0}));
    device->setHighlighted({line});
    EXPECT_EQ(colourAt({20, 80.5}), kWhite);
    EXPECT_EQ(colourAt({120, 20.5}), kRed);
    const QRgb selected = colourAt({20, 20.5});
    EXPECT_NE(selected, kRed);
    view().setHovered(line);
    EXPECT_NE(colourAt({20, 20.5}), selected);

    view().erase(band.get());
    view().setDragged({});
    view().setHovered({});
    device->setHighlighted({});
    EXPECT_EQ(device->frame(), plain);
    EXPECT_EQ(device->sceneCount(), 1);
}

// The figure has two parts: `world` draws a line off the screen and counts its calls, and
// `perView` draws a red square sized in pixels. As `perView` is set, `subWorldDraw` returns false,
// which asks for the second part.
TEST_F(SceneCache, RedoesOnlyThePartThatDependsOnTheView)
{
    int worldDraws = 0;
    const auto borehole = Figure::createObject();
    borehole->world = [&](OdGiWorldDraw& sink) { ++worldDraws, sink.line({-500, 0, 0}, {-400, 0, 0}); };
    borehole->perView = [](OdGiWorldDraw& sink, const OdGiViewport& viewport) {
        // Ten pixels at the present zoom, so the square covers about 10 by 10 = 100 pixels before
        // and after the zoom. Its corner is the centre of the view, which keeps it in sight.
        const double size = 10 * viewport.pixelSize({});
        sink.polygon(rectangle(100, 50, 100 + size, 50 + size));
    };
    const OdDbObjectId id = add(borehole, kRed);
    for (int i = 0; i < 100; ++i)
        addSquare({1000.0 + i * 20, 0});
    const int pixels = countOf(device->frame(), kRed);
    EXPECT_GE(pixels, 100);
    view().zoom(4);
    EXPECT_EQ(countOf(device->frame(), kRed), pixels);
    EXPECT_EQ(worldDraws, 1);
    // Device y runs downwards: the square spans pixels 100 to 110 across and 40 to 50 down, and
    // this point is its middle.
    EXPECT_EQ(view().pick({105, 45}, 2), OdDbObjectIdArray{id});
}

TEST_F(SceneCache, CurvesStaySmoothInADeepZoom)
{
    addCircle({}, 1000, kRed);
    const auto flattenedCircle = [](OdGiWorldDraw& sink) {
        // A chord over the angle t strays from the circle by about r * t * t / 8, so t = sqrt(8 *
        // deviation / r). A deviation of 0.1 gives t = 0.02 and 315 chords; without a deviation it
        // falls back to 64.
        const int chords = sink.deviation() > 0 ? int(kTwoPi / std::sqrt(8 * sink.deviation() / 2000)) + 1 : 64;
        OdGePoint3dArray points;
        for (int i = 0; i < chords; ++i)
            points.push_back(OdGiArc::circular({}, 2000).pointAt(kTwoPi * i / chords));
        sink.polyline(points, true);
    };
    addFigure(flattenedCircle, kGreen);
    // This frame is drawn at one unit to a pixel, so curves kept from it are too coarse for the
    // views that follow.
    device->frame();
    for (const auto& [radius, colour] : {std::pair(1000, kRed), std::pair(2000, kGreen)}) {
        // A pixel is now 0.001 units, and the curve must pass through the middle 4 by 4 pixels.
        // With 64 chords the larger circle would be some 2.4 units off near this angle, far
        // outside the picture.
        lookAt(OdGiArc::circular({}, radius).pointAt(0.05), 0.1);
        EXPECT_GT(countOf(device->frame().copy(98, 48, 4, 4), colour), 0) << radius;
    }
}

// Malformed content must neither stop the frame nor spoil its neighbours: the red square inside
// the self-containing block and the green one added last both have to appear.
TEST_F(SceneCache, SurvivesWhatHostileFilesHold)
{
    const OdDbObjectId loop = newBlock("loop");
    addSquare({}, kRed, loop);
    addFigure([loop](OdGiWorldDraw& sink) { sink.block(loop, {}); }, 0, loop);
    addReference(loop, {20, 20, 0});

    OdDbObjectId heap = newBlock("heap");
    addLine({}, {50, 0, 0}, 0, heap);
    // Each level holds ten references to the one before, so the last stands for 10^40 lines.
    // Drawing them one by one would not end.
    for (int level = 0; level < 40; ++level) {
        const OdDbObjectId next = newBlock(QString("heap%1").arg(level));
        for (int i = 0; i < 10; ++i)
            addReference(heap, {}, next);
        heap = next;
    }
    addReference(heap, {100, 50, 0});

    addLine({NAN, 0, 0}, {1, 1, 0});
    addLine({kInfinity, 0, 0}, {1, 1, 0});
    addLine({-1e25, 90, 0}, {1e25, 91, 0});
    addFigure([](OdGiWorldDraw& sink) {
        // The first face names corner 99 of four, the second corner -7, and the third claims 1000
        // corners with a single index left.
        const int32_t faces[] = {3, 0, 1, 99, 3, 0, -7, 1, 1000, 0};
        sink.shell({rectangle(0, 0, 1, 1), faces});
        // The clip is still in force when the exception leaves the function. If it leaked to the
        // next entity, the green square at (150, 20) would be cut away.
        sink.pushClip({{}, {{0, 0}, {1, 0}, {0, 1}}});
        throw OdError(eInvalidIndex);
    });
    addSquare({150, 20}, kGreen);
    EXPECT_EQ(colourAt({20, 20}), kRed);
    EXPECT_EQ(colourAt({150, 20}), kGreen);
}

using Traits = Studio;

// Three squares in one block show the three ways to a colour: on layer 0 by layer they take the
// reference's layer, by block the reference's own colour, and on a layer of their own neither.
TEST_F(Traits, LayerZeroAndByBlockTakeAfterTheReference)
{
    const OdDbObjectId own = newLayer("own", kGreen);
    const OdDbObjectId carrier = newLayer("carrier", kBlue);
    const OdDbObjectId block = newBlock("b");
    addSquare({20, 0}, 0, block);
    edit(addSquare({40, 0}, 0, block))->setColor(OdCmEntityColor::byBlock());
    edit(addSquare({60, 0}, 0, block))->setLayer(own);
    const OdDbEntityPtr reference = edit(addReference(block, {0, 50, 0}));
    reference->setLayer(carrier);
    reference->setColor(OdCmEntityColor::fromRgb(kRed));
    const auto seen = [&] { return std::vector{colourAt({20, 50}), colourAt({40, 50}), colourAt({60, 50})}; };

    EXPECT_EQ(seen(), (std::vector{kBlue, kRed, kGreen}));
    // Freezing layer 0 changes nothing, since its content follows the carrier here. Turning the
    // carrier off hides that content but spares the square on its own layer; freezing the carrier
    // takes away the whole reference.
    editLayer(database->getLayerZeroId()).isFrozen = true;
    EXPECT_EQ(seen(), (std::vector{kBlue, kRed, kGreen}));
    editLayer(carrier).isOff = true;
    EXPECT_EQ(seen(), (std::vector{kBlack, kBlack, kGreen}));
    editLayer(carrier).isFrozen = true;
    EXPECT_EQ(seen(), (std::vector{kBlack, kBlack, kBlack}));
}

TEST_F(Traits, APlotIsBlackOnWhiteWithoutTheLayersThatDoNotPlot)
{
    const OdDbObjectId notes = newLayer("notes", kRed);
    editLayer(notes).isPlottable = false;
    edit(addSquare({20, 50}))->setLayer(notes);
    addSquare({40, 50});
    addSquare({60, 50}, kGreen);
    device->setBackgroundColor(kWhite);
    EXPECT_EQ(colourAt({20, 50}), kRed);
    EXPECT_EQ(colourAt({40, 50}), kBlack);
    // From here on the function has the last word on colours, so green comes out blue, and the
    // layer that does not plot leaves bare background.
    device->setPlotting(0, [](ResolvedTraits& traits) { traits.rgba = kBlue; });
    EXPECT_EQ(colourAt({20, 50}), kWhite);
    EXPECT_EQ(colourAt({60, 50}), kBlue);
}

TEST_F(Traits, DashesAndWeightsFollowTheDrawingsSettings)
{
    const OdDbObjectId dashed = database->findOrAddSymbol(OdDb::kLinetypeTable, "dashed");
    dashed.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit().dashes = {{10}, {-10}};
    // At a period of 20 this length holds 1e8 dashes, of which about ten are in view. The line
    // opens with half a dash: 0 to 5 is drawn, 5 to 15 is gap, 15 to 25 is drawn.
    const OdDbEntityPtr line = edit(addLine({0, 50.5, 0}, {2e9, 50.5, 0}, kRed));
    line->setLinetype(dashed);
    line->setLineWeight(OdDb::LineWeight(100));
    EXPECT_EQ(colourAt({10, 50.5}), kBlack);
    EXPECT_EQ(colourAt({20, 50.5}), kRed);
    EXPECT_NEAR(countOf(device->frame(), kRed), 105, 10);

    // The period shrinks to 0.2 units, a fifth of a pixel, so the line is drawn solid: one row of
    // 200 pixels. The weight has no effect until `lwdisplay` is set.
    database->editHeader().ltscale = 0.01;
    EXPECT_EQ(countOf(device->frame(), kRed), 200) << "too fine to be seen";
    database->editHeader().lwdisplay = true;
    EXPECT_EQ(countOf(device->frame(), kRed), 5 * 200);
}
