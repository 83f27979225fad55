// The export dialog while its preview is open.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "io/pdf/CExport2PDFDialog.h"
#include "io/pdf/CExport2PDFPreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(PdfExportDialog, TypingAPaperSizeWithThePreviewOpenExportsOnce)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto line = OdDbLine::createObject();
    line->setEndPoint({100, 50, 0});
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);

    CExport2PDFDialog dialog(*database, {database.get()}, {});
    dialog.show();
    dialog.UpdatePreview();
    ASSERT_EQ(dialog.previewCount(), 1);
    const CExport2PDFPreview* preview = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        preview = preview ? preview : dynamic_cast<CExport2PDFPreview*>(window);
    ASSERT_TRUE(preview);
    // Poppler drew the page: paper, and the line on it.
    const QImage& page = preview->picture();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(double(page.width()) / page.height(), 1) << "across, as the layout's paper and the line on it";
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 0);
    auto* width = dialog.findChild<QLineEdit*>("paperWidth");
    width->selectAll();
    QTest::keyClicks(width, "420.5");
    EXPECT_EQ(dialog.previewCount(), 1);
    QTest::qWait(800);
    EXPECT_EQ(dialog.previewCount(), 2);
}
