/*
 * Checks that texts, attributes, dimensions, tables and multileaders show what their data says,
 * through mirroring, copying, undo and saving. Geometry is compared by corner points or extents,
 * and dimensions by the text in the block that holds their picture. That block follows the
 * dimension only when pending changes are flushed, so the label is read through a helper that
 * flushes first. Some tests build their entities in a new drawing, others read samples, and two of
 * these replace the fixture's database.
 */
#include "drawing/database/DeepClone.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/annotation/OdDbTable.h"
#include "drawing/entities/dimensions/OdDb2LineAngularDimension.h"
#include "drawing/entities/dimensions/OdDbAlignedDimension.h"
#include "drawing/entities/dimensions/OdDbArcDimension.h"
#include "drawing/entities/dimensions/OdDbRotatedDimension.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "drawing/entities/text/OdDbMText.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

namespace {

// Negates x: a text that ran to the right then runs to the left.
const OdGeMatrix3d kMirrorInY = OdGeMatrix3d::mirroring({{}, OdGeVector3d::kXAxis});

class Annotations : public testing::Test {
protected:
    Annotations()
    {
        registerStandardClasses();
        database = createDrawing();
    }

    // The entity joins model space with the drawing's defaults and stays open to the caller, who
    // fills it in afterwards. What is derived from the data is settled by flushChanges.
    template <class T>
    OdSmartPtr<T> add()
    {
        const OdSmartPtr<T> entity = T::createObject();
        entity->setDatabaseDefaults(*database);
        database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
        return entity;
    }

    // Leaves the first point at its default, the origin, so the end alone decides what is
    // measured.
    template <class T>
    OdSmartPtr<T> addLinear(const OdGePoint3d& end)
    {
        const OdSmartPtr<T> dimension = add<T>();
        dimension->setXLine2Point(end);
        dimension->setDimLinePoint({0, 60, 0});
        return dimension;
    }

    /// The text in its block.
    QString labelOf(const OdDbDimension& dimension) const
    {
        // Brings the dimension's block up to date. Without it the text of an earlier state could
        // be read.
        database->flushChanges();
        const auto texts = dimension.dimBlockId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbMText>();
        // Anything but a single text gives an empty string, which then fails the comparison.
        return texts.size() == 1 ? texts.front()->text() : QString();
    }

    OdDbDatabasePtr database;
};

// The larger of the distances between the two lower and the two upper corners, so it is near 0
// only when both boxes agree in place and size.
double gapBetween(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
    return std::max(a.min.distanceTo(b.min), a.max.distanceTo(b.max));
}

} // namespace

TEST_F(Annotations, JustificationPlacesTheTextAndItsFiledPosition)
{
    const auto text = add<OdDbText>();
    text->setTextString("HELLO");
    text->setHeight(2);
    text->setAlignmentPoint({30, 40, 0});
    text->setHorizontalMode(OdDb::kTextRight);
    text->setVerticalMode(OdDb::kTextTop);
    database->flushChanges();
    // Corner 1 is the upper right one, where a right and top justified text is pinned. Corner 2 is
    // the lower left one, and the position must have been worked out to match it.
    EXPECT_LT(text->getBoundingPoints()[1].distanceTo({30, 40, 0}), 0.05);
    EXPECT_LT(text->getBoundingPoints()[2].distanceTo(text->position()), 0.05);

    for (const OdDb::TextHorzMode mode : {OdDb::kTextFit, OdDb::kTextAlign}) {
        const auto between = add<OdDbText>();
        between->setTextString("HELL");
        between->setHeight(2);
        between->setAlignmentPoint({30, 40, 0});
        between->setHorizontalMode(mode);
        database->flushChanges();
        EXPECT_LT(between->getBoundingPoints()[3].distanceTo({30, 40, 0}), 0.3);
        // Both modes stretch the text from its position to the alignment point. Fit keeps the
        // height of 2 and changes the width alone, while Align changes the height too.
        EXPECT_EQ(between->height() == 2, mode == OdDb::kTextFit);
    }
}

