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
#include "program/ProgramTest.h"
#include "support/Pictures.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

/// A new drawing whose model space holds a rectangle from the origin to `corner`.
OdDbDatabasePtr drawingOfRectangle(const OdGePoint2d& corner)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto polyline = OdDbPolyline::createObject();
    for (const OdGePoint2d& vertex : {OdGePoint2d(0, 0), OdGePoint2d(corner.x, 0), corner, OdGePoint2d(0, corner.y)})
        polyline->appendVertex(vertex);
    polyline->setClosed(true);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(polyline);
    return database;
}

} // namespace

TEST(Print, AFittedRectangleLandsCentredWithinTheMargins)
{
    const OdDbDatabasePtr database = drawingOfRectangle({100, 50});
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

namespace {

/// Ten to the millimetre.
constexpr int kDotsPerInch = 254;

/// The first page of a PDF file, drawn by poppler.
QImage pageOf(const QString& path)
{
    const ToolResult drawn =
        runTool("pdftoppm", {"-r", QString::number(kDotsPerInch), "-png", "-singlefile", path, path});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.errors.toStdString();
    return QImage(path + ".png");
}

} // namespace

TEST(Print, APreviewAndItsPrintAtOneResolutionAreTheSamePicture)
{
    struct Case {
        OdGeVector2d frame;
        OdDbPlotSettings::PlotRotation rotation;
        /// None plots the extents.
        std::optional<OdGeExtents2d> window;
    };
    // On the paper of a new drawing, upright and across: a frame that the fit brings onto the margins, across or up,
    // and a window out of which the frame runs, which both cut at the margins.
    for (const Case& plotted :
         {Case{{100, 50}, OdDbPlotSettings::k0degrees}, Case{{100, 50}, OdDbPlotSettings::k90degrees},
          Case{{50, 100}, OdDbPlotSettings::k0degrees}, Case{{50, 100}, OdDbPlotSettings::k90degrees},
          Case{{100, 50}, OdDbPlotSettings::k90degrees, OdGeExtents2d{{10, 10}, {60, 60}}}}) {
        const OdDbDatabasePtr database = drawingOfRectangle({plotted.frame.x, plotted.frame.y});
        const OdDbObjectId layoutId = findLayoutNamed(*database, kModelLayoutName);
        {
            const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
            OdDbPlotSettings::Data& page = layout->editPlotSettings();
            page.deviceName = kPdfDevice;
            page.rotation = plotted.rotation;
            page.plotType = plotted.window ? OdDbPlotSettings::kWindow : OdDbPlotSettings::kExtents;
            if (plotted.window) {
                page.windowMin = plotted.window->min;
                page.windowMax = plotted.window->max;
            }
            page.isCentered = true;
        }
        const QString name = QString("%1x%2-%3-%4")
                                 .arg(plotted.frame.x)
                                 .arg(plotted.frame.y)
                                 .arg(plotted.rotation)
                                 .arg(bool(plotted.window));
        ASSERT_EQ(printLayoutToPdf(*database, layoutId, scratchPath(name + ".pdf")), 0);
        const QImage printed = pageOf(scratchPath(name + ".pdf"));
        for (const bool viaPictures : {true, false}) {
            const QString path = scratchPath(name + (viaPictures ? "-preview-pictures.pdf" : "-preview.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            ASSERT_TRUE(configurePrinter(printer, *layoutId.safeOpen<OdDbLayout>()));
            printer.setOutputFileName(path);
            {
                QPainter painter(&printer);
                printLayout(painter, printer, *database, layoutId, viaPictures, kDotsPerInch);
            }
            // The printer's page is a whole number of points, which may round to one dot more or less.
            const QImage whole = pageOf(path);
            const QSize common = whole.size().boundedTo(printed.size());
            ASSERT_LE((printed.size() - common).width() + (printed.size() - common).height(), 1);
            const QImage previewed = whole.copy(QRect(QPoint(), common));
            // Wide lines may lie a dot apart, each drawing rounding them its own way; a line that one of them
            // leaves out, or draws on beyond the margin, lies further from all the ink of the other.
            EXPECT_EQ(inkApart(previewed, printed.copy(QRect(QPoint(), common)), 2), 0)
                << name.toStdString() << " " << viaPictures;
        }
    }
}

namespace {

using PrintPreview = ProgramTest;

/// How many pixels of the picture are red, row by row and column by column, within the red's bounds.
struct RedCounts {
    QRect bounds;
    std::vector<int> rows, columns;
};

RedCounts redCounts(const QImage& picture)
{
    const auto isRed = [&](int x, int y) {
        const QRgb pixel = picture.pixel(x, y);
        return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
    };
    RedCounts counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            if (isRed(x, y))
                counts.bounds |= QRect(x, y, 1, 1);
    }
    for (int y = counts.bounds.top(); y <= counts.bounds.bottom(); ++y) {
        counts.rows.push_back(0);
        for (int x = counts.bounds.left(); x <= counts.bounds.right(); ++x)
            counts.rows.back() += isRed(x, y);
    }
    for (int x = counts.bounds.left(); x <= counts.bounds.right(); ++x) {
        counts.columns.push_back(0);
        for (int y = counts.bounds.top(); y <= counts.bounds.bottom(); ++y)
            counts.columns.back() += isRed(x, y);
    }
    return counts;
}

} // namespace

TEST_F(PrintPreview, ShowsEachEdgeOfTheFittedAreaAtEveryZoom)
{
    const auto paintRed = [this] {
        for (const auto& line : entities<OdDbLine>())
            line->objectId().safeOpenForWrite<OdDbLine>()->setColorIndex(1);
    };
    const auto expectEachEdge = [] {
        auto* shown = QApplication::activeModalWidget()->findChild<QPrintPreviewWidget*>();
        ASSERT_TRUE(shown);
        // As fitted to the window, and further out: the frame on the margins shows whole each time.
        for (const double zoom : {0.0, 0.37, 0.29, 0.21}) {
            if (zoom > 0)
                shown->setZoomFactor(zoom);
            // What the zoom paints first has the page drawn again, as fine as it is shown now.
            shown->grab();
            QCoreApplication::processEvents();
            const RedCounts red = redCounts(shown->grab().toImage());
            ASSERT_FALSE(red.bounds.isEmpty()) << zoom;
            const int across = red.bounds.width() * 9 / 10;
            const int up = red.bounds.height() * 9 / 10;
            EXPECT_GE(red.rows.front(), across) << "top at " << zoom;
            EXPECT_GE(red.rows.back(), across) << "bottom at " << zoom;
            EXPECT_GE(red.columns.front(), up) << "left at " << zoom;
            EXPECT_GE(red.columns.back(), up) << "right at " << zoom;
        }
    };
    run({"new\ntype _LINE 0,0 100,0 100,50 0,50 Close", paintRed,
         "ribbon Fichier > Configuration de l'impression\nset device DWG To PDF.pc3\nset plotArea Extents\n"
         "press Centrer tracé\npress OK\nribbon Fichier > Imprimer > Aperçu de l'impression",
         expectEachEdge, "key Esc"});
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
