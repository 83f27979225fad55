// Sheets of other programs, whose page set-up gives no paper, open, zoom, set up and export on the sheet itself; one
// never set up, on the paper of a new layout; and a model without paper among other pages, fitted to the export's.
#include "SheetFixtures.h"

#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsView.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/plot/PageTransform.h"
#include "io/pdf/CExport2PDFDialog.h"
#include "io/print/LayoutPrinting.h"
#include "io/raster/CTsCommandExportRaster.h"
#include "support/Modals.h"
#include "support/Pictures.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

/// What a plan view shows of the world.
OdGeExtents2d shownBy(const OdGsView& view)
{
    // The target is the middle of the view, so the box lies half a field to each side of it: a
    // field of 45 by 30 aimed at (21, 15) gives (-1.5, 0) to (43.5, 30).
    const OdGsCamera camera = view.camera();
    const OdGeVector2d half{camera.fieldWidth / 2, camera.fieldHeight / 2};
    return {camera.target.convert2d() - half, camera.target.convert2d() + half};
}

/// Whether `outer` holds `inner`, and is at most `slack` times as large.
testing::AssertionResult holdsClosely(const OdGeExtents2d& outer, const OdGeExtents2d& inner, double slack)
{
    const bool holds = outer.contains(inner.min) && outer.contains(inner.max);
    const OdGeVector2d ratio{outer.diagonal().x / inner.diagonal().x, outer.diagonal().y / inner.diagonal().y};
    // A view has the proportions of its window, so it can fit closely in one direction only, and
    // the slack binds the tighter one. Framing 224 by 216 in a window of 3 to 2 takes at least 324
    // by 216: the ratios are 1.45 and 1, and the 1 is compared.
    if (holds && std::min(ratio.x, ratio.y) <= slack)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << outer.min.x << ", " << outer.min.y << ") - (" << outer.max.x << ", "
                                       << outer.max.y << ") for (" << inner.min.x << ", " << inner.min.y << ") - ("
                                       << inner.max.x << ", " << inner.max.y << ")";
}

/// A page of the file, from 1, drawn at 2 dots to the millimetre.
QImage pageOf(const QString& pdf, int number = 1)
{
    // The page number is part of the picture's name, so two pages of one PDF do not overwrite each
    // other.
    const QString picture = pdf + "-" + QString::number(number);
    const QString page = QString::number(number);
    // 50.8 dots to the inch are 2 to the millimetre. With -singlefile the tool adds just ".png" to
    // the name, without a page number of its own, which is the name read below.
    const ToolResult drawn =
        runTool("pdftoppm", {"-r", "50.8", "-png", "-f", page, "-l", page, "-singlefile", pdf, picture});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.errors.toStdString();
    return QImage(picture + ".png");
}

int pageCountOf(const QString& pdf)
{
    // Reads the number after "Pages:" in what pdfinfo prints. Output without that line, as when
    // the tool fails, counts as 0 pages, so the caller's comparison fails.
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+))").match(runTool("pdfinfo", {pdf}).output);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

/// That page of the sheet, which must be the sheet's millimetres across and up.
void expectWholeLandscapePage(const QString& pdf, const SheetFixture& fixture, int number = 1)
{
    const QImage page = pageOf(pdf, number);
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    ASSERT_FALSE(page.isNull());
    // At 2 dots to the millimetre the metric sheet is 1682 by 1188 pixels and the inch sheet about
    // 2134 by 1524.
    EXPECT_NEAR(page.width(), 2 * fixture.widthMillimetres, 2);
    EXPECT_NEAR(page.height(), 2 * fixture.heightMillimetres, 2);
    // The title block's frame runs along the edges of the paper: the sheet fills the page at 1:1.
    const QRect ink = inkBounds(page);
    EXPECT_LE(ink.left(), 2);
    EXPECT_LE(ink.top(), 2);
    // QRect::right() is the last column inside the rectangle, at most width - 1, so width - 3
    // allows the same two pixels as on the left.
    EXPECT_GE(ink.right(), page.width() - 3);
    EXPECT_GE(ink.bottom(), page.height() - 3);
}

} // namespace

