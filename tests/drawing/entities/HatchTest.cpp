/*
 * Tests how hatches fill nested loops, gather loops from separate entities, follow or drop their
 * boundary, survive file formats and lay pattern strokes. The fixture holds one database with
 * helpers that add entities to model space and move them. Tests that change a boundary call
 * startUndoRecord before they look at the hatch, which also separates the steps that undo takes
 * back. Areas are the main check, since a wrong island or a flattened arc changes them.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/hatch/PatternStrokes.h"
#include "drawing/formats/DrawingFile.h"

#include <gtest/gtest.h>

namespace {

OdGePolyline2d square(double reach)
{
    return {{{{-reach, -reach}}, {{reach, -reach}}, {{reach, reach}}, {{-reach, reach}}}, true};
}

class Hatch : public testing::Test {
protected:
    OdDbObjectId add(const OdDbEntityPtr& entity)
    {
        return m_database->getModelSpaceId().openForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
    }
    OdDbObjectId addLine(const OdGePoint3d& start, const OdGePoint3d& end)
    {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(start);
        line->setEndPoint(end);
        return add(line);
    }
    OdDbObjectId addCircle(double radius)
    {
        const auto circle = OdDbCircle::createObject();
        circle->setRadius(radius);
        return add(circle);
    }
    // The hatch is marked associative and added to the database before it receives its boundary by
    // ids, so that it can be tied to those entities. The record started at the end keeps this
    // set-up apart from the changes a test makes.
    OdSmartPtr<const OdDbHatch> hatchWithin(const OdDbObjectIdArray& ids)
    {
        const auto hatch = OdDbHatch::createObject();
        hatch->setAssociative(true);
        add(hatch);
        hatch->appendLoop(HatchLoop::kExternal, ids);
        m_database->startUndoRecord();
        return hatch;
    }
    // Starts the new record only after the last entity, so ids passed together count as one step
    // even though they move one after another.
    void move(const OdDbObjectIdArray& ids)
    {
        for (const OdDbObjectId id : ids)
            id.openForWrite<OdDbEntity>()->transformBy(OdGeMatrix3d::translation({50, 0, 0}));
        m_database->startUndoRecord();
    }

    OdDbDatabasePtr m_database = createDrawing();
};

} // namespace

TEST_F(Hatch, IslandsFollowTheStyle)
{
    const auto hatch = OdDbHatch::createObject();
    // The squares have areas 16, 4 and 36. They come out of nesting order and with the same loop
    // type, so what is an island has to be found from the geometry.
    for (const double reach : {2, 1, 3})
        hatch->appendLoop(HatchLoop::kExternal, square(reach));
    // Normal fills every other ring, 36 - 16 + 4 = 24. Outer fills the outermost ring alone, 36 -
    // 16 = 20. Ignore fills the largest square whole.
    for (const auto& [style, area] :
         {std::pair{OdDbHatch::kNormal, 24}, {OdDbHatch::kOuter, 20}, {OdDbHatch::kIgnore, 36}}) {
        hatch->setHatchStyle(style);
        EXPECT_NEAR(hatch->getArea(), area, 1e-9);
    }
}

TEST_F(Hatch, LooseLinesInAnyOrderMakeALoopRoundAnIsland)
{
    // The sides come out of order and not head to tail, with the circle between them, and one end
    // misses its corner by 1e-7. Joining them therefore has to reverse lines and allow a small
    // gap.
    const auto hatch = hatchWithin({addLine({-5, -5, 0}, {5, -5, 0}), addCircle(1), addLine({-5, 5, 0}, {5, 5, 0}),
                                    addLine({-5, -5, 0}, {-5, 5, 0}), addLine({5, 5, 0}, {5, -5 + 1e-7, 0})});
    EXPECT_EQ(hatch->loops().size(), 2u);
    EXPECT_NEAR(hatch->getArea(), 100 - kPi, 1e-4);
}

TEST_F(Hatch, FollowsItsBoundaryUntilThatIsErased)
{
    const OdDbObjectId circle = addCircle(1);
    const auto hatch = hatchWithin({circle});
    circle.openForWrite<OdDbCircle>()->setRadius(2);
    m_database->startUndoRecord();
    EXPECT_NEAR(hatch->getArea(), 4 * kPi, 1e-4);
    circle.erase();
    m_database->startUndoRecord();
    EXPECT_FALSE(hatch->isAssociative());
    // The first undo brings back the circle with radius 2 and the second returns the radius to 1,
    // hence the area pi.
    m_database->undo();
    m_database->undo();
    EXPECT_TRUE(hatch->isAssociative());
    EXPECT_NEAR(hatch->getArea(), kPi, 1e-4);
}

TEST_F(Hatch, LetsGoOfABoundaryThatItLeavesBehind)
{
    const OdDbObjectId circle = addCircle(1);
    const auto hatch = hatchWithin({circle});
    // Between the two transforms the hatch lies 50 away from its circle. The tie must still hold,
    // because both have moved by the end of the step.
    move({hatch->objectId(), circle});
    EXPECT_TRUE(hatch->isAssociative());
    EXPECT_NEAR(hatch->getGeomExtents().center().x, 50, 1e-9);

    EXPECT_FALSE(
        add(hatch->getTransformedCopy(OdGeMatrix3d::translation({0, 9, 0}))).open<OdDbHatch>()->isAssociative());
    move({hatch->objectId()});
    EXPECT_FALSE(hatch->isAssociative());
    // The tie is undone on both sides: the circle no longer lists the hatch among its reactors.
    EXPECT_TRUE(circle.open()->persistentReactors().empty());
}

TEST_F(Hatch, CurvedEdgesSurviveASquashingMirrorAndEveryFormat)
{
    const auto hatch = OdDbHatch::createObject();
    hatch->appendLoop(HatchLoop::kExternal, OdGePolyline2d{{{{0, 0}, 0.3}, {{40, 10}, -0.5}, {{20, 60}}}, true});
    hatch->setPattern("ANSI33");
    const double area = hatch->getArea();
    // Scaling x by -3 mirrors the hatch, turns its round edges into elliptic ones and makes the
    // area three times as large; the rotation leaves the area alone.
    hatch->transformBy(OdGeMatrix3d::rotation(1, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(OdGeVector3d{-3, 1, 1}));
    add(hatch);
    OdDbEntityPtrArray strokes;
    hatch->explode(strokes);
    for (const OdDbFileFormat format : {OdDbFileFormat{OdDb::kDxf}, {OdDb::kDwg}, {OdDb::kDwg, OdDb::kR2000}}) {
        const OdDbDatabasePtr read = readDrawing(writeDrawing(*m_database, {format}).bytes).database;
        // Object ids belong to one database, so the copy is found by its handle, which is kept in
        // the file.
        const auto copy = read->getOdDbObjectId(hatch->handle()).safeOpen<OdDbHatch>();
        EXPECT_NEAR(copy->getArea(), 3 * area, 0.01);
        OdDbEntityPtrArray parts;
        EXPECT_EQ(copy->explode(parts), eOk);
        EXPECT_EQ(parts.size(), strokes.size());
    }
}

TEST_F(Hatch, DashesAreLaidFromThePatternsOriginAndDensityIsLimited)
{
    // Line ends are mixed, the nonsense line is skipped and the text after the semicolon is
    // dropped, which leaves one pattern line.
    const std::vector<HatchPattern> patterns =
        readPatternFile("*TRY, a test\r\nnonsense\n90, 0.5,0, 1,2, 1,-1 ; why\n");
    ASSERT_EQ(patterns.at(0).lines.size(), 1u);
    const std::vector<OdGePoint2dArray> area{{{0, 0.5}, {4, 0.5}, {4, 2}, {0, 2}}};
    const OdGePoint2dArray ends = layPattern(patterns[0].lines, area, 100).value().strokeEnds;
    // The line runs upwards from (0.5, 0) with dashes and gaps of 1, so the area from y = 0.5 cuts
    // its first dash to 0.5 to 1. The offset 1,2 is measured along and across the line: the
    // neighbour at x = 2.5 starts at y = -1, and its dash from 1 to 2 fits whole.
    const OdGePoint2dArray expected{{2.5, 1}, {2.5, 2}, {0.5, 0.5}, {0.5, 1}};
    EXPECT_TRUE(std::ranges::equal(ends, expected, [](const auto& a, const auto& b) { return a.isEqualTo(b); }));

    const auto hatch = OdDbHatch::createObject();
    // A square 2e9 wide would need far too many strokes, so the explosion is refused with an error
    // code.
    hatch->appendLoop(HatchLoop::kExternal, square(1e9));
    hatch->setPattern("AR-CONC");
    OdDbEntityPtrArray parts;
    EXPECT_EQ(hatch->explode(parts), eCannotExplodeEntity);
    EXPECT_THROW(hatch->setPattern("NO SUCH"), OdError);
}
