// The export dialog while its preview is open.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "io/pdf/CExport2PDFDialog.h"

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
    auto* width = dialog.findChild<QLineEdit*>("paperWidth");
    width->selectAll();
    QTest::keyClicks(width, "420.5");
    EXPECT_EQ(dialog.previewCount(), 1);
    QTest::qWait(800);
    EXPECT_EQ(dialog.previewCount(), 2);
}
