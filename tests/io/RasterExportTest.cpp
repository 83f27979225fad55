// Pictures of the drawing, as large as asked, made without a GPU.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "io/raster/CTsCommandExportRaster.h"

#include <gtest/gtest.h>

TEST(RasterExport, TheLongSideIsTheSizeChosenAndTheOtherFollowsThePaperAsThePageLies)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto line = OdDbLine::createObject();
    line->setEndPoint({100, 100, 0});
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);

    struct Case {
        OdGeVector2d paper;
        OdDbPlotSettings::PlotRotation rotation;
        QSize pixels;
    };
    // The first is the page of a new drawing: A4 held upright and turned a quarter, so read across.
    for (const Case& page : {Case{{210, 297}, OdDbPlotSettings::k90degrees, {8000, 5656}},
                             Case{{297, 210}, OdDbPlotSettings::k90degrees, {5656, 8000}},
                             Case{{297, 210}, OdDbPlotSettings::k0degrees, {8000, 5656}},
                             Case{{210, 297}, OdDbPlotSettings::k270degrees, {8000, 5656}},
                             Case{{210, 297}, OdDbPlotSettings::k180degrees, {5656, 8000}}}) {
        {
            const auto layout = currentLayoutId(*database).safeOpenForWrite<OdDbLayout>();
            layout->editPlotSettings().paperSize = page.paper;
            layout->editPlotSettings().rotation = page.rotation;
        }
        const QImage picture = renderLayoutPicture(*database, 8000, true);
        ASSERT_EQ(picture.size(), page.pixels) << page.paper.x << " x " << page.paper.y << " at " << page.rotation;
        // The diagonal line crosses the middle of the extents, drawn dark on white.
        const QPoint middle(picture.width() / 2, picture.height() / 2);
        int dark = 0;
        for (int x = middle.x() - 10; x < middle.x() + 10; ++x) {
            for (int y = middle.y() - 10; y < middle.y() + 10; ++y)
                dark += qGray(picture.pixel(x, y)) < 128;
        }
        EXPECT_GT(dark, 0) << page.rotation;
        EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(Qt::white));
    }
}
