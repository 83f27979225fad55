// Sheets of other programs, whose page set-up gives no paper, open, zoom, set up and export on the sheet itself.
#include "SheetFixtures.h"

#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsView.h"
#include "io/pdf/CExport2PDFDialog.h"
#include "support/Pictures.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

/// What a plan view shows of the world.
OdGeExtents2d shownBy(const OdGsView& view)
{
    const OdGsCamera camera = view.camera();
    const OdGeVector2d half{camera.fieldWidth / 2, camera.fieldHeight / 2};
    return {camera.target.convert2d() - half, camera.target.convert2d() + half};
}

/// Whether `outer` holds `inner`, and is at most `slack` times as large.
testing::AssertionResult holdsClosely(const OdGeExtents2d& outer, const OdGeExtents2d& inner, double slack)
{
    const bool holds = outer.contains(inner.min) && outer.contains(inner.max);
    const OdGeVector2d ratio{outer.diagonal().x / inner.diagonal().x, outer.diagonal().y / inner.diagonal().y};
    if (holds && std::min(ratio.x, ratio.y) <= slack)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << outer.min.x << ", " << outer.min.y << ") - (" << outer.max.x << ", "
                                       << outer.max.y << ") for (" << inner.min.x << ", " << inner.min.y << ") - ("
                                       << inner.max.x << ", " << inner.max.y << ")";
}

/// The first page drawn at 2 dots to the millimetre, which must be `width` by `height` millimetres.
void expectWholeLandscapePage(const QString& pdf, const SheetFixture& fixture)
{
    const ToolResult drawn = runTool("pdftoppm", {"-r", "50.8", "-png", "-singlefile", pdf, pdf});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.errors.toStdString();
    const QImage page(pdf + ".png");
    EXPECT_NEAR(page.width(), 2 * fixture.widthMillimetres, 2);
    EXPECT_NEAR(page.height(), 2 * fixture.heightMillimetres, 2);
    // The title block's frame runs along the edges of the paper: the sheet fills the page at 1:1.
    const QRect ink = inkBounds(page);
    EXPECT_LE(ink.left(), 2);
    EXPECT_LE(ink.top(), 2);
    EXPECT_GE(ink.right(), page.width() - 3);
    EXPECT_GE(ink.bottom(), page.height() - 3);
}

} // namespace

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
            EXPECT_NEAR(plotted->paperSize.x, fixture.widthMillimetres, 1e-6);
            EXPECT_NEAR(plotted->paperSize.y, fixture.heightMillimetres, 1e-6);
            EXPECT_EQ(plotted->rotation, OdDbPlotSettings::k0degrees);
            // The viewport that does not plot stands out far beyond the sheet, and counts for nothing.
            EXPECT_TRUE(holdsClosely(layout->paperArea(), fixture.sheet, 1.0001));
            EXPECT_TRUE(holdsClosely(layout->plottedExtents().convert2d(), fixture.sheet, 1.0001));
        }
    }
}

TEST(SheetsWithoutPaper, OpenOnTheWholeSheetAndZoomToWhatPlots)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format));
            const OdDbDatabasePtr database = sheetWithoutPaper(fixture, format);
            OdGsLayoutHelper device(*database);
            device.onSize({1200, 800});
            device.synchronise();
            ASSERT_TRUE(device.isPaperLayout());
            OdGsView& sheet = *device.overallView();
            EXPECT_TRUE(holdsClosely(shownBy(sheet), fixture.sheet, 1.3)) << "on opening";
            sheet.zoom(8);
            sheet.zoomExtents();
            EXPECT_TRUE(holdsClosely(shownBy(sheet), fixture.sheet, 1.1)) << "after zooming to the extents";
        }
    }
}

TEST(SheetsWithoutPaper, ExportWholeWithTheDialogsDefaultsAndWithTheLayoutsOwnSetUp)
{
    for (const SheetFixture& fixture : sheetFixtures()) {
        for (const OdDbFileFormat& format : kSheetFormats) {
            for (const bool zoomsToExtents : {true, false}) {
                SCOPED_TRACE(std::string(fixture.name) + " " + nameOf(format) +
                             (zoomsToExtents ? " with the dialog's defaults" : " with the layout's own set-up"));
                const OdDbDatabasePtr database = sheetWithoutPaper(fixture, format);
                CExport2PDFDialog dialog(*database, {database.get()}, {});
                EXPECT_NEAR(dialog.findChild<QLineEdit*>("paperWidth")->text().toDouble(), fixture.widthMillimetres,
                            1e-3);
                EXPECT_NEAR(dialog.findChild<QLineEdit*>("paperHeight")->text().toDouble(), fixture.heightMillimetres,
                            1e-3);
                dialog.findChild<QCheckBox*>("zoomExtents")->setChecked(zoomsToExtents);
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
