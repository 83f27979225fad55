// Which layouts become pages, what the export leaves on them, and what it says when it cannot write.
#include "io/pdf/PdfExportRun.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/plot/PageTransform.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "io/pdf/CExport2PDFDialog.h"
#include "io/print/CPageSetupDlg.h"
#include "io/print/LayoutPrinting.h"
#include "support/ChildProcess.h"
#include "support/Modals.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Puts a line into a layout's block, which makes that layout count as one with something on it.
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
        // "Plan" was created last but is moved to the first place behind the model, so the order
        // of creation and the order of the tabs differ.
        moveLayout(drawn, 1);
        addLine(drawn.safeOpen<OdDbLayout>()->getBlockTableRecordId());
        const auto model = findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>();
        // Starting without a device lets a test see whether an export has put the model on the PDF
        // device.
        model->editPlotSettings().deviceName = kNoDevice;
    }

    // Returns a copy, so a value taken before an export keeps the state of that moment.
    OdDbPlotSettings::Data modelPage() const
    {
        return findLayoutNamed(*database, kModelLayoutName).safeOpen<OdDbLayout>()->plotSettings();
    }

    // Initialised before the constructor's body runs, although it is declared below it, so the
    // body can already add layouts.
    OdDbDatabasePtr database = createDrawing();
};

} // namespace

TEST_F(PdfExportRun, TakesTheLayoutsWithSomethingOnThemInTabOrder)
{
    QStringList names;
    // The empty sheets are left out without an error even though all layouts are asked for.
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
    // One choice serves both runs, so the preview flag, the last argument, is the one thing that
    // makes the difference. The monochrome table gives the export a second field to change besides
    // the device.
    PdfExportChoice choice{.layouts = PdfExportChoice::kAll, .monochromeTable = true};
    ASSERT_EQ(runPdfExport(*database, {}, {}, choice, scratchPath("preview.pdf"), true), kPdfOk);
    EXPECT_EQ(modelPage().deviceName, before.deviceName);
    EXPECT_EQ(modelPage().styleSheet, before.styleSheet);

    ASSERT_EQ(runPdfExport(*database, {}, {}, choice, scratchPath("export.pdf"), false), kPdfOk);
    EXPECT_EQ(modelPage().deviceName, kPdfDevice);
    // The paper's name stays while the device changes under it.
    EXPECT_EQ(modelPage().canonicalMediaName, before.canonicalMediaName);
    EXPECT_EQ(modelPage().styleSheet, "monochrome.ctb");
}

TEST_F(PdfExportRun, AModelWithoutPaperIsFittedUnlessItIsTheActiveLayoutAlone)
{
    findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>()->editPlotSettings().paperSize = {};
    PdfExportParams ownSetUps;
    // With fitting to the extents switched off, a layout named in `fitted` is there because it
    // lacks paper and not because fitting was requested.
    ownSetUps.flags &= ~PdfExportParams::kZoomToExtents;
    struct Case {
        PdfExportChoice choice;
        int result;
        QStringList fitted;
    };
    // The model is fitted and reported when it is exported among all layouts or picked by name,
    // and left out of the report when it is not exported. As the active layout alone it is refused
    // with kPdfNoPaper.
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
        // Fitting must not store a paper in the layout. The cases share one drawing, so this also
        // keeps the model without paper for the next case.
        EXPECT_FALSE(findLayoutNamed(*database, kModelLayoutName).safeOpen<OdDbLayout>()->hasPaper());
    }
}

