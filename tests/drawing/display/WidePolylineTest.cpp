#include "Studio.h"

#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"

using WidePolyline = Studio;

TEST_F(WidePolyline, IsMitredAndBrokenByItsLinetype)
{
    const auto polyline = OdDbPolyline::createObject();
    polyline->setCenterLine({{{{20, 20}}, {{140, 20}}, {{140, 80}}}});
    polyline->setConstantWidth(20);
    const OdDbObjectId id = add(polyline, kRed);
    EXPECT_EQ(colourAt({148, 12, 0}), kRed);
    EXPECT_NEAR(countOf(device->frame(), kRed), 180 * 20, 360);

    const OdDbObjectId dashed = database->findOrAddSymbol(OdDb::kLinetypeTable, "Dashed");
    dashed.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit().dashes = {{.length = 20}, {.length = -20}};
    edit(id)->setLinetype(dashed);
    EXPECT_EQ(colourAt({30, 27, 0}), kRed);
    EXPECT_EQ(colourAt({50, 27, 0}), kBlack);
    EXPECT_EQ(colourAt({50, 20, 0}), kBlack);
}
