// Printing places a layout where the PDF does, by pictures or by vectors, read back by poppler.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "io/print/LayoutPrinting.h"
#include "support/Pictures.h"
#include "support/TestFiles.h"

#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

TEST(Print, AFittedRectangleLandsCentredWithinTheMargins)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto polyline = OdDbPolyline::createObject();
    for (const OdGePoint2d& vertex : {OdGePoint2d(0, 0), OdGePoint2d(100, 0), OdGePoint2d(100, 50), OdGePoint2d(0, 50)})
        polyline->appendVertex(vertex);
    polyline->setClosed(true);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(polyline);
    const OdDbObjectId layoutId = findLayoutNamed(*database, kModelLayoutName);
    {
        const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
        OdDbPlotSettings::Data& page = layout->editPlotSettings();
        page.deviceName = kPdfDevice;
        page.paperSize = {210, 297};
        page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 10;
        page.rotation = OdDbPlotSettings::k90degrees;
        page.plotType = OdDbPlotSettings::kExtents;
        page.usesStandardScale = true;
        page.standardScaleType = OdDbPlotSettings::kScaleToFit;
        page.isCentered = true;
    }
    for (const bool viaPictures : {true, false}) {
        const QString path = scratchPath(viaPictures ? "printed-pictures.pdf" : "printed-vectors.pdf");
        QPrinter printer(QPrinter::HighResolution);
        ASSERT_TRUE(configurePrinter(printer, *layoutId.safeOpen<OdDbLayout>()));
        printer.setOutputFileName(path);
        {
            QPainter painter(&printer);
            printLayout(painter, printer, *database, layoutId, viaPictures);
        }
        // Ten pixels to the millimetre.
        const ToolResult drawn = runTool("pdftoppm", {"-r", "254", "-png", "-singlefile", path, path});
        ASSERT_EQ(drawn.exitCode, 0) << drawn.errors.toStdString();
        const QImage picture(path + ".png");
        ASSERT_NEAR(picture.width(), 2970, 1) << viaPictures;
        ASSERT_NEAR(picture.height(), 2100, 1) << viaPictures;
        const QRect ink = inkBounds(picture);
        EXPECT_NEAR(ink.width(), 2770, 6) << viaPictures;
        EXPECT_NEAR(ink.height(), 1385, 6) << viaPictures;
        EXPECT_NEAR(ink.center().x(), 1485, 6) << viaPictures;
        EXPECT_NEAR(ink.center().y(), 1050, 6) << viaPictures;
    }
}
