/*
 * Checks which entities a polygon, a fence or a pick finds, and in which order. Polygons are tried
 * in the plane of the drawing through `selectInPlane` and in pixels through the view, whose y runs
 * downwards; results are compared as ordered lists of ids. The last test runs its selections in a
 * child process with limits on memory and time, and gets the answers back as text.
 */
#include "Studio.h"
#include "support/ChildProcess.h"

using Selection = Studio;
using enum SelectionMode;

// The polygon is a U with arms at x 0 to 10 and 20 to 30, joined below y = 10. At 5e9 neighbouring
// doubles are about 1e-6 apart, so the margins of 0.001 used here can still be told apart.
TEST_F(Selection, IsExactInAConcavePolygonOnAFarSite)
{
    const auto at = [](double x, double y) { return OdGePoint3d{5e9 + x, 5e9 + y, 0}; };
    const OdGePoint3dArray cup{at(0, 0),   at(30, 0),  at(30, 30), at(20, 30),
                               at(20, 10), at(10, 10), at(10, 30), at(0, 30)};
    const OdDbObjectId inside = addLine(at(2, 2), at(28, 8));
    // Both ends lie in the arms but the middle runs through the gap, so a crossing takes it and a
    // window does not.
    const OdDbObjectId acrossTheGap = addLine(at(5, 20), at(25, 20));
    // Lies wholly in the gap, 0.001 short of either arm, so no selection finds it.
    addLine(at(10.001, 25), at(19.999, 25));
    const OdDbObjectId onTheEdge = addLine(at(0, 0), at(30, 0));
    // Spans x from 0.001 to 9.999 and fits the left arm. The next circle spans 19.999 to 30.001
    // and sticks out of the right arm on both sides.
    const OdDbObjectId justInside = addCircle(at(5, 15), 4.999);
    const OdDbObjectId justAcross = addCircle(at(25, 15), 5.001);
    // Surrounds the polygon without touching it. Being only a curve it is not found, unlike the
    // filled triangle below, whose area covers the polygon.
    addCircle(at(15, 15), 100);
    const OdDbObjectId block = newBlock("two parts");
    addLine({}, {1, 1, 0}, 0, block);
    addLine({500, 0, 0}, {501, 1, 0}, 0, block);
    const OdDbObjectId partlyFarAway = addReference(block, at(1, 27));
    const OdDbObjectId underAll = addFigure([&](OdGiWorldDraw& sink) {
        sink.polygon({at(-99, -99), at(999, 0), at(0, 999)});
    });
    const OdDbObjectId off = newLayer("off", kRed);
    editLayer(off).isOff = true;
    edit(addLine(at(1, 1), at(2, 2)))->setLayer(off);

    const OdDbObjectId space = database->getModelSpaceId();
    EXPECT_EQ(selectInPlane(space, cup, Window), (OdDbObjectIdArray{inside, onTheEdge, justInside}));
    EXPECT_EQ(selectInPlane(space, cup, Crossing),
              (OdDbObjectIdArray{inside, acrossTheGap, onTheEdge, justInside, justAcross, partlyFarAway, underAll}));
    // The fence runs down x = 15 from y = 24 to 1, so it stops short of the line at y = 25 and of
    // the bottom edge at y = 0.
    EXPECT_EQ(selectInPlane(space, {at(15, 24), at(15, 1)}, Fence),
              (OdDbObjectIdArray{inside, acrossTheGap, underAll}));
}

TEST_F(Selection, APickTakesTheLineOverTheAreaAndSeesIntoBlocks)
{
    const OdDbObjectId block = newBlock("b");
    const OdDbObjectId inner = addLine({}, {40, 0, 0}, 0, block);
    const OdDbObjectId reference = addReference(block, {30, 50, 0});
    const OdDbObjectId area = addSquare({50, 50});
    const OdDbObjectId endless = addFigure([](OdGiWorldDraw& sink) { sink.ray({-1e6, 10, 0}, {1, 0, 0}, false); });

    // Pixel row 51 is y = 49, within two pixels of the line at y = 50 and inside the square. The
    // reference comes first although the square was added after it.
    EXPECT_EQ(view().pick({50, 51}, 2), (OdDbObjectIdArray{reference, area}));
    EXPECT_EQ(view().pick({35, 54}, 2), OdDbObjectIdArray{});
    EXPECT_EQ(view().pick({150, 91}, 2), OdDbObjectIdArray{endless});
    // The window takes in the whole view, yet the endless ray is left out because it runs on
    // beyond it.
    EXPECT_EQ(view().select(QPolygonF({QPointF(0, 0), QPointF(200, 100)}), Window),
              (OdDbObjectIdArray{reference, area}));

    const std::vector<NestedEntity> near = view().entitiesNear({35, 50}, 2);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].path, (OdDbObjectIdArray{reference, inner}));
    EXPECT_EQ(near[0].transform.origin(), (OdGePoint3d{30, 50, 0}));
}