// Tells apart what the layout stores, which is no paper, and what plottedSettings works out from
// the sheet. Each fixture is tried in both file formats, since the limits and the set-up have to
// survive the trip through either.
TEST(SheetsWithoutPaper, TakeTheirPaperFromTheSheetAndStoreNone)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format));
            const OdDbDatabasePtr database = sheetWithoutPaper(fixture, format);
            const auto layout = currentLayoutId(*database).safeOpen<OdDbLayout>();
            EXPECT_FALSE(layout->hasPaper());
            const std::optional<OdDbPlotSettings::Data> plotted = layout->plottedSettings();
            ASSERT_TRUE(plotted);
            // The set-up says inches in both fixtures, yet 841 units of the metric sheet must come
            // out as 841 millimetres, while 42 units of the inch sheet become 1066.8.
            EXPECT_NEAR(plotted->paperSize.x, fixture.widthMillimetres, 1e-6);
            EXPECT_NEAR(plotted->paperSize.y, fixture.heightMillimetres, 1e-6);
            EXPECT_EQ(plotted->rotation, OdDbPlotSettings::k0degrees);
            // The viewport that does not plot stands out far beyond the sheet, and counts for nothing.
            EXPECT_TRUE(holdsClosely(layout->paperArea(), fixture.sheet, 1.0001));
            EXPECT_TRUE(holdsClosely(layout->plottedExtents().convert2d(), fixture.sheet, 1.0001));
        }
    }
}

// Opening and zooming to the extents frame different things: the first shows the sheet, the second
// also takes in the viewport's frame that does not plot. The plot extents must stay those of the
// sheet throughout.
TEST(SheetsWithoutPaper, OpenOnTheWholeSheetAndZoomToAllThatIsShown)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format));
            const OdDbDatabasePtr database = sheetWithoutPaper(fixture, format);
            OdGsLayoutHelper device(*database);
            // The window gets its size before the layout is synchronised, so the opening view is
            // worked out for 1200 by 800.
            device.onSize({1200, 800});
            device.synchronise();
            ASSERT_TRUE(device.isPaperLayout());
            OdGsView& sheet = *device.overallView();
            EXPECT_TRUE(holdsClosely(shownBy(sheet), fixture.sheet, 1.3)) << "on opening";
            // Moves the view away from how it opened, so that the check below depends on what
            // zoomExtents does.
            sheet.zoom(8);
            sheet.zoomExtents();
            // The viewport's frame does not plot, but is shown, and the zoom frames it with the sheet.
            const double unit = fixture.sheet.diagonal().x / 42;
            // The bounds of the large viewport built in buildSheetWithoutPaper: 100 less and plus
            // 112 across, 90 less and plus 108 up. The sheet, from 0 to 42 and 0 to 30, lies
            // inside them.
            const OdGeExtents2d frame{{-12 * unit, -18 * unit}, {212 * unit, 198 * unit}};
            EXPECT_TRUE(holdsClosely(shownBy(sheet), frame, 1.1)) << "after zooming to the extents";
            // Compares sizes and not positions. The tolerance grows with the unit, so it is
            // equally strict on both sheets.
            const OdGeVector3d plotted = sheet.plotExtents().diagonal();
            EXPECT_NEAR(plotted.x, fixture.sheet.diagonal().x, 1e-6 * unit) << "what plots is the sheet";
            EXPECT_NEAR(plotted.y, fixture.sheet.diagonal().y, 1e-6 * unit) << "what plots is the sheet";
        }
    }
}

