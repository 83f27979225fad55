/*
 * Checks how block references, block arrays, images, wipeouts, multilines and linetypes behave
 * inside a drawing database. One fixture builds a fresh drawing for each test, with a block B that
 * holds a single line, and aliases of that fixture give the suites their names. Most entities are
 * appended first and set up afterwards; the tests then compare exploded parts, extents or vertices
 * with points worked out by hand or by matrix. The linetype tests pass patterns through files
 * instead and look at the resulting table records.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/blocks/OdDbMInsertBlock.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbWipeout.h"
#include "drawing/entities/polylines/OdDbMline.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/formats/lin/LinetypeFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class InADrawing : public testing::Test {
protected:
    InADrawing()
    {
        registerStandardClasses();
        drawing = createDrawing();
        block = drawing->findOrAddSymbol(OdDb::kBlockTable, "B");
        block.safeOpenForWrite<OdDbBlockTableRecord>()->edit().origin = {1, 1, 0};
        const auto line = OdDbLine::createObject();
        line->setEndPoint({4, 2, 0});
        block.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    }

    // Appends a new T to the given block and returns it for further set-up. An id that is left out
    // converts to false, which selects model space. The entity is thus already in the database
    // when a test sets its properties.
    template <class T>
    OdSmartPtr<T> add(OdDbObjectId owner = {})
    {
        const auto entity = T::createObject();
        (owner ? owner : drawing->getModelSpaceId()).safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
        return entity;
    }

    static OdDbEntityPtrArray partsOf(const OdDbEntity& entity)
    {
        OdDbEntityPtrArray parts;
        // ASSERT_EQ returns without a value, which a function with a result does not allow.
        // EXPECT_EQ records the failure and the test goes on with the parts gathered so far.
        EXPECT_EQ(entity.explode(parts), eOk);
        return parts;
    }

    OdDbDatabasePtr drawing;
    OdDbObjectId block;
};

using BlockReference = InADrawing;
using Images = InADrawing;
using Multiline = InADrawing;
using LinetypeFile = InADrawing;

// Rigid motions and an even scaling, so shapes stay similar to themselves. The shift by 5e9 also
// shows how much precision is lost at large coordinates.
const OdGeMatrix3d kRigidOrScaled[] = {
    OdGeMatrix3d::translation({5e9, -2, 1}),
    OdGeMatrix3d::rotation(0.7, OdGeVector3d{1, 2, 3}.normal(), {1, 0, 0}),
    OdGeMatrix3d::mirroring({{3, 0, 0}, OdGeVector3d{1, 1, 0}.normal()}),
    OdGeMatrix3d::scaling(2.5, {1, 2, 3}),
};
// Near 5e9 neighbouring doubles lie about 1e-6 apart, so points moved there cannot be compared
// more finely than this.
constexpr OdGeTol kLoose{1e-5, 1e-9};

} // namespace

TEST_F(BlockReference, ArraysFollowEveryTransformAsTheirPartsDo)
{
    for (const OdGeMatrix3d& matrix : kRigidOrScaled) {
        const auto array = add<OdDbMInsertBlock>();
        array->setBlockTableRecord(block);
        // The factors 2 and -3 make the array mirrored from the start, so the mirroring matrix has
        // to turn it back to the other hand.
        array->setScaleFactors({2, -3, 1});
        array->setRotation(0.3);
        array->setGrid({3, 2, 10, 20});
        // Explodes the array into its 3 x 2 = 6 copies, takes the last one, index 5, and explodes
        // that into its line. As a lambda it reads the array afresh both before and after the
        // transform.
        const auto lastEnd = [&] { return odCast<OdDbLine>(partsOf(*partsOf(*array).at(5)).at(0))->endPoint(); };

        const OdGePoint3d expected = matrix * lastEnd();
        ASSERT_EQ(array->transformBy(matrix), eOk);
        EXPECT_TRUE(lastEnd().isEqualTo(expected, kLoose));
    }
}

TEST_F(BlockReference, ExplodesShearedNestedBlocksAndKeepsAttributeValues)
{
    const OdDbObjectId outer = drawing->findOrAddSymbol(OdDb::kBlockTable, "Outer");
    const auto turned = add<OdDbBlockReference>(outer);
    turned->setBlockTableRecord(block);
    turned->setRotation(0.5);
    const auto reference = add<OdDbBlockReference>();
    reference->setBlockTableRecord(outer);
    // Stretching x by 3 over a block turned by 0.5 shears that block, and position, rotation and
    // scale factors cannot express a shear. The explosion therefore goes down to the line itself,
    // and the parts are that line and the text of the attribute.
    reference->setScaleFactors({3, 1, 1});
    const auto attribute = OdDbAttribute::createObject();
    attribute->setTextString("42");
    reference->appendAttribute(attribute);

    const OdDbEntityPtrArray parts = partsOf(*reference);
    ASSERT_EQ(parts.size(), 2u);
    // The inner transform applies first: it takes the end of the line from B to Outer, and the
    // other one takes it on to model space.
    const OdGePoint3d end = reference->blockTransform() * turned->blockTransform() * OdGePoint3d{4, 2, 0};
    EXPECT_TRUE(odCast<OdDbLine>(parts[0])->endPoint().isEqualTo(end));
    // isA gives the exact class, so an attribute that came back as an attribute would fail here.
    EXPECT_EQ(parts[1]->isA(), OdDbText::desc());
    EXPECT_EQ(odCast<OdDbText>(parts[1])->textString(), "42");
}

TEST_F(BlockReference, ABlockThatHoldsItselfStillEnds)
{
    // B now holds three references to itself beside its line. Following them without a limit would
    // triple the work at each level. The two end points expected below are those of the one line,
    // so the nested references add none.
    for (int i = 0; i < 3; ++i)
        add<OdDbBlockReference>(block)->setBlockTableRecord(block);
    const auto reference = add<OdDbBlockReference>();
    reference->setBlockTableRecord(block);
    OdGePoint3dArray ends;
    reference->getOsnapPoints(OdDb::kOsModeEnd, ends);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(reference->getGeomExtents().isValid());
}

TEST_F(Images, AreClippedInPixelsFromTheTopLeft)
{
    const OdDbObjectId definition =
        OdDbRasterImageDef::findOrAdd(*drawing, "plan", "plan.png", QImage(100, 50, QImage::Format_RGB32));
    const auto image = add<OdDbRasterImage>();
    image->setImageDefId(definition);
    // The 100 x 50 pixels cover 200 x 100 units, which makes a pixel two units wide and high.
    image->setOrientation({10, 10, 0}, {200, 0, 0}, {0, 100, 0});
    EXPECT_EQ(image->getGeomExtents(), (OdGeExtents3d{{10, 10, 0}, {210, 110, 0}}));
    // Whole pixel coordinates lie at pixel centres, so the corner of the picture is (-0.5, -0.5).
    // The clip covers 10 x 5 pixels, or 20 x 10 units, measured down from the top edge at y = 110:
    // x runs from 10 to 30 and y from 100 to 110.
    image->setClipBoundary({{-0.5, -0.5}, {9.5, 4.5}});
    EXPECT_EQ(image->getGeomExtents(), (OdGeExtents3d{{10, 100, 0}, {30, 110, 0}}));
    EXPECT_EQ(definition.safeOpen()->persistentReactors().size(), 2u); // its dictionary, and the image
}

TEST_F(Images, AWipeoutKeepsItsCornersThroughTransforms)
{
    const OdGePoint3dArray corners{{0, 0, 2}, {0, 30, 2}, {8, 5, 2}};
    for (const OdGeMatrix3d& matrix : kRigidOrScaled) {
        const auto wipeout = add<OdDbWipeout>();
        // The boundary is passed closed, with its first corner repeated, while getVertices returns
        // the three corners without the repeat.
        wipeout->setBoundary({corners[0], corners[1], corners[2], corners[0]});
        ASSERT_EQ(wipeout->transformBy(matrix), eOk);
        ASSERT_EQ(wipeout->getVertices().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(wipeout->getVertices()[i].isEqualTo(matrix * corners[i], kLoose));
    }
    // Three points on one line enclose no area and fix no plane, so they are refused.
    EXPECT_THROW(add<OdDbWipeout>()->setBoundary({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}), OdError);
}

TEST_F(Multiline, KeepsItsWidthWhenACornerMoves)
{
    const auto wall = add<OdDbMline>();
    wall->setPath(drawing->header().cmlstyle, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false, 2);
    // Grip 2 is the last vertex. It goes from (20, 0) to (10, 10), so the path now turns left by a
    // right angle at (10, 0).
    wall->moveGripPointsAt({2}, {-10, 10, 0});
    const OdDbEntityPtrArray lines = partsOf(*wall);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(odCast<OdDbLine>(lines[3])->startPoint().isEqualTo({12, -2, 0}));
    EXPECT_TRUE(odCast<OdDbLine>(lines[3])->endPoint().isEqualTo({12, 10, 0}));
}

TEST_F(LinetypeFile, TheShippedOneLoadsAndWhatIsWrittenLoadsTheSame)
{
    loadLineTypeFile(*drawing, "*", standardLinetypeFile());
    const OdDbObjectId gas = drawing->findSymbol(OdDb::kLinetypeTable, "RESEAU_GAZ");
    const auto dashes = gas.safeOpen<OdDbLinetypeTableRecord>()->data().dashes;
    ASSERT_EQ(dashes.size(), 3u);
    EXPECT_EQ(dashes[1].text, "GAZ");

    writeWholeFile(scratchPath("gas.lin"), linetypeFileText({gas}).toUtf8());
    // Emptied first, so that equal dashes at the end can only come from the written file. The load
    // fills this same record although the name is given in lower case.
    gas.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit() = {};
    loadLineTypeFile(*drawing, "reseau_gaz", scratchPath("gas.lin"));
    EXPECT_EQ(gas.safeOpen<OdDbLinetypeTableRecord>()->data().dashes, dashes);
}

TEST_F(LinetypeFile, OneWrongPatternLoadsNothing)
{
    // The faults in turn: a dash that is no number, a first letter other than A, no dashes, a text
    // ahead of the first dash, and a Q= setting.
    for (const char* pattern : {"A,1,x", "B,1,-1", "A", "A,[\"T\",Standard],1", "A,1,[\"T\",Standard,Q=1]"}) {
        writeWholeFile(scratchPath("wrong.lin"), QByteArray("*GOOD\r\nA,1,-1\r\n*WRONG,text\r\n") + pattern);
        EXPECT_THROW(loadLineTypeFile(*drawing, "*", scratchPath("wrong.lin")), OdError) << pattern;
        // GOOD stands before the wrong entry in the file, so its absence shows that nothing is
        // stored until the whole file has been read.
        EXPECT_FALSE(drawing->findSymbol(OdDb::kLinetypeTable, "GOOD"));
    }
}
