#include "Studio.h"

using Selection = Studio;
using enum SelectionMode;

TEST_F(Selection, IsExactInAConcavePolygonOnAFarSite)
{
    const auto at = [](double x, double y) { return OdGePoint3d{5e9 + x, 5e9 + y, 0}; };
    const OdGePoint3dArray cup{at(0, 0),   at(30, 0),  at(30, 30), at(20, 30),
                               at(20, 10), at(10, 10), at(10, 30), at(0, 30)};
    const OdDbObjectId inside = addLine(at(2, 2), at(28, 8));
    const OdDbObjectId acrossTheGap = addLine(at(5, 20), at(25, 20));
    addLine(at(10.001, 25), at(19.999, 25));
    const OdDbObjectId onTheEdge = addLine(at(0, 0), at(30, 0));
    const OdDbObjectId justInside = addCircle(at(5, 15), 4.999);
    const OdDbObjectId justAcross = addCircle(at(25, 15), 5.001);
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

    EXPECT_EQ(view().pick({50, 51}, 2), (OdDbObjectIdArray{reference, area}));
    EXPECT_EQ(view().pick({35, 54}, 2), OdDbObjectIdArray{});
    EXPECT_EQ(view().pick({150, 91}, 2), OdDbObjectIdArray{endless});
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
    EXPECT_EQ(view().pick({100, 50}, 2), (OdDbObjectIdArray{upper, ground}));
}
