/*
 * Compares text dumps of one drawing taken before and after a change. An undone change must give
 * an empty difference, while an added or moved line must be named in it by type, with its handle
 * or the value that changed.
 */
#include "monkey/DrawingDump.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"

#include <gmock/gmock.h>

TEST(DrawingDump, AChangeThatIsUndoneLeavesNoTraceAndAnyOtherNamesItsRecord)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const QStringList first = canonicalDump(*drawing);
    const auto addLine = [&] {
        const auto line = OdDbLine::createObject();
        line->setEndPoint({5, 0, 0});
        return drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    };

    // Undone, the line has still used up a handle.
    drawing->startUndoRecord();
    addLine();
    // Starting a second record ends the one that holds the line, and undo then takes the line
    // back.
    drawing->startUndoRecord();
    drawing->undo();
    EXPECT_EQ(dumpDifference(first, canonicalDump(*drawing)).toStdString(), "");

    // From here on the changes are meant to stay, so they need no undo records.
    drawing->disableUndoRecording(true);
    const OdDbObjectId line = addLine();
    const QString added = dumpDifference(first, canonicalDump(*drawing));
    EXPECT_THAT(added.toStdString(),
                testing::HasSubstr("new or changed (LINE " + line.handle().toString().toStdString()));

    const QStringList withLine = canonicalDump(*drawing);
    line.safeOpenForWrite<OdDbLine>()->setEndPoint({6, 0, 0});
    const QString moved = dumpDifference(withLine, canonicalDump(*drawing));
    EXPECT_THAT(moved.toStdString(), testing::HasSubstr("1 records of the first drawing are gone or changed (LINE"));
    // Group 11 is the x of a line's end point, which went from 5 to 6.
    EXPECT_THAT(moved.toStdString(), testing::HasSubstr("\"11 5.0\" became \"11 6.0\""));
}
