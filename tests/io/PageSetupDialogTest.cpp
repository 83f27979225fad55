// The page set-up of a layout, which the dialog changes at once.
#include "SheetFixtures.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/views/OdDbViewTableRecord.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "io/print/CPageSetupDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Gives the first layout that is not the model, opened for write, or null if there is none, which
// the callers check before they build a dialog on it.
OdSmartPtr<OdDbLayout> firstSheet(OdDbDatabase& database)
{
    for (const auto& layout : layoutsOf(database)) {
        if (!layout->isModelLayout())
            return layout->objectId().openForWrite<OdDbLayout>();
    }
    return nullptr;
}

QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int index = 0; index < combo.count(); ++index)
        items << combo.itemText(index);
    return items;
}

} // namespace

TEST(PageSetupDialog, NamedViewsOfTheLayoutsOwnKindMayBePlotted)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto sheet = firstSheet(*database);
    ASSERT_TRUE(sheet);
    {
        // This dialog is gone before the views are added. With no view in the drawing, "View" is
        // not offered at all.
        const CPageSetupDlg dialog(*sheet);
        EXPECT_EQ(itemsOf(*dialog.findChild<QComboBox*>("plotArea")),
                  (QStringList{"Display", "Extents", "Layout", "Window"}));
    }
    // "Plan" stays a view of the model, while "Cartouche" is marked as one of paper space, so a
    // sheet's dialog has to tell them apart.
    database->findOrAddSymbol(OdDb::kViewTable, "Plan");
    database->findOrAddSymbol(OdDb::kViewTable, "Cartouche")
        .openForWrite<OdDbViewTableRecord>()
        ->setIsPaperspaceView(true);
    CPageSetupDlg dialog(*sheet);
    auto* area = dialog.findChild<QComboBox*>("plotArea");
    auto* view = dialog.findChild<QComboBox*>("plotView");
    EXPECT_EQ(itemsOf(*area), (QStringList{"Display", "Extents", "Layout", "View", "Window"}));
    // The dialog is never shown, so isVisible() would be false for all its widgets; isHidden()
    // tells whether this one was itself hidden.
    EXPECT_TRUE(view->isHidden());
    area->setCurrentText("View");
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(itemsOf(*view), QStringList{"Cartouche"}) << "the model's views are not the sheet's";
    EXPECT_EQ(sheet->plotSettings().plotType, OdDbPlotSettings::kView);
    // No view is set yet, so none is shown as chosen, and picking the only one takes it.
    EXPECT_EQ(view->currentIndex(), -1);
    // A combo box signals only a change of index. Had the single view been shown as chosen from
    // the start, picking it would change nothing and its name would never reach the layout.
    view->setCurrentText("Cartouche");
    EXPECT_EQ(sheet->plotSettings().viewName, "Cartouche");
    area->setCurrentText("Extents");
    area->setCurrentText("View");
    EXPECT_EQ(view->currentText(), "Cartouche") << "the stored view stays chosen";
}

TEST(PageSetupDialog, InchesKeepACustomScaleAndALayoutIsNeitherCentredNorFitted)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto sheet = firstSheet(*database);
    ASSERT_TRUE(sheet);
    // The page is filled in before the dialog is built on it. Centring is stored as on, so the
    // unticked box below comes from the plot type and not from the stored value.
    OdDbPlotSettings::Data& page = sheet->editPlotSettings();
    page.plotType = OdDbPlotSettings::kLayout;
    page.paperUnits = OdDbPlotSettings::kMillimeters;
    page.isCentered = true;
    page.usesStandardScale = false;
    page.scaleNumerator = 1;
    page.scaleDenominator = 100;

    CPageSetupDlg dialog(*sheet);
    for (const char* name : {"centred", "fit"}) {
        const auto* box = dialog.findChild<QCheckBox*>(name);
        EXPECT_FALSE(box->isChecked()) << name;
        EXPECT_FALSE(box->isEnabled()) << name;
    }
    dialog.findChild<QComboBox*>("paperUnits")->setCurrentText("inches");
    EXPECT_EQ(sheet->plotSettings().paperUnits, OdDbPlotSettings::kInches);
    EXPECT_DOUBLE_EQ(sheet->plotSettings().scaleNumerator, 1);
    // The scale was 1 mm to 100 units. An inch is 25.4 mm, so 1 inch covers 100 * 25.4 = 2540
    // units: the numerator stays at 1 and the denominator takes the whole change.
    EXPECT_NEAR(sheet->plotSettings().scaleDenominator, 2540, 1e-9);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("denominator")->text().toDouble(), 2540);
}