// Exports the sheet through the dialog's own values, once with the extents fitted and once with
// the layout's set-up. Both must give the same full page, because what plots has exactly the size
// of the paper.
TEST(SheetsWithoutPaper, ExportWholeWithTheDialogsDefaultsAndWithTheLayoutsOwnSetUp)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            for (const bool zoomsToExtents : {true, false}) {
                SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format) +
                             (zoomsToExtents ? " with the dialog's defaults" : " with the layout's own set-up"));
                // Read anew for each run, because an export changes the layout's set-up, and the
                // second run would otherwise start from what the first one left.
                const OdDbDatabasePtr database = sheetWithoutPaper(fixture, format);
                CExport2PDFDialog dialog(*database, {database.get()}, {});
                EXPECT_NEAR(dialog.findChild<QLineEdit*>("paperWidth")->text().toDouble(), fixture.widthMillimetres,
                            1e-3);
                EXPECT_NEAR(dialog.findChild<QLineEdit*>("paperHeight")->text().toDouble(), fixture.heightMillimetres,
                            1e-3);
                // Has to come before params() and choice() are read below, as they carry the
                // dialog's state into the export.
                dialog.findChild<QCheckBox*>("zoomExtents")->setChecked(zoomsToExtents);
                // The first arg call fills %1 and %2 together and the second fills %3, so each of
                // the eight runs writes a file of its own.
                const QString path = scratchPath(QStringLiteral("%1-%2-%3.pdf")
                                                     .arg(fixture.name, nameOf(format))
                                                     .arg(zoomsToExtents ? "extents" : "own"));
                ASSERT_EQ(runPdfExport(*database, {database.get()}, dialog.params(), dialog.choice(), path, false),
                          kPdfOk);
                expectWholeLandscapePage(path, fixture);
                EXPECT_FALSE(currentLayoutId(*database).safeOpen<OdDbLayout>()->hasPaper())
                    << "the export keeps the layout's paper";
            }
        }
    }
}

namespace {

/// The paper of a new layout in the fixture's drawing, as the page is read: Letter or A4, across.
QSizeF newLayoutsPaper(const SheetFixture& fixture)
{
    // The drawing's measurement decides, not its units: Letter is 11 by 8.5 inches, which is 279.4
    // by 215.9 millimetres.
    return fixture.measurement == OdDbHeaderVariables::kEnglish ? QSizeF(279.4, 215.9) : QSizeF(297, 210);
}

testing::AssertionResult isSameBox(const OdGeExtents2d& one, const OdGeExtents2d& other)
{
    // Corners are compared within 1e-9, so this takes boxes worked out in the same way, where
    // holdsClosely takes views that merely frame something.
    if (one.min.isEqualTo(other.min, {1e-9}) && one.max.isEqualTo(other.max, {1e-9}))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << one.min.x << ", " << one.min.y << ") - (" << one.max.x << ", "
                                       << one.max.y << ") for (" << other.min.x << ", " << other.min.y << ") - ("
                                       << other.max.x << ", " << other.max.y << ")";
}

/// A page of that many millimetres, with something drawn on it, all within it.
void expectPageOfPaper(const QImage& page, const QSizeF& millimetres)
{
    EXPECT_NEAR(page.width(), 2 * millimetres.width(), 2);
    EXPECT_NEAR(page.height(), 2 * millimetres.height(), 2);
    const QRect ink = inkBounds(page);
    // A blank page has no ink, so this fails when the layout's viewport onto the model was not
    // made or not drawn.
    EXPECT_FALSE(ink.isEmpty()) << "the model, in the sheet's viewport";
    EXPECT_TRUE(QRect(QPoint(), page.size()).contains(ink));
}

} // namespace