TEST_F(Annotations, MirroredTextsFillTheMirroredPlaceAndStayReadableUnlessTold)
{
    for (const bool mirrorsText : {false, true}) {
        database->editHeader().mirrtext = mirrorsText;
        const auto text = add<OdDbText>();
        text->setTextString("HELL");
        text->setPosition({10, 5, 0});
        text->setRotation(0.3);
        const auto paragraph = add<OdDbMText>();
        // \P starts a new line, so the paragraph has two lines of unequal length.
        paragraph->setContents("ONE\\PTHE OTHER");
        paragraph->setLocation({10, 5, 0});
        for (const OdDbEntityPtr& entity : OdDbEntityPtrArray{text, paragraph}) {
            // Taken before the transform, since transformBy changes the entity itself.
            const OdGeExtents3d mirrored = entity->getGeomExtents().transformedBy(kMirrorInY);
            ASSERT_EQ(entity->transformBy(kMirrorInY), eOk);
            EXPECT_LT(gapBetween(entity->getGeomExtents(), mirrored), 0.1);
        }
        EXPECT_EQ(text->isMirroredInX(), mirrorsText);
        // The direction 0.3 becomes pi - 0.3. Turned by half a turn to read forwards, or drawn
        // backwards, the text has the angle -0.3, so both settings give the same rotation.
        EXPECT_NEAR(text->rotation(), kTwoPi - 0.3, 1e-9);
        // A paragraph shows the mirroring in its direction: told to mirror, it runs to the left.
        EXPECT_EQ(paragraph->direction().x < 0, mirrorsText);
    }
}

TEST_F(Annotations, AttributeLiesWhereAStretchedBlockShowsItsDefinition)
{
    const auto definition = add<OdDbAttributeDefinition>();
    definition->setTag("AB");
    definition->setTextString("AB");
    definition->setRotation(0.5);
    // The scaling is applied first, and it is uneven. On a text turned by 0.5 it also slants the
    // letters, so the attribute must match in more than place and size. The rotation then tips it
    // out of the plane.
    const OdGeMatrix3d placement =
        OdGeMatrix3d::rotation(1, {0, 0.6, 0.8}, {4, 5, 6}) * OdGeMatrix3d::scaling({2, 5, 1});
    const auto attribute = OdDbAttribute::createObject();
    attribute->setAttributeFromBlock(*definition, placement);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_LT(
            attribute->getBoundingPoints()[corner].distanceTo(placement * definition->getBoundingPoints()[corner]),
            1e-9);
}

TEST_F(Annotations, DimensionsSayWhatTheyMeasure)
{
    EXPECT_EQ(labelOf(*addLinear<OdDbAlignedDimension>({30, 40, 0})), "50");
    // Measures along x alone and rounds to two places with a comma, while the aligned one above
    // measures the slope, 50 for 30 and 40.
    EXPECT_EQ(labelOf(*addLinear<OdDbRotatedDimension>({30.256, 40, 0})), "30,26");

    const auto angle = add<OdDb2LineAngularDimension>();
    angle->setXLine1End({10, 0, 0});
    angle->setXLine2End({10, 10, 0});
    // The lines point to 0° and 45°. This point lies at about 166°, between 45° and the first line
    // carried on to 180°, so that angle of 135° is meant.
    angle->setArcPoint({-20, 5, 0});
    EXPECT_EQ(labelOf(*angle), QString("135°"));

    const auto arc = add<OdDbArcDimension>();
    arc->setXLine1Point({10, 0, 0});
    arc->setXLine2Point({0, 10, 0});
    // Picks the long way round from one point to the other: three quarters of a circle of radius
    // 10, 15 * pi = 47.12.
    arc->setArcPoint({-20, -5, 0});
    EXPECT_EQ(labelOf(*arc), "47,12");

    const auto toleranced = addLinear<OdDbRotatedDimension>({254, 0, 0});
    OdDbDimVars variables = toleranced->dimVars();
    variables.dimtol = variables.dimalt = true;
    // Sized for the alternate units: 254 and 2.54 divided by 25.4 are 10 and 0.1.
    variables.dimtp = variables.dimtm = 2.54;
    variables.dimaltd = variables.dimalttd = 1;
    variables.dimpost = "L=<> mm";
    toleranced->setDimVars(variables);
    // The brackets stand for the whole measured text with its prefix, tolerance and alternate
    // units, not for the number alone.
    toleranced->setDimensionText("<> typ.");
    EXPECT_EQ(labelOf(*toleranced), QString("L=254 mm±2,54 [10,0±0,1] typ."));
}

TEST_F(Annotations, EachDimensionKeepsItsOwnBlockThroughCopyStyleChangeAndUndo)
{
    const auto original = addLinear<OdDbRotatedDimension>({30, 0, 0});
    // Each of the three steps gets a record of its own, so that the two undos below take back the
    // erasing and the style but not the copy.
    database->startUndoRecord();
    const OdDbObjectId copyId = deepCloneEntities({original->objectId()}).front();
    copyId.safeOpenForWrite<OdDbEntity>()->transformBy(OdGeMatrix3d::scaling(2));
    EXPECT_EQ(labelOf(*copyId.safeOpen<OdDbDimension>()), "60");
    EXPECT_EQ(labelOf(*original), "30");

    database->startUndoRecord();
    original->dimensionStyle().safeOpenForWrite<OdDbDimStyleTableRecord>()->edit().dimlfac = 10;
    // Makes the dimensions of this style take up the new factor, so 30 is shown as 300.
    restyleUsersOf(original->dimensionStyle());
    EXPECT_EQ(labelOf(*original), "300");
    database->startUndoRecord();
    original->objectId().erase();
    // The block goes with its dimension, and the undo must bring back both.
    EXPECT_FALSE(original->dimBlockId().isValid());
    database->undo();
    database->undo();
    EXPECT_EQ(labelOf(*original), "30");

    const auto rubberBand = cloneOf(*original);
    rubberBand->setXLine2Point({90, 0, 0});
    // Read without a flush between, so the extents must follow the moved point at once.
    EXPECT_NEAR(rubberBand->getGeomExtents().max.x, 90, 1e-9);
}

