// Printing places a layout where the PDF does, by pictures or by vectors, read back by poppler.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsView.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "drawing/plot/pdf/PdfExporter.h"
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

TEST(Print, TheModelDisplayedPrintsWholeOnThePdfDevice)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto model = database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    for (const auto& [from, to] : {std::pair{OdGePoint3d(0, 0, 0), OdGePoint3d(100, 0, 0)},
                                   std::pair{OdGePoint3d(0, 0, 0), OdGePoint3d(0, 60, 0)}}) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(from);
        line->setEndPoint(to);
        model->appendOdDbEntity(line);
    }
    const auto circle = OdDbCircle::createObject();
    circle->setCenter({50, 30, 0});
    circle->setRadius(20);
    model->appendOdDbEntity(circle);
    const auto text = OdDbText::createObject();
    text->setPosition({10, 70, 0});
    text->setHeight(5);
    text->setTextString("Plan");
    model->appendOdDbEntity(text);
    // The user sees the whole drawing in a window far wider than high, and that is stored with the drawing.
    double displayedWidth = 0;
    {
        OdGsLayoutHelper screen(*database);
        screen.onSize({1600, 650});
        screen.synchronise();
        screen.activeView().zoomExtents();
        screen.storeView(screen.activeView(), true);
        displayedWidth = screen.activeView().fieldWidth();
    }
    const OdDbObjectId layoutId = findLayoutNamed(*database, kModelLayoutName);
    {
        const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
        const PlotSettingsValidator& validator = PlotSettingsValidator::instance();
        ASSERT_TRUE(validator.setPlotCfgName(*layout, kPdfDevice, "ISO_A3_(420.00_x_297.00_MM)"));
        validator.setPlotRotation(*layout, OdDbPlotSettings::k0degrees);
        validator.setPlotType(*layout, OdDbPlotSettings::kDisplay);
        validator.setStdScaleType(*layout, OdDbPlotSettings::kScaleToFit);
        validator.setPlotCentered(*layout, true);
    }
    const QString path = scratchPath("displayed.pdf");
    ASSERT_EQ(printLayoutToPdf(*database, layoutId, path), kPdfOk);
    // Two dots to the millimetre.
    const ToolResult drawn = runTool("pdftoppm", {"-r", "50.8", "-png", "-singlefile", path, path});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.errors.toStdString();
    const QImage page(path + ".png");
    EXPECT_NEAR(page.width(), 840, 1) << "A3 across";
    EXPECT_NEAR(page.height(), 594, 1);
    // What was displayed fills the printable width, 420 mm less two margins of 5.79, and the drawing in it, the
    // lines, the circle and the text, is 100 wide and 75 high, as in the window.
    const QRect ink = inkBounds(page);
    const double dotsPerUnit = 2 * (420 - 2 * 5.79375) / displayedWidth;
    EXPECT_NEAR(ink.width(), 100 * dotsPerUnit, 4);
    EXPECT_NEAR(ink.height(), 75 * dotsPerUnit, 6);
    EXPECT_NEAR(ink.center().x(), 420, 4) << "centred";
}