// Holds a layout that was never set up against one made anew in the same drawing: paper, printable
// area and viewports must agree. The same layout then goes through a file, the PDF export, a
// picture and the printer, and must still store no paper at the end.
TEST(SheetsWithoutPaper, ASheetNeverSetUpShowsExportsAndPrintsOnTheNewLayoutsPaperOfItsDrawing)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format));
            const OdDbDatabasePtr database = drawingWithoutPaper(fixture, format);
            const OdDbObjectId neverId = findLayoutNamed(*database, "Layout2");
            // Copied before the layout is first shown, to prove further down that showing it left
            // the stored set-up alone.
            const OdDbPlotSettings::Data stored = neverId.safeOpen<OdDbLayout>()->plotSettings();
            // A click on its tab, and one on that of a layout made anew.
            setCurrentLayout(neverId);
            const OdDbObjectId newId = createLayout(*database, "Nouvelle");
            setCurrentLayout(newId);
            // Made current again because the dialog and renderLayoutPicture are given the drawing
            // alone and work on its current layout.
            setCurrentLayout(neverId);
            const auto never = neverId.safeOpen<OdDbLayout>();
            const auto made = newId.safeOpen<OdDbLayout>();

            const std::optional<OdDbPlotSettings::Data> plotted = never->plottedSettings();
            ASSERT_TRUE(plotted);
            EXPECT_EQ(plotted->paperUnits, made->plotSettings().paperUnits);
            // Stored paper may be upright and turned a quarter, so it is compared as read: 210 by
            // 297 at 90 degrees reads as 297 by 210.
            const QSizeF paper = pageAsRead(plotted->paperSize, plotted->rotation);
            EXPECT_NEAR(paper.width(), newLayoutsPaper(fixture).width(), 1e-9);
            EXPECT_NEAR(paper.height(), newLayoutsPaper(fixture).height(), 1e-9);
            EXPECT_TRUE(isSameBox(never->paperArea(), made->paperArea()));
            EXPECT_TRUE(isSameBox(never->printableArea(), made->printableArea()));
            // The file held no viewport for this layout, so both came from making it current.
            ASSERT_EQ(never->viewportIds().size(), 2U) << "its own viewport and one of the model";
            ASSERT_EQ(made->viewportIds().size(), 2U);
            // Index 0 is the sheet's own viewport and index 1 the one that shows the model. The
            // size checks above must pass before this index is used.
            const auto frameOf = [](const OdDbLayout& layout) {
                return layout.viewportIds()[1].safeOpen<OdDbViewport>()->frame();
            };
            EXPECT_TRUE(isSameBox(frameOf(*never), frameOf(*made)));
            // Checked before the exports, which put the PDF device into the set-up. After them
            // only the lack of a paper can still be asserted.
            EXPECT_EQ(never->plotSettings(), stored) << "showing it stores no paper";

            // The sheet that it now is, read again from a file, is the same sheet.
            const OdDbDatabasePtr reread = readDrawing(writeDrawing(*database, {format}).bytes).database;
            const auto again = findLayoutNamed(*reread, "Layout2").safeOpen<OdDbLayout>();
            EXPECT_FALSE(again->hasPaper());
            // The file carries no paper for the layout, so an equal area here means that it was
            // worked out afresh with the same result.
            EXPECT_TRUE(isSameBox(again->paperArea(), never->paperArea()));

            // Both runs use the same drawing, so the second also shows that a first export does
            // not change the paper found for the layout.
            for (const bool zoomsToExtents : {true, false}) {
                SCOPED_TRACE(zoomsToExtents ? "with the dialog's defaults" : "with the layout's own set-up");
                CExport2PDFDialog dialog(*database, {database.get()}, {});
                EXPECT_NEAR(dialog.findChild<QLineEdit*>("paperWidth")->text().toDouble(),
                            newLayoutsPaper(fixture).width(), 1e-3);
                EXPECT_NEAR(dialog.findChild<QLineEdit*>("paperHeight")->text().toDouble(),
                            newLayoutsPaper(fixture).height(), 1e-3);
                dialog.findChild<QCheckBox*>("zoomExtents")->setChecked(zoomsToExtents);
                const QString path = scratchPath(QStringLiteral("never-%1-%2-%3.pdf")
                                                     .arg(fixture.name, nameOf(format))
                                                     .arg(zoomsToExtents ? "extents" : "own"));
                ASSERT_EQ(runPdfExport(*database, {database.get()}, dialog.params(), dialog.choice(), path, false),
                          kPdfOk);
                expectPageOfPaper(pageOf(path), newLayoutsPaper(fixture));
            }
            const QImage picture = renderLayoutPicture(*database, 1100, true);
            // The 1100 pixels go to the long side, and the other follows the paper: 850 for Letter
            // and about 778 for A4.
            EXPECT_NEAR(picture.height(), 1100 * newLayoutsPaper(fixture).height() / newLayoutsPaper(fixture).width(),
                        1);

            // The export left it on the PDF device, which prints it.
            const QString printed =
                scratchPath(QStringLiteral("never-%1-%2-printed.pdf").arg(fixture.name, nameOf(format)));
            QPrinter printer(QPrinter::HighResolution);
            ASSERT_TRUE(configurePrinter(printer, *never));
            printer.setOutputFileName(printed);
            {
                // The painter has to be gone before the file is read: its destructor ends the
                // print job, which completes the PDF.
                QPainter painter(&printer);
                printLayout(painter, printer, *database, neverId, false);
            }
            expectPageOfPaper(pageOf(printed), newLayoutsPaper(fixture));
            EXPECT_FALSE(never->hasPaper()) << "nothing of this stores a paper";
        }
    }
}

