/*
 * Exercises the layer helpers on the fixture's drawing: finding or making a layer, freezing by
 * name, outlining a curve and erasing by layer. How names are matched differs between the helpers,
 * and the tests pin down each way.
 */
#include "app/layers/LayerHelpers.h"

#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "program/ProgramTest.h"

using LayerHelpers = ProgramTest;

TEST_F(LayerHelpers, ALayerIsMadeOnceUnderItsCleanedName)
{
    const OdDbObjectId id = GetOrCreateLayer(database(), "Zone:1/A", 0);
    EXPECT_EQ(GetOrCreateLayer(database(), "zone1a", 5), id);
    const auto layer = id.safeOpenForWrite<OdDbLayerTableRecord>();
    EXPECT_EQ(layer->getName(), "Zone1A");
    EXPECT_EQ(layer->color().colorIndex(), 1);
    EXPECT_THROW(GetOrCreateLayer(database(), "Other", 256), OdError);

    layer->edit().isOff = true;
    // No layer is called exactly "zone", so nothing freezes here. The next call matches part of a
    // name in any case, and also turns the layer back on.
    SetLayerFrozen(database(), "zone", true);
    EXPECT_FALSE(layer->isFrozen());
    SetLayersFrozenContaining(database(), "zone", true);
    EXPECT_TRUE(layer->isFrozen() && !layer->isOff());
}

TEST_F(LayerHelpers, AnOutlineEndsWhereItStartsAndGoesWithItsLayer)
{
    const auto circle = OdDbCircle::createObject();
    circle->setCenter({10, 20, 7});
    circle->setRadius(5);
    GetOrCreateLayer(database(), "SUNPLOT_2D", 7);
    const auto outline = CreatePolyline2dOnLayer(*circle, 12, database());
    ASSERT_EQ(outline->numVerts(), 13);
    // Twelve steps put vertex 6 half way round, at 10 - 5 = 5. The circle's height of 7 is
    // dropped.
    EXPECT_TRUE(outline->getPointAt(6).isEqualTo({5, 20}));
    EXPECT_EQ(outline->getPointAt(12), (OdGePoint3d{15, 20}));

    database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(outline);
    // Erasing respects upper and lower case, unlike the layer lookup, so the outline survives this
    // call.
    EraseEntitiesOnLayer(database(), "sunplot_2d");
    EXPECT_EQ(entities().size(), 1u);
    EraseEntitiesOnLayer(database(), "SUNPLOT_2D");
    EXPECT_TRUE(entities().empty());
}
