/*
 * Drags one grip of one entity of each class found in the sample drawings, then undoes it and
 * compares the entity with its state before. Each drag gets its own user, context, device and
 * editor over the shared database, so only the database carries anything from one to the next. The
 * user answers each request for text with the same relative point.
 */
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/ActiveSpace.h"
#include "drawing/editor/OdExEditorObject.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct DraggingUser : OdEdBaseIO {
    QString getString(const QString&, OdEdOptions, OdEdStringTracker*) override { return "@1.5,2.5"; }
    void putString(const QString&) override {}
};

/// With every snap on, which must cope with whatever the entity draws.
void dragFirstGrip(OdDbDatabase& database, const OdDbEntity& entity)
{
    DraggingUser user;
    OdEdCommandContext context(user, database);
    OdGsLayoutHelper device(database, OdGsDevice::Driver::Painter, database.getModelSpaceId());
    device.onSize({400, 400});
    const OdGePoint3d grip = entity.getGripPoints().front();
    // Puts the grip in the middle of a field of 20 by 20 units on 400 pixels, so it lies at pixel
    // (200, 200).
    device.activeView().setView(grip + OdGeVector3d::kZAxis, grip, OdGeVector3d::kYAxis, 20, 20);

    OdExEditorObject editor(context);
    editor.Initialize(device);
    editor.SetSnap(true, ~0u);
    // One pixel beside the grip, so that the snaps search the entity before it is selected.
    editor.PointAt({201, 201}, OdExEditorObject::Gesture::Move, false);
    editor.SelectObject(entity.objectId());
    // Picks up the grip in the middle of the view, and the user's answer moves it by (1.5, 2.5).
    editor.PickAt({200, 200});
}

TEST(SampleGrips, OneEntityOfEachClassIsDraggedAndUndone)
{
    REQUIRE_SAMPLES();
    std::set<const OdRxClass*> tried;
    for (const SampleDrawing& sample : sampleDrawings("dxf/")) {
        const OdDbDatabasePtr database = readDrawingFile(sample.path()).database;
        for (const auto& entity : database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
            const OdGePoint3dArray grips = entity->getGripPoints();
            // The insert must stay last: a class counts as tried only once an entity of it has
            // passed the other checks. Otherwise a hidden one would use up its class.
            if (grips.empty() || !entity->isVisible() || isOnLockedLayer(*entity) || isOnFrozenLayer(*entity) ||
                !tried.insert(entity->isA()).second)
                continue;
            SCOPED_TRACE((sample.name + ' ' + entity->isA()->name()).toStdString());
            const QString before = describeObject(*entity);
            dragFirstGrip(*database, *entity);
            // The entity is the same object throughout, so its grips are read again and held
            // against the copy taken before the drag.
            EXPECT_NE(entity->getGripPoints(), grips);
            database->undo();
            EXPECT_EQ(entity->getGripPoints(), grips);
            EXPECT_EQ(describeObject(*entity), before);
        }
    }
    // Keeps the test from passing when the loop skips nearly everything.
    EXPECT_GE(tried.size(), 20);
}

} // namespace
