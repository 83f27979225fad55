// The export dialog while its preview is open.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/plot/pdf/PdfExportParams.h"
#include "io/pdf/CExport2PDFDialog.h"
#include "io/pdf/CExport2PDFPreview.h"
#include "support/Modals.h"
#include "support/TestFiles.h"
#include "toolkit/settings/SettingsSection.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A line across, 100 by 50.
OdDbDatabasePtr drawingOfALine()
{
    const OdDbDatabasePtr database = createDrawing();
    const auto line = OdDbLine::createObject();
    // Wider than high, which the first test relies on when it expects a page that lies across.
    line->setEndPoint({100, 50, 0});
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    return database;
}

} // namespace

TEST(PdfExportDialog, TypingAPaperSizeWithThePreviewOpenExportsOnce)
{
    const OdDbDatabasePtr database = drawingOfALine();

    CExport2PDFDialog dialog(*database, {database.get()}, {});
    dialog.show();
    dialog.UpdatePreview();
    ASSERT_EQ(dialog.previewCount(), 1);
    const CExport2PDFPreview* preview = nullptr;
    // The preview is a window of its own and not a child of the dialog, so it is looked for among
    // the top-level widgets; the first one found is kept.
    for (QWidget* window : QApplication::topLevelWidgets())
        preview = preview ? preview : dynamic_cast<CExport2PDFPreview*>(window);
    ASSERT_TRUE(preview);
    // Poppler drew the page: paper, and the line on it.
    const QImage& page = preview->picture();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(double(page.width()) / page.height(), 1) << "across, as the layout's paper and the line on it";
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        // Adds one for each pixel darker than mid-grey. One is enough to show that something was
        // drawn on the paper.
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 0);
    auto* width = dialog.findChild<QLineEdit*>("paperWidth");
    // Selecting the old width first makes the typed text replace it instead of adding to it.
    width->selectAll();
    QTest::keyClicks(width, "420.5");
    // Five keys have been typed and nothing redrawn yet: the preview waits for the typing to
    // pause.
    EXPECT_EQ(dialog.previewCount(), 1);
    // qWait() keeps the event loop running, so a delayed redraw can happen meanwhile. A redraw for
    // each key would bring the count to 6 and not 2.
    QTest::qWait(800);
    EXPECT_EQ(dialog.previewCount(), 2);
}

TEST(PdfExportDialog, OpensOnAPaperThatLiesAsWhatItPlots)
{
    // `stored` is the format number in the settings before the dialog opens, `format` the entry
    // that it must then show, and the sizes are in millimetres.
    struct Case {
        int stored;
        int format;
        double width;
        double height;
    };
    const OdDbDatabasePtr database = createDrawing();
    // Higher than wide, on a layout whose page set-up is an A4 across.
    const auto tall = OdDbPolyline::createObject();
    // A closed outline 50 wide and 200 high, so a paper that lies across would not suit it.
    for (const OdGePoint2d& corner : {OdGePoint2d(0, 0), OdGePoint2d(50, 0), OdGePoint2d(50, 200), OdGePoint2d(0, 200)})
        tall->appendVertex(corner);
    tall->setClosed(true);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(tall);
    const SettingsSection pdf("PDF");
    // "Autre ..." starts on the layout's paper, and a format across on its twin that stands upright.
    for (const Case& c : {Case{0, 0, 210, 297}, Case{3, 4, 297, 420}, Case{4, 4, 297, 420}}) {
        SCOPED_TRACE(c.stored);
        // Written before the dialog is built, as that is when it picks its paper. Stored format 3
        // must open as entry 4, 297 by 420, while 4 is upright already and stays.
        pdf.WriteInt("Format", c.stored);
        const CExport2PDFDialog dialog(*database, {database.get()}, {});
        EXPECT_EQ(dialog.findChild<QComboBox*>("paperFormat")->currentIndex(), c.format);
        EXPECT_DOUBLE_EQ(dialog.params().paper.width(), c.width);
        EXPECT_DOUBLE_EQ(dialog.params().paper.height(), c.height);
    }
    // The setting outlives the dialogs, so it is put back to the first format.
    pdf.WriteInt("Format", 0);
}

TEST(PdfExportDialog, APdfAWithAPasswordIsRefusedBeforeAnythingIsWritten)
{
    const OdDbDatabasePtr database = drawingOfALine();
    CExport2PDFDialog dialog(*database, {database.get()}, {});
    dialog.show();
    const QString path = scratchPath("archive.pdf");
    dialog.findChild<QLineEdit*>("outputFile")->setText(path);

    // Each button opens a dialog of its own, answered once it is up.
    const auto press = [&](const QString& label, std::function<void(QDialog&)> answer) {
        // The answer has to be registered before the click, because a modal dialog holds the click
        // up until it is closed. It is captured by copy, and a window that is not a QDialog is
        // left alone.
        onNextModal([answer](QWidget& opened) {
            if (auto* dialog = qobject_cast<QDialog*>(&opened))
                answer(*dialog);
        });
        // Buttons are found by their exact label; if none has it, nothing is pressed.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == label)
                button->click();
        }
    };
    press("Options de sécurité...", [](QDialog& security) {
        security.findChild<QLineEdit*>("userPassword")->setText("ouvre");
        security.accept();
    });
    press("Autres propriétés...", [](QDialog& more) {
        more.findChild<QComboBox*>("pdfA")->setCurrentIndex(1);
        more.accept();
    });
    QString said;
    // Set up ahead of accept() for the same reason: the message box would otherwise wait for a
    // user.
    closeNextBox(said);
    dialog.accept();
    EXPECT_EQ(said, pdfExportErrorText(kPdfArchiveLocked));
    // The password and the archive format clash before any output, so not even an empty file may
    // appear.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(dialog.isVisible()) << "it stays open, to be changed";
}
