/*
 * Explodes boreholes, fans, piles and a polyline and checks the pieces, their layers and the
 * refusals. An entity that shows a label can be exploded once a drawing has placed that label, so
 * the tests call drawn() between changing an entity and exploding it, or leave the call out to
 * provoke the refusal. Pieces go to layers named after the entity's own layer with a suffix, such
 * as FOR_L for lines and FOR_T for text. The piles are exploded by the program's command instead,
 * to see its message.
 */
#include "EntityDrawing.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"
#include "program/ProgramTest.h"

namespace {

/// Exploding makes layers, and the layers pane hears of them: this needs the program.
class EntityExplode : public ProgramTest {
protected:
    EntityMaker make()
    {
        // Asking for the database comes before the registration, and the maker creates nothing
        // until it is used. The copy returned refers to the same database.
        const EntityMaker maker(database());
        registerEntityClasses();
        return maker;
    }
};

/// Layer name and class of each part.
std::vector<std::pair<QString, QString>> parts(const OdDbEntityPtrArray& parts)
{
    // The order of the pieces is kept, so a comparison with an expected list checks the order as
    // well.
    std::vector<std::pair<QString, QString>> named;
    for (const OdDbEntityPtr& part : parts)
        named.emplace_back(part->layer(), part->isA()->name());
    return named;
}

TEST_F(EntityExplode, BoreholesExplodeWhatTheyDrawOntoTheirLayers)
{
    const EntityMaker maker = make();
    const auto borehole =
        maker.borehole(maker.fan(maker.fanArray()->handle())->handle())->objectId().safeOpenForWrite<CForageEntity>();
    maker.putOnLayer(borehole, "FOR", 5);
    // The jet columns show at any status, and so they explode.
    borehole->setStatus(0);
    // Without a label and at status 0, two lines and two jet columns remain, four pieces in all.
    borehole->setShowLabel(false);
    drawn(*borehole);
    OdDbEntityPtrArray pieces;
    ASSERT_EQ(borehole->explode(pieces), eOk);
    const std::vector<std::pair<QString, QString>> expected{
        {"FOR_L", "AcDbLine"}, {"FOR_L", "AcDbLine"}, {"FOR_3DJET", "AcDbCircle"}, {"FOR_3DJET", "AcDbCircle"}};
    EXPECT_EQ(parts(pieces), expected);
    // The last of the four pieces is the second jet column, whose size of 1.2 gives the radius
    // 0.6.
    const auto column = OdSmartPtr<OdDbCircle>(static_cast<OdDbCircle*>(pieces[3].get()));
    EXPECT_DOUBLE_EQ(column->radius(), 0.6); // the second column starts at an odd point
    // The new layer takes its colour from the borehole's layer, which was made with index 5.
    EXPECT_EQ(database()
                  .findSymbol(OdDb::kLayerTable, "FOR_3DJET")
                  .safeOpen<OdDbLayerTableRecord>()
                  ->data()
                  .color.colorIndex(),
              5);
    // A layer is made when a piece needs it, and at status 0 none goes to this one.
    EXPECT_FALSE(database().findSymbol(OdDb::kLayerTable, "FOR_3D"));

    borehole->setStatus(CForageEntity::kDrilled3d);
    borehole->setShowLabel(true);
    // The drawing before had no label. Now that it is switched on, another drawing has to place
    // it, or explode would refuse.
    drawn(*borehole);
    // Emptied so that the seven pieces counted below come from this explosion alone; the label is
    // the third of them.
    pieces.clear();
    ASSERT_EQ(borehole->explode(pieces), eOk);
    EXPECT_EQ(pieces.size(), 7u);
    const auto label = OdSmartPtr<OdDbText>(static_cast<OdDbText*>(pieces[2].get()));
    EXPECT_EQ(label->layer(), "FOR_T");
    EXPECT_EQ(label->textString(), "F1");
}

TEST_F(EntityExplode, ABoreholeExplodesWithTheLabelThatItShowsOrStaysWhole)
{
    const EntityMaker maker = make();
    const auto borehole =
        maker.borehole(maker.fan(maker.fanArray()->handle())->handle())->objectId().safeOpenForWrite<CForageEntity>();
    maker.putOnLayer(borehole, "FOR");
    OdDbEntityPtrArray pieces;
    // The label is switched on but drawn() has not run, so explode refuses before it adds a piece
    // or makes a layer.
    EXPECT_EQ(borehole->explode(pieces), eCannotExplodeEntity) << "no view has shown its label yet";
    EXPECT_TRUE(pieces.empty());
    EXPECT_FALSE(database().findSymbol(OdDb::kLayerTable, "FOR_L")) << "a refusal leaves nothing behind";

    // Without its fan it shows no label, and explodes into what it shows.
    borehole->setFanHandle(OdDbHandle{0xFFFFF});
    ASSERT_EQ(borehole->explode(pieces), eOk);
    for (const OdDbEntityPtr& piece : pieces)
        EXPECT_FALSE(piece->isKindOf(OdDbText::desc())) << piece->layer().toStdString();
}

TEST_F(EntityExplode, ThePilesSayThatTheyCannotBeExplodedAndTheRestIs)
{
    const EntityMaker maker = make();
    const auto pile = CPileEntity::createObject();
    pile->setRecord(EntityMaker::pileRecord());
    maker.append(pile);
    const auto doublePile = CPileDoubleEntity::createObject();
    doublePile->setRecord(EntityMaker::pileRecord(), 30, 0, {});
    maker.append(doublePile);
    const auto outline = OdDbPolyline::createObject();
    // Three corners, left open, make two segments and so the two lines counted at the end.
    for (const OdGePoint2d corner : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 5)})
        outline->appendVertex(corner);
    maker.append(outline);

    const QStringList printed = run("type _EXPLODE ALL\ntype\nshot $SCRATCH/explode.png");
    EXPECT_THAT(printed, testing::Contains("console: 2 objet(s) conservé(s) : Cet objet ne peut pas être décomposé"));
    // The refused piles stay in the drawing, one of each class, while the polyline in the same
    // selection is exploded.
    EXPECT_EQ(entities<CPileEntity>().size(), 1u);
    EXPECT_EQ(entities<CPileDoubleEntity>().size(), 1u);
    EXPECT_EQ(entities<OdDbLine>().size(), 2u);
}

TEST_F(EntityExplode, FansExplodeWhereTheirLabelWasSeen)
{
    const EntityMaker maker = make();
    const auto fan = maker.fan(maker.fanArray()->handle())->objectId().safeOpenForWrite<CAureoleEntity>();
    maker.putOnLayer(fan, "A");
    // A height of 0 stands for the default, which shows below as a text height of 4.
    fan->setLabelHeight(0);
    // With the short name off, the label uses the long name "Auréole A1", and the category adds
    // "-C2".
    fan->setLabelShortName(false);
    fan->setLabelWithCategory(true);
    OdDbEntityPtrArray parts;
    EXPECT_NE(fan->explode(parts), eOk);

    // This drawing is what turns the refusal above into success: it places the label, whose text
    // then lands at the fan's pivot, the origin.
    drawn(*fan);
    ASSERT_EQ(fan->explode(parts), eOk);
    // One line and one text: the spacing circle is switched on in the fan, yet it yields no piece.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->layer(), "A_L");
    const auto text = OdSmartPtr<OdDbText>(static_cast<OdDbText*>(parts[1].get()));
    EXPECT_EQ(text->layer(), "A_T");
    EXPECT_EQ(text->height(), 4);
    EXPECT_EQ(text->textString(), "Auréole A1-C2");
    EXPECT_EQ(text->position(), OdGePoint3d());
}

} // namespace