// Three dialogs are opened in turn on one sheet: without a device, with the PDF device picked in
// the dialog, and with that device already stored. The paper shown must match the sheet's size
// each time, and is kept only after a real change.
TEST(PageSetupDialog, ASheetWithoutPaperOffersItsOwnAndKeepsNoneUntilChanged)
{
    struct Case {
        const char* fixture;
        /// Without a device.
        const char* own;
        /// The PDF device's paper of the sheet's size, with nothing kept clear round it, as on the sheet.
        const char* nearest;
    };
    for (const Case& c :
         {Case{"inches", "none_user_media (42.00 x 30.00 inches)", "ARCH full bleed E1 (42.00 x 30.00 Inches)"},
          Case{"millimetres", "none_user_media (841.00 x 594.00 mm)", "ISO full bleed A1 (841.00 x 594.00 mm)"}}) {
        SCOPED_TRACE(c.fixture);
        // The result is dereferenced unchecked, so a name in the table above must be one that
        // sheetFixtures() holds.
        const SheetFixture& fixture = *std::ranges::find_if(
            sheetFixtures(), [&](const SheetFixture& f) { return f.name == std::string(c.fixture); });
        const OdDbDatabasePtr database = sheetWithoutPaper(fixture, kSheetFormats[0]);
        const auto sheet = currentLayoutId(*database).safeOpenForWrite<OdDbLayout>();
        // A copy taken before any dialog opens, used both to compare with and to put the sheet
        // back.
        const OdDbPlotSettings::Data opened = sheet->plotSettings();
        {
            CPageSetupDlg dialog(*sheet);
            // Opening the dialog already writes the offered size into the layout, which is why an
            // OK without a change has to take it out again.
            EXPECT_NEAR(sheet->plotSettings().paperSize.x, fixture.widthMillimetres, 1e-6);
            EXPECT_NEAR(sheet->plotSettings().paperSize.y, fixture.heightMillimetres, 1e-6);
            EXPECT_TRUE(dialog.findChild<QRadioButton*>("landscape")->isChecked());
            EXPECT_EQ(dialog.findChild<QComboBox*>("paper")->currentText(), c.own);
            dialog.accept();
            EXPECT_EQ(sheet->plotSettings(), opened) << "OK without a change stores no paper";
        }
        {
            CPageSetupDlg dialog(*sheet);
            // Picking the device moves the paper from the sheet's own entry to the device's entry
            // of the same size, and the sheet still lies across.
            dialog.findChild<QComboBox*>("device")->setCurrentText("DWG To PDF.pc3");
            EXPECT_EQ(dialog.findChild<QComboBox*>("paper")->currentText(), c.nearest);
            EXPECT_TRUE(dialog.findChild<QRadioButton*>("landscape")->isChecked());
        }
        // As a PDF export leaves it: on the PDF device, still without paper.
        sheet->editPlotSettings() = opened;
        // Going back to the copy first drops whatever the second dialog left in the layout, so the
        // device is the sole difference from the sheet as opened.
        sheet->editPlotSettings().deviceName = kPdfDevice;
        CPageSetupDlg dialog(*sheet);
        EXPECT_EQ(dialog.findChild<QComboBox*>("paper")->currentText(), c.nearest) << "not the device's first paper";
        // Any change will do here: the lineweights have nothing to do with paper, yet ticking them
        // makes OK store the whole set-up, paper included.
        dialog.findChild<QCheckBox*>("printsLineweights")->click();
        dialog.accept();
        EXPECT_TRUE(sheet->hasPaper()) << "a changed set-up keeps its paper";
    }
}

TEST(PageSetupDialog, ASheetNeverSetUpOffersANewLayoutsPaperAndKeepsNoneUntilChanged)
{
    struct Case {
        const char* fixture;
        const char* own;
    };
    for (const Case& c : {Case{"inches", "none_user_media (8.50 x 11.00 inches)"},
                          Case{"millimetres", "none_user_media (210.00 x 297.00 mm)"}}) {
        SCOPED_TRACE(c.fixture);
        const SheetFixture& fixture = *std::ranges::find_if(
            sheetFixtures(), [&](const SheetFixture& f) { return f.name == std::string(c.fixture); });
        const OdDbDatabasePtr database = drawingWithoutPaper(fixture, kSheetFormats[1]);
        // The test looks at "Layout2", so it is made current before currentLayoutId() is asked.
        setCurrentLayout(*database, "Layout2");
        const auto sheet = currentLayoutId(*database).safeOpenForWrite<OdDbLayout>();
        const OdDbPlotSettings::Data opened = sheet->plotSettings();
        CPageSetupDlg dialog(*sheet);
        EXPECT_EQ(dialog.findChild<QComboBox*>("paper")->currentText(), c.own);
        // The paper is named upright, 8.50 by 11.00 inches, and yet the sheet lies across: the
        // orientation is not read off the order of the two sides.
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("landscape")->isChecked());
        dialog.accept();
        EXPECT_EQ(sheet->plotSettings(), opened) << "OK without a change stores no paper";
    }
}
