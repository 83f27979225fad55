/*
 * Draws a circle in the preview widget and measures it by the box around its red pixels. The first
 * picture is zoomed to fit the drawing; a later Refresh must show changes at that same zoom.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "ui/controls/CTsStaticPreview.h"

#include <gtest/gtest.h>

namespace {

QRect areaOfRed(QWidget& preview)
{
    const QImage image = preview.grab().toImage();
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The margin of 80 leaves out black, white and grey, whose channels are equal, and the
            // faintest edge pixels.
            if (qRed(image.pixel(x, y)) > qGreen(image.pixel(x, y)) + 80)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

TEST(DrawingPreview, ZoomsOnceAndThenFollowsChanges)
{
    registerStandardClasses();
    const OdDbDatabasePtr drawing = createDrawing();
    const auto circle = OdDbCircle::createObject();
    circle->setDatabaseDefaults(*drawing);
    circle->setColorIndex(1);
    circle->setRadius(10);
    drawing->getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(circle);

    CTsStaticPreview preview;
    preview.SetDatabase(*drawing);
    preview.resize(300, 204);
    // The diameter of 20 units fills 200 of the 204 pixels of height, so one unit is 10 pixels.
    EXPECT_NEAR(areaOfRed(preview).width(), 200, 3);

    upgradeOpen(*circle)->setRadius(5);
    preview.Refresh();
    // 10 units at the same scale make 100 pixels; fitting again would give 200.
    EXPECT_NEAR(areaOfRed(preview).width(), 100, 3);
}