namespace {

/// The first page of the file, in points, as a reader takes it.
QSizeF pageSizeOf(const QString& pdf)
{
    // Reads the size from what pdfinfo prints. Without a match it returns an invalid size of -1 by
    // -1, which fails the comparison in the caller instead of passing unnoticed.
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(runTool("pdfinfo", {pdf}).output);
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

} // namespace

TEST_F(PdfExportRun, ALayoutPutOnThePdfDeviceKeepsItsPaperUnderANameThatSaysItsSize)
{
    constexpr double kInch = 25.4;
    // What the PDF device keeps clear at the sides of an ordinary sheet.
    constexpr double kDeviceSide = 5.79375;
    // The fields from `device` to `rotation` are the page set-up before the export; `canonical`,
    // `local` and `left` are what must be found after it. Paper sizes are in millimetres whatever
    // `units` says, hence the factors of kInch in the table.
    struct Case {
        const char* what;
        const char* device;
        const char* media;
        OdGeVector2d paper;
        /// All round, in millimetres.
        double margins;
        OdDbPlotSettings::PlotPaperUnits units;
        OdDbPlotSettings::PlotRotation rotation;
        const char* canonical;
        const char* local;
        /// Left, after.
        double left;
    };
    using Units = OdDbPlotSettings::PlotPaperUnits;
    using Rotation = OdDbPlotSettings::PlotRotation;
    constexpr Units kIn = OdDbPlotSettings::kInches;
    constexpr Units kMm = OdDbPlotSettings::kMillimeters;
    constexpr Rotation kAcross = OdDbPlotSettings::k0degrees;
    constexpr Rotation kTurned = OdDbPlotSettings::k90degrees;
    // clang-format off
    const Case cases[] = {
        {"a 42 x 30 in sheet of a plotter", "Traceur A0", "Arch E1 30 x 42", {30 * kInch, 42 * kInch}, 10, kIn, kTurned,
         "ARCH_E1_(30.00_x_42.00_Inches)", "ARCH E1 (30.00 x 42.00 Inches)", kDeviceSide},
        {"a 42 x 30 in sheet drawn to its edges", "Traceur A0", "E1", {42 * kInch, 30 * kInch}, 0, kIn, kAcross,
         "ARCH_full_bleed_E1_(42.00_x_30.00_Inches)", "ARCH full bleed E1 (42.00 x 30.00 Inches)", 0},
        {"Letter of an office printer that keeps little clear", "Bureau", "Letter", {8.5 * kInch, 11 * kInch}, 4, kIn,
         kTurned, "ANSI_full_bleed_A_(8.50_x_11.00_Inches)", "ANSI full bleed A (8.50 x 11.00 Inches)", 0},
        {"Letter of a new layout in inches", "none_device", "ANSI_A_(8.50_x_11.00_Inches)", {8.5 * kInch, 11 * kInch},
         0, kIn, kTurned, "ANSI_A_(8.50_x_11.00_Inches)", "ANSI A (8.50 x 11.00 Inches)", kDeviceSide},
        {"B2 across, in millimetres", "Traceur A0", "B2", {707, 500}, 10, kMm, kAcross,
         "ISO_B2_(707.00_x_500.00_MM)", "ISO B2 (707.00 x 500.00 mm)", kDeviceSide},
        {"A3 of a printer that measures in points", "Bureau", "A3", {419.99, 297.04}, 10, kMm, kAcross,
         "ISO_A3_(420.00_x_297.00_MM)", "ISO A3 (420.00 x 297.00 mm)", kDeviceSide},
        {"ANSI D measured in millimetres", "Traceur A0", "D", {22 * kInch, 34 * kInch}, 10, kMm, kTurned,
         "ANSI_D_(22.00_x_34.00_Inches)", "ANSI D (22.00 x 34.00 Inches)", kDeviceSide},
        {"a roll cut at 1000 x 500 mm", "Traceur A0", "Rouleau", {1000, 500}, 10, kMm, kAcross,
         "User_(1000.00_x_500.00_MM)", "User (1000.00 x 500.00 mm)", 0},
        {"a 40 x 28 in sheet", "Traceur A0", "40x28", {40 * kInch, 28 * kInch}, 10, kIn, kAcross,
         "User_(40.00_x_28.00_Inches)", "User (40.00 x 28.00 Inches)", 0},
    };
    // clang-format on
    const OdDbObjectId planId = findLayoutNamed(*database, "Plan");
    // The export below gets a default choice that names no layout, so "Plan" is made current
    // first.
    setCurrentLayout(planId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Every field that the cases differ in is set again here, so what the export before it
            // left on the page does not carry over into this case.
            OdDbPlotSettings::Data& page = planId.safeOpenForWrite<OdDbLayout>()->editPlotSettings();
            page.deviceName = c.device;
            page.canonicalMediaName = c.media;
            page.paperSize = c.paper;
            page.leftMargin = page.bottomMargin = page.rightMargin = page.topMargin = c.margins;
            page.paperUnits = c.units;
            page.rotation = c.rotation;
        }
        ASSERT_EQ(runPdfExport(*database, {}, {}, {}, scratchPath("device.pdf"), false), kPdfOk);
        const auto plan = planId.safeOpenForWrite<OdDbLayout>();
        EXPECT_EQ(plan->plotSettings().deviceName, kPdfDevice);
        // The margins help to pick the paper: Letter with 4 mm, less than the 5.79 mm that the
        // device keeps clear, becomes a full bleed sheet, while sheets with 10 mm get the ordinary
        // one. Letter of the new layout has margins of 0 but already bears a name of the device,
        // and keeps it. Sizes without a standard name become "User".
        EXPECT_EQ(plan->plotSettings().canonicalMediaName, c.canonical);
        // The size may move slightly to that of the named paper. The A3 of 419.99 by 297.04 is
        // about 0.04 mm away from 420 by 297, well within the 0.1 allowed.
        EXPECT_LT((plan->plotSettings().paperSize - c.paper).length(), 0.1);
        // The units stay those of the layout even where the name uses others: ANSI D is named in
        // inches on a page measured in millimetres.
        EXPECT_EQ(plan->plotSettings().paperUnits, c.units);
        EXPECT_EQ(plan->plotSettings().rotation, c.rotation);
        EXPECT_DOUBLE_EQ(plan->plotSettings().leftMargin, c.left);
        // Taken after the export, to show that opening the page set-up and pressing OK finds the
        // same paper and rewrites nothing.
        const OdDbPlotSettings::Data exported = plan->plotSettings();
        {
            CPageSetupDlg dialog(*plan);
            EXPECT_EQ(dialog.findChild<QComboBox*>("paper")->currentText(), c.local);
            EXPECT_EQ(dialog.findChild<QLineEdit*>("canonical")->text(), c.canonical);
            dialog.accept();
        }
        EXPECT_EQ(plan->plotSettings(), exported) << "the page set-up changes nothing";
        // Printed on the device, it keeps its size, the way round that the page is read.
        const QString printed = scratchPath("device-printed.pdf");
        ASSERT_EQ(printLayoutToPdf(*database, planId, printed), kPdfOk);
        // From millimetres to points, 72 to the inch. The first case, 30 by 42 inches turned by 90
        // degrees, is read as 42 by 30, which makes 3024 by 2160 points.
        const QSizeF paper = pageAsRead(c.paper, c.rotation) * (72 / kInch);
        const QSizeF page = pageSizeOf(printed);
        EXPECT_NEAR(page.width(), paper.width(), 0.5);
        EXPECT_NEAR(page.height(), paper.height(), 0.5);
    }
}

