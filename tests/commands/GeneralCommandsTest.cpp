/*
 * Drives drawing, editing, dimension and layout commands as a user would, by scripts of typed
 * lines, ribbon paths, clicks and keys, then checks the database they leave. The step lists at the
 * top serve three tests: undo and redo, drawing in a tilted UCS, and reading saved files back.
 * Their order counts, because a step that says Last works on what an earlier one drew. The fixture
 * writes Plan.dwg to the scratch folder, where the insert steps find it. Its helpers look up the
 * newest entity or outline, so a check belongs right after its command.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbUnboundedLine.h"
#include "drawing/entities/dimensions/OdDbDiametricDimension.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "drawing/formats/DrawingFile.h"
#include "program/ProgramTest.h"
#include "support/SampleDrawings.h"
#include "view/ActiveView.h"

#include <QJsonDocument>
#include <QJsonObject>

using testing::Contains;

namespace {

/// Each leaves something in model space, and none selects by position.
const QStringList kDrawingSteps = {
    "type _LINE 0,0 10,5\ntype",
    "type _POLYLINE 0,0 10,0 Arc 10,10 Line 0,10 Clore",
    "type _XLINE 0,0 Angle 30",
    "type _RECTANGLE 20,0 3000,2000",
    "type _FILLET Last",
    "type _RECTANGLE 0,20 Cotes 30 10",
    "type _CHAMFER 2 Last",
    "type _RECTANGLEINCLINE 0,40 10,50 0,50",
    "type _CIRCLE 3P 0,0 5,5 10,0",
    "type _DIAMETRICDIMENSION Last 20,20",
    "type _ARC 0,0 5,5 10,0",
    "type _ARC C 0,0 10,0 0,10",
    "type _RADIALDIMENSION Last 20,20",
    "type _TEXT 0,0 3 30 Été chaud",
    "type _TEXT Justify Fit 0,0 20,5 3 Fitted",
    "type _WIPEOUT 0,0 10,0 20,20 Undo 10,10\ntype",
    "type _ALIGNEDDIMENSION 0,0 3,4 0,10",
    "type _ROTATEDDIMENSION 0,0 3,4 0,10",
    "type _2LINEANGULARDIMENSION 0,0 10,0 0,0 10,10 8,3",
    "type _ARCDIMENSION 0,0 10,0 0,10 10,10",
    "type _LINEAIREDIAMETRICDIMENSION 0,0 10,10",
    "type _INSERT\nfile $SCRATCH/Plan.dwg\ntype 5,5 2 90",
    "type _COPY Last  0,0 0,30",
    "type _EXPLODE Last\ntype",
    "type _MIRROR ALL  -5,0 -5,1 Non",
    "type _MOVE ALL  0,0 7,9",
    "type _ROTATE ALL  0,0 20",
    "type _SCALE ALL  0,0 2",
    "type _ERASE Last\ntype",
    "type _HATCH\nset pattern ANSI31\npress Choisir un point\ntype 2000,1500\npress OK",
    "type _BOUNDARY 2000,1500",
    "type _3DBOX 0,0 10,20 5",
    "type _3DBOX Center 0,0 5,5 -4",
    "type _3DBOX 0,0 Length 10,10 5 2Point 0,0 0,7",
    "type _3DSPHERE 50,50 5",
    "type _3DCYLINDER 0,0 5 10",
    "type _3DCONE 0,0 5 10",
    "type _3DTRUNCATEDCONE 0,0 5 10 2",
};

/// Bodies are made in the world's plane, whatever the UCS.
const QStringList kWorldSteps = {
    "type _BODY",
    "type _RECTANGLE 0,60 10,70",
    "type _BODYEXTRUSION Last 30",
};

// The undo test requires a change from each step, so order matters here too: _UNISOLATE needs
// something that _HIDE or _ISOLATE has put out of sight. The UCS changes last, after the steps
// that draw.
const QStringList kSettingSteps = {
    "type _BACK Last\ntype",    "type _FRONT Last\ntype", "type _HIDE Last\ntype",
    "type _ISOLATE Last\ntype", "type _UNISOLATE",        "type _WIPEOUTFRAME 2",
    "type _BACKGROUND ON",      "type _MULTIVIEW 3L",     "type _UCS 5,5\ntype",
};

// The entity joins the block before its geometry is set; callers go on editing it through the
// returned pointer. The id must be that of a block table record.
template <class Entity>
OdSmartPtr<Entity> addTo(OdDbObjectId blockId)
{
    const auto entity = Entity::createObject();
    blockId.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
    return entity;
}

OdSmartPtr<OdDbLine> addLine(OdDbObjectId blockId, const OdGePoint3d& start, const OdGePoint3d& end)
{
    const auto line = addTo<OdDbLine>(blockId);
    line->setStartPoint(start);
    line->setEndPoint(end);
    return line;
}

// One string for each live object, in the order of the database. Comparing two such lists thus
// catches an object added, removed or moved in that order, as well as one whose description
// changed.
QStringList describeAll(const OdDbDatabase& database)
{
    QStringList objects;
    for (OdDbObjectId id : database.liveObjects())
        objects << describeObject(*id.safeOpen());
    return objects;
}

class GeneralCommands : public ProgramTest {
protected:
    /// A line and two attribute definitions, one of them constant.
    GeneralCommands()
    {
        app();
        const OdDbDatabasePtr plan = createDrawing();
        addLine(plan->getModelSpaceId(), {}, {10, 0});
        // The two definitions differ only in tag and constancy. A constant one gives a block
        // reference no attribute of its own, so an inserted Plan must end up with one attribute,
        // from ROOM.
        for (bool isConstant : {false, true}) {
            const auto definition = addTo<OdDbAttributeDefinition>(plan->getModelSpaceId());
            definition->setTag(isConstant ? "MAKER" : "ROOM");
            definition->setTextString("Hall");
            definition->setPosition({1, 2});
            definition->setConstant(isConstant);
        }
        // It has to be on disk, since _INSERT is answered with a file name.
        saveDrawingFile(*plan, scratch("Plan.dwg"));
    }

    // The newest entity of this type in model space. There must be at least one, as the index is
    // the size less one. The result is const: a test that edits it goes through upgradeOpen.
    template <class Entity>
    OdSmartPtr<const Entity> last()
    {
        const auto all = entities<Entity>();
        return all.at(all.size() - 1);
    }

    /// "x,y" of each vertex, then any bulge and widths.
    QString lastOutline()
    {
        // A vertex at 10,0 that starts a half circle reads "10,0(1)", and one whose segment
        // narrows from 5 to 2 reads "8,0[5-2]". Numbers are written with six significant digits,
        // so rounding noise in a coordinate does not upset the comparison.
        QStringList vertices;
        for (const auto& vertex : last<OdDbPolyline>()->shape().vertices) {
            vertices << QString("%1,%2").arg(vertex.point.x).arg(vertex.point.y);
            if (vertex.bulge != 0)
                vertices.last() += QString("(%1)").arg(vertex.bulge);
            if (vertex.hasWidth())
                vertices.last() += QString("[%1-%2]").arg(vertex.startWidth).arg(vertex.endWidth);
        }
        return vertices.join(' ');
    }
};

} // namespace

TEST_F(GeneralCommands, EachIsUndoneAndRedoneInOneStep)
{
    // The redone result stays in the drawing, so the next step finds it: _FILLET Last rounds off
    // the rectangle of the step before.
    for (const QString& steps : kDrawingSteps + kWorldSteps + kSettingSteps) {
        SCOPED_TRACE(steps.toStdString());
        const QStringList before = describeAll(database());
        run(steps);
        const QStringList after = describeAll(database());
        // Checked before undoing: if the step had changed nothing, Ctrl+Z would reach back to an
        // earlier step and the checks below would mislead.
        EXPECT_FALSE(after == before);
        run("key Ctrl+Z");
        // One key press must bring back the whole earlier state, even for steps that take several
        // lines of input. Comparing inside EXPECT_TRUE keeps a failure from printing both long
        // lists.
        EXPECT_TRUE(describeAll(database()) == before);
        run("key Ctrl+Y");
        EXPECT_TRUE(describeAll(database()) == after);
    }
}

TEST_F(GeneralCommands, EraseKeepsWhatMayNotBeErasedAndTakesTheRestInOneStep)
{
    run("new");
    const OdDbObjectId space = database().getModelSpaceId();
    // A borehole of a newer release, whose class lets its proxies be moved but not erased.
    const auto borehole = OdDbProxyEntity::createObject();
    // Only the transform flag is set, so the proxy refuses to be erased.
    borehole->editProxy().originalClass = std::make_shared<const OdDbForeignClass>(OdDbForeignClass{
        .info = {.name = "CForageEntity", .dxfName = "FORAGEENTITY", .proxyFlags = OdDb::kTransformAllowed},
        .isEntity = true});
    addLine(space, {}, {10, 0});
    // The proxy goes between the two lines, so the command has to carry on past the refusal to
    // reach the second one.
    space.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(borehole);
    addLine(space, {0, 5}, {10, 5});
    const QStringList before = describeAll(database());

    const QStringList printed = run("type _ERASE ALL\ntype\nshot $SCRATCH/erase.png");
    EXPECT_THAT(printed, Contains("console: 1 objet(s) conservé(s) : Opération interdite sur cet objet proxy"));
    const auto left = entities();
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->handle(), borehole->handle());
    // A single undo must return both lines, which shows that they were erased in one step.
    run("key Ctrl+Z");
    EXPECT_TRUE(describeAll(database()) == before);
}

// Draws the same steps twice, in the world's plane and in a tilted UCS, then carries the second
// set back and compares the two entity by entity. The body steps are left out because they do not
// follow the UCS.
TEST_F(GeneralCommands, DrawTheSameShapesInATiltedUcs)
{
    run(kDrawingSteps.join('\n'));
    const auto flat = entities();
    // Its X axis is the one that files give its plane, along which a rotated dimension measures.
    run("new\ntype _UCS 100,200,300 100,201,300 96,200,303");
    // The three points give X = (0,1,0) and Y = (-4,0,3)/5 = (-0.8,0,0.6), hence Z = X × Y =
    // (0.6,0,0.8). The arbitrary axis rule takes (0,0,1) × Z for such a normal, which is also
    // along (0,1,0), so both X axes agree.
    const OdGeMatrix3d toWorld = workingUcs(database()).toWorld();
    run(kDrawingSteps.join('\n'));

    const auto tilted = entities();
    // Entities are paired by index, so both runs must have made the same number, in the same
    // order.
    ASSERT_EQ(tilted.size(), flat.size());
    for (std::size_t index = 0; index < flat.size(); ++index) {
        SCOPED_TRACE(flat[index]->dxfName().toStdString() + " " + std::to_string(index));
        const OdGeExtents3d expected = flat[index]->getGeomExtents();
        // The copy is carried back before its box is taken. Turning the box of the tilted entity
        // instead would give a larger one, since a box is aligned with the world's axes.
        const OdGeExtents3d actual = tilted[index]->getTransformedCopy(toWorld.inverse())->getGeomExtents();
        ASSERT_EQ(actual.isValid(), expected.isValid());
        // The extents of a curved solid are those of its faces' facets, which depend on how it lies.
        const double tolerance =
            flat[index]->isKindOf(OdDb3dSolid::desc()) ? 1e-3 * expected.diagonal().length() : 1e-6;
        // Something endless, such as a construction line, may have no valid extents. Both sides
        // must then agree on that, and there are no corners to compare.
        if (expected.isValid())
            EXPECT_LT(actual.min.distanceTo(expected.min) + actual.max.distanceTo(expected.max), tolerance);
    }
}

TEST_F(GeneralCommands, TextsBlocksAndConstructionLinesFollowATurnedUcs)
{
    // This UCS has its X axis along the world's Y, a quarter turn. An angle typed as 10 is
    // therefore 90 + 10 = 100 degrees in the world, and a horizontal construction line runs along
    // the world's Y.
    run("type _UCS 0,0 0,1 -1,0\n"
        "type _TEXT 0,0 3 10 A\n"
        "type _INSERT\nfile $SCRATCH/Plan.dwg\ntype 0,0 1 10\n"
        "type _XLINE 0,0 Horizontal");
    EXPECT_NEAR(toDegrees(last<OdDbText>()->rotation()), 100, 1e-9);
    EXPECT_NEAR(toDegrees(last<OdDbBlockReference>()->rotation()), 100, 1e-9);
    EXPECT_TRUE(last<OdDbXline>()->unitDir().isEqualTo(OdGeVector3d::kYAxis));
}

TEST_F(GeneralCommands, IndependentReadersFindWhatTheyMade)
{
    run((kDrawingSteps + kWorldSteps + kSettingSteps).join('\n') + "\nsave $SCRATCH/all.dwg\nsave $SCRATCH/all.dxf");
    // A string of "TYPE=count" items separated by blanks. It is the yardstick for our own reader
    // and for the external ones.
    const QString counts = modelSpaceCounts(database());
    for (const char* name : {"all.dwg", "all.dxf"})
        EXPECT_EQ(modelSpaceCounts(*readDrawingFile(scratch(name)).database), counts);

    // Any line on either stream fails the check, as the two are joined and must be empty.
    const ToolResult audit = runReader("audit_dxf.py", {"-", scratch("all.dxf")});
    EXPECT_EQ(audit.output + audit.errors, "");
    EXPECT_EQ(runReader("count_dxf.py", {scratch("all.dxf")}).output.trimmed(), counts);
    // One reader drops solids from files of this version; the other does not know our facet bodies.
    const std::pair<const char*, QString> readers[] = {{"acad-ts", "3DSOLID"}, {"libredwg", "EXFMBODY"}};
    for (const auto& [reader, unknown] : readers) {
        const ToolResult result = runReader("read_dwg.mjs", {reader, scratch("all.dwg")});
        // Output that is not valid JSON gives an empty object, hence an empty list; the comparison
        // then fails and shows the raw output.
        const QJsonObject found = QJsonDocument::fromJson(result.output.toUtf8()).object()["counts"].toObject();
        QStringList listed;
        for (const QString& type : found.keys())
            listed << QString("%1=%2").arg(type).arg(found[type].toInt());
        QStringList expected = counts.split(' ');
        // The type that this reader does not report is taken out of what is expected. The equals
        // sign is part of the prefix, so a type whose longer name begins the same way stays in.
        expected.removeIf([&](const QString& count) { return count.startsWith(unknown + '='); });
        EXPECT_EQ(listed.join(' '), expected.join(' ')) << reader << result.output.toStdString();
    }
}

TEST_F(GeneralCommands, CornersAreCutOnlyWhereThereIsRoom)
{
    // A case that draws nothing works on the outline left by the one before. Corners that touch an
    // arc stay whole. Twice the distance is not room enough: on a side of 50, a chamfer of 20
    // leaves the corners alone although 40 would fit, while 12.7 cuts them, at 12.7 and 50 - 12.7
    // = 37.3. The blank answer in the last case gives 12, not the 12.7 used before: 48 - 12 = 36.
    const std::pair<const char*, const char*> cases[] = {
        {"_POLYLINE 0,0 10,0 Arc 10,10 Line 0,10 Clore", "0,0 10,0(1) 10,10 0,10"},
        {"_CHAMFER 2 Last", "0,2 2,0 10,0(1) 10,10 2,10 0,8"},
        {"_RECTANGLE 0,0 2000,2000 _FILLET Last", "500,0 0,500 0,1500 500,2000 1500,2000 2000,1500 2000,500 1500,0"},
        {"_RECTANGLE 0,0 2000,800 _FILLET Last", "0,0 0,800 2000,800 2000,0"},
        {"_POLYLINE 0,0 600,0 600,600  _FILLET Last", "0,0 100,0 600,500 600,600"},
        {"_RECTANGLE 0,0 300,50 _CHAMFER 20 Last", "0,0 0,50 300,50 300,0"},
        {"_CHAMFER 12.7 Last", "12.7,0 0,12.7 0,37.3 12.7,50 287.3,50 300,37.3 300,12.7 287.3,0"},
        {"_POLYLINE 0,0 48,0 48,48  _CHAMFER  Last", "0,0 36,0 48,12 48,48"},
    };
    for (const auto& [typed, outline] : cases) {
        run(QString("type ") + typed);
        EXPECT_EQ(lastOutline(), outline) << typed;
    }

    // Widths must be carried to the cut points. The first side widens from 1 to 6 over a length of
    // 10; cut at 8 it ends at 1 + 5 × 0.8 = 5. The new side then goes from that 5 to the 2 at
    // which the next side starts.
    run("type _POLYLINE 0,0 10,0 10,10\ntype");
    upgradeOpen(*last<OdDbPolyline>())->setWidthsAt(0, 1, 6);
    upgradeOpen(*last<OdDbPolyline>())->setWidthsAt(1, 2, 2);
    run("ribbon Modification > Modifier > Chanfrein\ntype 2\nclick 5,0");
    EXPECT_EQ(lastOutline(), "0,0[1-5] 8,0[5-2] 10,2[2-2] 10,10");
}

TEST_F(GeneralCommands, InsertReusesItsBlockAndFillsItsAttributes)
{
    const QString start = "ribbon Dessiner > Insérer > Block\nfile $SCRATCH/Plan.dwg\n";
    // Neither Escape nor a scale that is no number may leave a reference behind.
    run(start + "key Esc\n" + start + "type 0,0 abc");
    EXPECT_TRUE(entities().empty());

    // Blank answers give scale 1 and no rotation, and 2,5 is read with a decimal comma. With
    // clicks, the second one lies 20 to the right and 10 above the first and gives scales 2 and 1;
    // the third lies straight above the first, hence 90 degrees.
    const std::tuple<const char*, OdGeVector3d, double> cases[] = {
        {"type 20,20\ntype\ntype", {1, 1, 1}, 0},
        {"type 20,20 2,5 30", {2.5, 2.5, 2.5}, 30},
        {"type X 3 20,20\ntype", {3, 1, 1}, 0},
        {"type Echelle 4 Rotation 45 20,20", {4, 4, 4}, 45},
        {"click 20,20\nclick 40,30\nclick 20,60", {2, 1, 1}, 90},
    };
    for (const auto& [steps, scale, degrees] : cases) {
        SCOPED_TRACE(steps);
        run(start + steps);
        const auto reference = last<OdDbBlockReference>();
        // Each case inserts the same file again, and the block must still be called Plan: a
        // repeated insertion finds the existing definition.
        EXPECT_EQ(symbolName(reference->blockTableRecord()), "Plan");
        EXPECT_TRUE(reference->scaleFactors().isEqualTo(scale, {1e-6, 1e-6}));
        EXPECT_NEAR(toDegrees(reference->rotation()), degrees, 1e-6);
        const auto attributes = reference->attributes().all<OdDbAttribute>();
        ASSERT_EQ(attributes.size(), 1);
        EXPECT_EQ(attributes[0]->textString(), "Hall");
        // The attribute must follow the scale and rotation of its reference, starting from the 1,2
        // of its definition.
        EXPECT_TRUE(attributes[0]->position().isEqualTo(reference->blockTransform() * OdGePoint3d{1, 2}));
    }
}

TEST_F(GeneralCommands, DimensionsMeasureWhatIsClicked)
{
    run("type _CIRCLE 0,0 20\ntype _CIRCLE 100,0 5");
    // Expected values follow from the clicks. Aligned: 30 across and 40 up give 50. Linear: only
    // the 30 across counts. Angle: one line is level, the other rises 40 over 40, so π/4. Arc: a
    // quarter turn of radius 20 about 200,100, so 20 × π/2 = 10π. Escape after picking a circle
    // still leaves the diameter dimension in place.
    const std::pair<const char*, double> cases[] = {
        {"Alignée\nclick 30,30\nclick 60,70\nclick 30,70", 50},
        {"Lineaire\nclick 130,30\nclick 160,70\nclick 130,90", 30},
        {"Angle 2 Lignes\nclick 200,30\nclick 240,30\nclick 200,30\nclick 240,70\nclick 230,40", kPi / 4},
        {"Arc\nclick 200,100\nclick 220,100\nclick 200,120\nclick 220,120", 10 * kPi},
        {"Diamètre Linéaire\nclick 30,130\nclick 60,130", 30},
        {"Rayon\nclick 0,20\nclick 10,40", 20},
        {"Diamètre\nclick 0,-20\nkey Esc", 40},
        {"Diamètre\nclick 100,5\nkey Esc", 10},
    };
    for (const auto& [steps, measurement] : cases) {
        run(QString("ribbon Dessiner > Cotation > ") + steps);
        EXPECT_NEAR(last<OdDbDimension>()->measurement(), measurement, 1e-6) << steps;
    }
    // Before the cursor moves, a diameter points at the origin, or along X from there.
    const auto diameters = entities<OdDbDiametricDimension>();
    // Index 0 is the linear diameter. The first circle is centred on the origin, which gives no
    // direction, so X is used and the point is 20,0. The second, of radius 5 about 100,0, points
    // back towards the origin: 100 - 5 = 95.
    EXPECT_TRUE(diameters.at(1)->chordPoint().isEqualTo({20, 0}));
    EXPECT_TRUE(diameters.at(2)->chordPoint().isEqualTo({95, 0}));
}

TEST_F(GeneralCommands, TheDimensionStyleDialogEditsTheStyleThatItShows)
{
    const OdDbObjectId standard = database().header().dimstyle;
    const OdDbObjectId large = database().findOrAddSymbol(OdDb::kDimStyleTable, "Large");
    large.safeOpenForWrite<OdDbDimStyleTableRecord>()->edit().dimtxt = 9;
    const auto textHeight = [](OdDbObjectId style) { return style.safeOpen<OdDbDimStyleTableRecord>()->data().dimtxt; };
    run("type _ALIGNEDDIMENSION 0,0 100,0 0,10");
    // The top of the box depends on the text height, so it tells whether a style edit has reached
    // the drawn dimension.
    const double top = last<OdDbDimension>()->getGeomExtents().max.y;

    // Edits the style shown first, tries a negative arrow size, then switches to Large and edits
    // that one as well. Both runs below share this script and differ only in the button that ends
    // it.
    const QString edit = "ribbon Dessiner > Cotation > Styles Manager\nset DIMTXT 20,5\nset DIMASZ -1\n"
                         "set styles Large\nget DIMTXT\nset DIMTXT 7\n";
    const QStringList printed = run(edit + "press Annuler");
    EXPECT_THAT(printed, Contains("box: DIMASZ ne peut pas être négatif."));
    EXPECT_THAT(printed, Contains("value: DIMTXT=9.000000"));
    // Cancelling must drop the edits of both styles and also the choice of Large as the current
    // one.
    EXPECT_EQ(database().header().dimstyle, standard);
    EXPECT_EQ(textHeight(large), 9);
    EXPECT_EQ(last<OdDbDimension>()->getGeomExtents().max.y, top);

    run(edit + "press OK");
    // OK stores the edits made before and after the switch, and the style shown last becomes
    // current.
    EXPECT_EQ(database().header().dimstyle, large);
    EXPECT_EQ(textHeight(standard), 20);
    EXPECT_EQ(textHeight(large), 7);
    // The dimension was drawn while the first style was current and keeps it, so its text follows
    // the 20 and not the 7.
    EXPECT_GT(last<OdDbDimension>()->getGeomExtents().max.y, top + 15);
}

TEST_F(GeneralCommands, MultiViewKeepsNamedConfigurations)
{
    // A named record lives in the same table as the tiles on screen, so replacing the tiles must
    // pass it over.
    const OdDbObjectId named = database().findOrAddSymbol(OdDb::kViewportTable, "Saved");
    run("ribbon Affichage > Affichage > Multiview > Quatre: Egale");
    EXPECT_EQ(tiledViewportIds(database()).size(), 4);
    // The active tile is the lower right one of the four: corners are given as fractions of the
    // drawing area.
    EXPECT_EQ(activeTileId(database()).safeOpen<OdDbViewportTableRecord>()->lowerLeftCorner(), (OdGePoint2d{0.5, 0}));
    run("type MULTIVIEW\ntype");
    EXPECT_EQ(tiledViewportIds(database()).size(), 1);
    EXPECT_TRUE(named.isValid());
}

TEST_F(GeneralCommands, OnASheetTheyWorkOnThePaper)
{
    EXPECT_THAT(run("type VIEWPORT"), Contains("box: Échec de la création d'une fenêtre dans l'espace objet"));
    SwitchActiveViewLayout(layoutsOf(database()).at(1)->getLayoutName());
    const auto paper = database().getPaperSpaceId().safeOpen<OdDbBlockTableRecord>();

    // The corners are given from right to left. The frame must still have a positive width, 110 -
    // 10 = 100, a height of 60 - 10 = 50, and its centre at 60,35.
    run("type VIEWPORT 110,10 10,60");
    const OdDbViewport::Data frame = paper->entities<OdDbViewport>().back()->data();
    EXPECT_EQ(frame.centerPoint, (OdGePoint3d{60, 35}));
    EXPECT_EQ(frame.width, 100);
    EXPECT_EQ(frame.height, 50);

    run("type _XLINE 0,0 Vertical\ntype _CIRCLE 150,100 20\ntype _COPY Last  0,0 10,0\ntype _BACK Last\ntype");
    EXPECT_TRUE(entities().empty());
    EXPECT_EQ(paper->entities<OdDbXline>().at(0)->unitDir(), OdGeVector3d::kYAxis);
    // _BACK took the copy, the second circle, so it now comes first in the draw order, beneath the
    // rest.
    EXPECT_EQ(paper->entityIdsInDrawOrder().front(), paper->entities<OdDbCircle>().at(1)->objectId());
}

// Only a line equal within tolerance, on the same layer and in the same direction, counts as a
// repeat. A reversed line, one on another layer, one of no length and two circles that differ in
// their normal are kept.
TEST_F(GeneralCommands, PurgeBlockErasesOnlyTrueRepeats)
{
    const OdDbObjectId block = database().findOrAddSymbol(OdDb::kBlockTable, "Door");
    const OdDbObjectId first = addLine(block, {}, {10, 0})->objectId();
    const OdDbObjectId repeat = addLine(block, {}, {10, 1e-8})->objectId();
    addLine(block, {10, 0}, {});
    addLine(block, {}, {10, 0})->setLayer(database().findOrAddSymbol(OdDb::kLayerTable, "01"));
    // The layer can be named here because the line above has already added it.
    addLine(block, {10, 0}, {10, 0})->setLayer("01");
    for (const OdGeVector3d& normal : {OdGeVector3d::kZAxis, OdGeVector3d::kXAxis}) {
        const auto circle = addTo<OdDbCircle>(block);
        circle->setRadius(5);
        circle->setNormal(normal);
    }
    addLine(database().getModelSpaceId(), {}, {10, 0});
    addLine(database().getModelSpaceId(), {}, {10, 0});

    EXPECT_THAT(run("type PURGEBLOCK"), Contains("console: Door"));
    EXPECT_TRUE(first.isValid() && repeat.isErased());
    // Seven entities went into the block and one repeat was erased. The two equal lines in model
    // space both stay, since the command cleans block definitions only.
    EXPECT_EQ(block.safeOpen<OdDbBlockTableRecord>()->entityIds().size(), 6);
    EXPECT_EQ(entities().size(), 2);
}