TEST_F(Annotations, RebuiltDimensionsAgreeWithThoseOfTheirAuthor)
{
    REQUIRE_SAMPLES();
    for (const char* name : {"dxf/acadsharp/sample_AC1032_ascii.dxf", "dxf/ezdxf/uncommon.dxf"}) {
        database = readDrawingFile(samplePath(name)).database;
        for (const auto& stored :
             database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbDimension>()) {
            SCOPED_TRACE(qPrintable(name + (' ' + stored->handle().toString())));
            // Read before the rebuild, while the block is still the one from the file, as is the
            // text position below.
            const QString label = labelOf(*stored);
            const OdGePoint3d place = stored->textPosition();
            upgradeOpen(*stored)->recomputeDimBlock();
            // The empty set sign in a stored label may come back as the proper diameter sign. That
            // is the one difference allowed.
            EXPECT_EQ(labelOf(*stored), QString(label).replace(u'∅', u'⌀'));
            const OdDbDimVars style = stored->dimVars();
            // One and a half text heights at the drawn scale, so small differences in placing pass
            // and a text on the wrong side does not.
            EXPECT_LT(stored->textPosition().distanceTo(place), 1.5 * style.dimtxt * style.dimscale);
        }
    }
}

TEST_F(Annotations, TableThatAFormatCannotHoldIsSavedAsItsPicture)
{
    REQUIRE_SAMPLES();
    database = readDrawingFile(samplePath("dxf/libredwg/example_2004.dxf")).database;
    const auto tablesOf = [](const OdDbDatabase& drawing) {
        return drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbTable>();
    };
    const auto table = tablesOf(*database).at(0);
    for (const OdDbFileFormat format :
         {OdDbFileFormat{OdDb::kDxf, OdDb::kR2004}, {OdDb::kDwg}, {OdDb::kDxf, OdDb::kR2000}}) {
        const DrawingWriteResult saved = writeDrawing(*database, {format});
        const OdDbDatabasePtr again = readDrawing(saved.bytes).database;
        // The sample holds one table, which comes back as a table only in the format it was read
        // from. The comparisons below use this flag as a count of 1 or 0.
        const bool isWhole = format == database->originalFormat();
        EXPECT_EQ(tablesOf(*again).size(), isWhole);
        EXPECT_NE(saved.losses.join(' ').contains("ACAD_TABLE"), isWhole);
        // The handle survives either way, and a table opens as a block reference too, so one check
        // covers both outcomes.
        const auto shown = again->getOdDbObjectId(table->handle()).safeOpen<OdDbBlockReference>();
        EXPECT_LT(gapBetween(shown->getGeomExtents(), table->getGeomExtents()), 1e-6);
    }
}

TEST_F(Annotations, AMultileaderMasksItsTextOnlyWhenItsFillIsOn)
{
    REQUIRE_SAMPLES();
    // The first has neither flag, the second the window-colour flag alone over a light grey: the pictures that their
    // author stored show neither with a mask.
    for (const char* name : {"dwg/acadsharp/sample_AC1018.dwg", "dxf/acadsharp/sample_AC1018_ascii.dxf"}) {
        const OdDbDatabasePtr drawing = readDrawingFile(samplePath(name)).database;
        // The same two handles are looked up in both files.
        for (const std::uint64_t handle : {0xB21, 0xB22}) {
            const auto leader = drawing->getOdDbObjectId({handle}).safeOpen<OdDbEntity>();
            OdDbEntityPtrArray parts;
            ASSERT_EQ(leader->explode(parts), eOk);
            const auto text =
                std::ranges::find_if(parts, [](const OdDbEntityPtr& part) { return part->isA() == OdDbMText::desc(); });
            ASSERT_NE(text, parts.end()) << name;
            EXPECT_EQ(static_cast<const OdDbMText&>(**text).data().background.flags, 0)
                << name << ' ' << std::hex << handle;
        }
    }
}