// Exports all layouts of a drawing in which none names a paper, by way of the dialog's own
// accept(). The sheet keeps its size at 1:1, the model is fitted to the paper that the dialog
// shows, and the empty layout gives no page.
TEST(SheetsWithoutPaper, AllLayoutsExportWithTheirOwnSetUpsAndTheModelWithoutPaperFittedOnce)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format));
            const OdDbDatabasePtr database = drawingWithoutPaper(fixture, format);
            CExport2PDFDialog dialog(*database, {database.get()}, {});
            dialog.findChild<QCheckBox*>("zoomExtents")->setChecked(false);
            dialog.findChild<QRadioButton*>("layoutsTous")->click();
            // Taken from the fields before accept(), as this is the paper on which the model's
            // page is expected.
            const QSizeF paper(dialog.findChild<QLineEdit*>("paperWidth")->text().toDouble(),
                               dialog.findChild<QLineEdit*>("paperHeight")->text().toDouble());
            const QString path = scratchPath(QStringLiteral("all-%1-%2.pdf").arg(fixture.name, nameOf(format)));
            dialog.findChild<QLineEdit*>("outputFile")->setText(path);
            QString box;
            // Set up before accept(), which shows a message box that would otherwise wait for a
            // user. The box's text ends up in the string passed here.
            closeNextBox(box);
            dialog.accept();
            QApplication::processEvents();

            EXPECT_TRUE(box.startsWith("Fichier Pdf Créé : " + path)) << box.toStdString();
            // The message names the model, the layout that was fitted instead of plotted by its
            // own set-up, and does so just once.
            EXPECT_EQ(box.count("Model"), 1) << box.toStdString();
            ASSERT_EQ(pageCountOf(path), 2) << "the model and the sheet; the sheet never set up holds nothing";
            // The model as the dialog's defaults export it: its extents fitted and centred on the dialog's paper.
            const QImage model = pageOf(path, 1);
            EXPECT_NEAR(model.width(), 2 * paper.width(), 2);
            EXPECT_NEAR(model.height(), 2 * paper.height(), 2);
            const QRect plan = inkBounds(model);
            // The plan is three times as wide as high, so on a page of flatter proportions than
            // that of no layout here the width sets the scale. On 297 by 210 millimetres it would
            // be 594 dots wide and 198 high, with equal space above and below.
            EXPECT_NEAR(plan.width(), model.width(), 4) << "fitted across";
            EXPECT_NEAR(plan.center().y(), model.height() / 2, 4) << "centred";
            // The second page has the sheet's own size and not the dialog's, so pages of different
            // sizes stand in one file.
            expectWholeLandscapePage(path, fixture, 2);
            // Covers the model and the empty layout too: fitting the model to the dialog's paper
            // must not leave that paper in its set-up.
            for (const auto& layout : layoutsOf(*database))
                EXPECT_FALSE(layout->hasPaper()) << layout->getLayoutName().toStdString();
        }
    }
}