TEST_F(Selection, WhatIsClippedAwayCannotBePicked)
{
    const OdDbObjectId id = addFigure([](OdGiWorldDraw& sink) {
        // The final `true` turns the clip inside out: what lies within x 50 to 150 is cut away and
        // the two ends of the line remain.
        sink.pushClip({{}, {{50, 0}, {150, 0}, {150, 100}, {50, 100}}, true});
        sink.line({10, 50, 0}, {190, 50, 0});
        sink.popClip();
    });
    EXPECT_EQ(view().pick({20, 50}, 2), OdDbObjectIdArray{id});
    EXPECT_EQ(view().pick({100, 50}, 2), OdDbObjectIdArray{});
}

TEST_F(Selection, InAShadedPerspectiveTheNearestFaceIsPicked)
{
    const OdDbObjectId upper = addFigure([](OdGiWorldDraw& sink) { drawFace(sink, rectangle(-50, -50, 50, 50, 5)); });
    const OdDbObjectId ground = addFigure([](OdGiWorldDraw& sink) { drawFace(sink, rectangle(-1e4, -1e4, 1e4, 1e4)); });
    view().setView({1, -1, 1}, {}, OdGeVector3d::kZAxis, 0, 100, true);
    EXPECT_EQ(view().pick({100, 50}, 2), OdDbObjectIdArray{}) << "a wireframe has no faces";
    view().setMode(OdGsRenderMode::kFlatShaded);
    // The upper face is 5 above the ground and nearer to the eye, so it heads the list.
    EXPECT_EQ(view().pick({100, 50}, 2), (OdDbObjectIdArray{upper, ground}));
}

// A corner typed or grabbed far off makes a window of 1e24 pixels, over curves that are themselves 1e14 pixels across.
// Cut to a fifth of a pixel, such a curve would be 5e7 points: what a selection makes of it must stay within what a
// window can show, and find what it found before.
TEST_F(Selection, AWindowReachingFarOffFindsTheSameWithinBoundedMemory)
{
    const double vastRadius = 1e14;
    const OdDbObjectId vast = addCircle({100, 50, 0}, vastRadius);
    const OdDbObjectId small = addCircle({100, 50, 0}, 10);
    // One part lies at the reference and the other about 1e15 away, so a window round the near
    // part must refuse the reference while a crossing accepts it.
    const OdDbObjectId block = newBlock("near and far");
    addLine({}, {2, 2, 0}, 0, block);
    addFigure([&](OdGiWorldDraw& sink) { sink.arc(OdGiArc::circular({1e15, 0, 0}, vastRadius)); }, 0, block);
    const OdDbObjectId nearAndFar = addReference(block, {50, 50, 0});

    // `found` holds for the plan view only; in perspective a looser check takes its place.
    struct Case {
        const char* name;
        QPolygonF pixels;
        SelectionMode mode;
        OdDbObjectIdArray found;
    };
    const QPointF farOff(1e24, -1e24);
    const std::vector<Case> cases{
        {"crossing from far off", {{farOff, QPointF(90, 60)}}, Crossing, {vast, small, nearAndFar}},
        {"window from far off", {{farOff, QPointF(80, 70)}}, Window, {small}},
        {"window round the near part", {{QPointF(45, 45), QPointF(60, 60)}}, Window, {}},
        {"crossing round the near part", {{QPointF(45, 45), QPointF(60, 60)}}, Crossing, {nearAndFar}},
        {"window round all", {{QPointF(-1e24, -1e24), QPointF(1e24, 1e24)}}, Window, {vast, small, nearAndFar}},
    };
    for (const bool isPerspective : {false, true}) {
        SCOPED_TRACE(isPerspective ? "in perspective" : "in plan");
        if (isPerspective)
            view().setView({100, -300, 400}, {100, 50, 0}, OdGeVector3d::kZAxis, 0, 100, true);
        // The child may use 512 MiB more address space and 60 seconds. Its answer is one line for
        // each case: the name, then the handles found.
        const ChildOutcome outcome = runInChild(
            [&] {
                QByteArray found;
                for (const Case& selection : cases) {
                    found += selection.name;
                    for (const OdDbObjectId id : view().select(selection.pixels, selection.mode))
                        found += ' ' + id.handle().toString().toUtf8();
                    found += '\n';
                }
                return found;
            },
            {.extraAddressSpace = rlim_t(512) << 20, .deadline = std::chrono::seconds(60)});
        ASSERT_TRUE(outcome.finished && !outcome.threw) << outcome.describe();
        if (isPerspective) {
            // The eye sees the small circle and the near part; the window round all of the view takes them.
            EXPECT_TRUE(outcome.message.contains("window round all " + small.handle().toString().toUtf8()))
                << outcome.message.toStdString();
            continue;
        }
        // Has to be put together just as in the child, separators and order included, as the two
        // texts are compared whole.
        QByteArray expected;
        for (const Case& selection : cases) {
            expected += selection.name;
            for (const OdDbObjectId id : selection.found)
                expected += ' ' + id.handle().toString().toUtf8();
            expected += '\n';
        }
        EXPECT_EQ(outcome.message.toStdString(), expected.toStdString());
    }
}
