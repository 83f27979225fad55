// Which layouts become pages, and what the export leaves on them.
#include "io/pdf/PdfExportRun.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

void addLine(OdDbObjectId block)
{
    const auto line = OdDbLine::createObject();
    line->setEndPoint({10, 5, 0});
    block.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
}

class PdfExportRun : public testing::Test {
protected:
    PdfExportRun()
    {
        addLine(database->getModelSpaceId());
        // Two sheets behind the model, the second with something on it, and a third, empty.
        createLayout(*database, "Vide");
        const OdDbObjectId drawn = createLayout(*database, "Plan");
        moveLayout(drawn, 1);
        addLine(drawn.safeOpen<OdDbLayout>()->getBlockTableRecordId());
        const auto model = findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>();
        model->editPlotSettings().deviceName = kNoDevice;
    }

    OdDbPlotSettings::Data modelPage() const
    {
        return findLayoutNamed(*database, kModelLayoutName).safeOpen<OdDbLayout>()->plotSettings();
    }

    OdDbDatabasePtr database = createDrawing();
};

} // namespace

TEST_F(PdfExportRun, TakesTheLayoutsWithSomethingOnThemInTabOrder)
{
    QStringList names;
    for (const auto& page : collectLayouts(*database, {}, {.layouts = PdfExportChoice::kAll}))
        names << page.layout;
    EXPECT_EQ(names, QStringList({"Model", "Plan"}));
    names.clear();
    for (const auto& page : collectLayouts(*database, {}, {.layouts = PdfExportChoice::kAllButModel}))
        names << page.layout;
    EXPECT_EQ(names, QStringList({"Plan"}));
}

TEST_F(PdfExportRun, APreviewLeavesTheDrawingAsItWas)
{
    const OdDbPlotSettings::Data before = modelPage();
    PdfExportChoice choice{.layouts = PdfExportChoice::kAll, .monochromeTable = true};
    ASSERT_EQ(runPdfExport(*database, {}, {}, choice, scratchPath("preview.pdf"), true), kPdfOk);
    EXPECT_EQ(modelPage().deviceName, before.deviceName);
    EXPECT_EQ(modelPage().styleSheet, before.styleSheet);

    ASSERT_EQ(runPdfExport(*database, {}, {}, choice, scratchPath("export.pdf"), false), kPdfOk);
    EXPECT_EQ(modelPage().deviceName, kPdfDevice);
    EXPECT_EQ(modelPage().canonicalMediaName, before.canonicalMediaName);
    EXPECT_EQ(modelPage().styleSheet, "monochrome.ctb");
}

TEST_F(PdfExportRun, AModelWithoutPaperIsFittedUnlessItIsTheActiveLayoutAlone)
{
    findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>()->editPlotSettings().paperSize = {};
    PdfExportParams ownSetUps;
    ownSetUps.flags &= ~PdfExportParams::kZoomToExtents;
    struct Case {
        PdfExportChoice choice;
        int result;
        QStringList fitted;
    };
    for (const Case& c :
         {Case{{.layouts = PdfExportChoice::kAll}, kPdfOk, {"Model"}},
          Case{{.layouts = PdfExportChoice::kSelected, .selectedLayouts = {"Model"}}, kPdfOk, {"Model"}},
          Case{{.layouts = PdfExportChoice::kAllButModel}, kPdfOk, {}},
          Case{{.layouts = PdfExportChoice::kActive}, kPdfNoPaper, {}}}) {
        SCOPED_TRACE(c.choice.layouts);
        QStringList fitted;
        EXPECT_EQ(runPdfExport(*database, {}, ownSetUps, c.choice, scratchPath("fitted.pdf"), false, &fitted),
                  c.result);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_FALSE(findLayoutNamed(*database, kModelLayoutName).safeOpen<OdDbLayout>()->hasPaper());
    }
}
