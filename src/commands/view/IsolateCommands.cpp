/*
 * Hides entities by switching off their visibility and notes their ids in a buffer in the drawing,
 * from which they are shown again later. ISOLATE and HIDE differ only in the ids that they pass to
 * hide; UNISOLATE empties the buffer as it reads it.
 */
#include "commands/view/IsolateCommands.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbIdBuffer.h"
#include "drawing/database/views/OdDbViewport.h"

namespace {

/// In the named-object dictionary, which files keep.
constexpr auto kBufferKey = "ISOLATED_OBJECTS_IDBUFFER";

// Creates the buffer at its first use. UNISOLATE looks it up directly instead, so that it adds
// nothing to a drawing where nothing was hidden.
OdSmartPtr<OdDbIdBuffer> GetIsolatedIdBuffer(OdDbDatabase& database)
{
    if (!database.namedObject(kBufferKey))
        database.getNamedObjectsDictionaryId().safeOpenForWrite<OdDbDictionary>()->setAt(kBufferKey,
                                                                                         OdDbIdBuffer::createObject());
    return database.namedObject(kBufferKey).safeOpenForWrite<OdDbIdBuffer>();
}

OdDbSelectionSet askEntities(CTsCommandCommon& command, const QString& purpose)
{
    return command.Select(purpose + " (Attend un point ou Window/Last/Crossing/BOX/ALL/Fence/WPolygon/CPolygon/Group/"
                                    "Add/Remove/Multiple/Previous/Undo/Auto/Single):",
                          kSelectLocked);
}

/// All else in the space of the selection's first entity, but for the viewport that is the sheet itself.
OdDbObjectIdArray othersThan(const OdDbSelectionSet& selection)
{
    // The first entity decides which block is searched, so an empty selection has to return here.
    if (selection.isEmpty())
        return {};
    OdDbObjectIdArray others =
        selection.begin()->safeOpen<OdDbEntity>()->blockId().safeOpen<OdDbBlockTableRecord>()->entityIds();
    std::erase_if(others, [&](OdDbObjectId id) {
        const auto viewport = id.open<OdDbViewport>();
        return selection.isMember(id) || (viewport && viewport->isOverall());
    });
    return others;
}

/// Returns how many of them still exist.
int setVisible(const OdDbObjectIdArray& ids, bool isVisible)
{
    int count = 0;
    // The buffer may outlive its entities; an id that no longer opens is passed over and not
    // counted.
    for (OdDbObjectId id : ids) {
        if (const auto entity = id.openForWrite<OdDbEntity>()) {
            entity->setVisible(isVisible);
            ++count;
        }
    }
    return count;
}

void hide(CTsCommandCommon& command, const OdDbObjectIdArray& ids)
{
    // Ids are added to those already there, so hiding 3 entities and then 2 others leaves 5 for
    // one UNISOLATE. With nothing to hide, no buffer is created.
    if (!ids.empty())
        std::ranges::copy(ids, std::back_inserter(GetIsolatedIdBuffer(command.database())->edit()));
    command.Print(FormatText("\n%d Entity Hides", setVisible(ids, false)));
}

} // namespace

void TsCmd::CTsCommandIsolate::run(CTsCommandCommon& command)
{
    hide(command, othersThan(askEntities(command, "Select Entities to isolate")));
}

void TsCmd::CTsCommandHide::run(CTsCommandCommon& command)
{
    hide(command, askEntities(command, "Select Entity to Hide").objectIdArray());
}

void TsCmd::CTsCommandUnIsolate::run(CTsCommandCommon& command)
{
    // The exchange leaves the list empty, so a second UNISOLATE reports 0 until something is
    // hidden again.
    if (const auto buffer = command.database().namedObject(kBufferKey).openForWrite<OdDbIdBuffer>())
        command.Print(FormatText("\n%d Entity UnIsolate", setVisible(std::exchange(buffer->edit(), {}), true)));
}