// Does without the fixture, whose "Plan" sheet has a line on it; here the model alone may hold
// anything.
TEST(PdfExportRunOfEmptyLayouts, WritesNoFileAndSaysThatNoLayoutHoldsAnything)
{
    // A plan in the model, and sheets with nothing on them, not even their own viewport.
    const OdDbDatabasePtr database = createDrawing();
    addLine(database->getModelSpaceId());
    createLayout(*database, "Vide");
    for (const auto& layout : layoutsOf(*database)) {
        const auto block = layout->getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>();
        if (!layout->isModelLayout()) {
            // A sheet's entities are all erased, whatever their kind, so that the block is truly
            // empty.
            for (const OdDbObjectId id : block->entityIds())
                id.safeOpenForWrite<OdDbEntity>()->erase();
        }
    }
    // Returns the settings by value, so `model` below is a snapshot that later exports cannot
    // alter.
    const auto pageOf = [&](const char* name) {
        return findLayoutNamed(*database, name).safeOpen<OdDbLayout>()->plotSettings();
    };
    const OdDbPlotSettings::Data model = pageOf(kModelLayoutName);
    const QString path = scratchPath("empty-layouts.pdf");
    for (const PdfExportChoice& choice :
         {PdfExportChoice{.layouts = PdfExportChoice::kAllButModel},
          PdfExportChoice{.layouts = PdfExportChoice::kSelected, .selectedLayouts = {"Vide"}}}) {
        SCOPED_TRACE(choice.layouts);
        // A file left by an earlier run would make the check below fail for the wrong reason.
        QFile::remove(path);
        EXPECT_EQ(runPdfExport(*database, {}, {}, choice, path, false), kPdfNoPages);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(pageOf(kModelLayoutName), model) << "no layout is put on the PDF device";
    }

    // The dialog says so and stays open for another choice.
    CExport2PDFDialog dialog(*database, {database.get()}, {});
    // The radio button's object name is made of "layouts" and its French label, so a change of the
    // label breaks this lookup.
    dialog.findChild<QRadioButton*>("layoutsToutes sans espace modèle")->click();
    dialog.findChild<QLineEdit*>("outputFile")->setText(path);
    QString box;
    closeNextBox(box, true);
    dialog.accept();
    // Lets events that are still queued run before the text of the box is compared.
    QApplication::processEvents();
    EXPECT_EQ(box, "PDF error: Aucune des présentations à exporter ne contient d'objet : aucun fichier PDF n'a été "
                   "écrit");
    EXPECT_FALSE(QFileInfo::exists(path));
    // The dialog's own accept() must return without passing on to the one that closes it, so the
    // result is never set to Accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(PdfExportRun, AFileThatCannotBeWrittenGivesTheReasonThatASaveGives)
{
    // What a save of the drawing says for the same path.
    const auto saveFailure = [&](const QString& path) {
        try {
            saveDrawingFile(*database, path);
        } catch (const OdError& error) {
            return error.description();
        }
        return QString();
    };
    const QString folder = scratchPath("a-folder.pdf");
    // A folder standing where the file should go cannot be opened for writing even by a privileged
    // user, whereas write permissions would not stop one.
    QDir().mkpath(folder);
    QString failure;
    EXPECT_EQ(runPdfExport(*database, {}, {}, {}, folder, false, nullptr, &failure), kPdfCannotWrite);
    EXPECT_EQ(failure, saveFailure(folder));
    EXPECT_TRUE(failure.contains(folder)) << failure.toStdString();

    // A disk that fills up before the file is whole.
    const QString full = scratchPath("full-disk.pdf");
    QFile::remove(full);
    const auto failing = [&](const std::function<QString()>& write) {
        // The limit on file size holds for a whole process, so the writing is done in a child and
        // the test's own process stays free of it. With 200 bytes allowed, the write starts and
        // then fails part of the way. The reason comes back as UTF-8 in the child's message.
        const ChildOutcome outcome = runInChild([&] { return write().toUtf8(); }, {.fileSize = 200});
        EXPECT_TRUE(outcome.finished && !outcome.threw) << outcome.describe();
        return QString::fromUtf8(outcome.message);
    };
    const QString exported = failing([&] {
        QString reason;
        // Any result other than kPdfCannotWrite turns into an empty string, so the check that
        // follows covers both the code and the presence of a reason.
        return runPdfExport(*database, {}, {}, {}, full, false, nullptr, &reason) == kPdfCannotWrite ? reason
                                                                                                     : QString();
    });
    EXPECT_FALSE(exported.isEmpty());
    // The save goes to the same path as the export, since the reason may name the file and the two
    // texts have to be equal.
    EXPECT_EQ(exported, failing([&] { return saveFailure(full); }));
    // Neither of the two failed writes may leave a truncated file behind.
    EXPECT_FALSE(QFileInfo::exists(full));

    // The dialog shows it after the error's number and text.
    CExport2PDFDialog dialog(*database, {database.get()}, {});
    // The folder again, so that `failure` from the first part is the reason to expect in the box.
    dialog.findChild<QLineEdit*>("outputFile")->setText(folder);
    QString box;
    closeNextBox(box);
    dialog.accept();
    QApplication::processEvents();
    EXPECT_EQ(box, "Error number : 0x10001. \n Le fichier PDF ne peut pas être écrit\n" + failure);
}
