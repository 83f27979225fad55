// Pictures of the drawing, as large as asked, made without a GPU.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "io/raster/CTsCommandExportRaster.h"

#include <gtest/gtest.h>

TEST(RasterExport, TheLongSideIsTheSizeChosenAndTheOtherFollowsThePaper)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto line = OdDbLine::createObject();
    line->setEndPoint({100, 100, 0});
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    const auto layout = currentLayoutId(*database).safeOpenForWrite<OdDbLayout>();
    layout->editPlotSettings().paperSize = {297, 210};

    const QImage picture = renderLayoutPicture(*database, 8000, true);
    EXPECT_EQ(picture.size(), QSize(8000, 5656));
    // The diagonal line crosses the middle of the extents, drawn dark on white.
    int dark = 0;
    for (int x = 3990; x < 4010; ++x) {
        for (int y = 2818; y < 2838; ++y)
            dark += qGray(picture.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 0);
    EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(Qt::white));
}
