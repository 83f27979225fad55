/*
 * Keeps undo and redo as two stacks of sealed segments, with one open segment in front that
 * collects old states. seal() moves the open segment to the done stack, and undo() and redo()
 * carry segments between the stacks, swapping their content with the drawing's on the way. They
 * leave the open segment alone, so changes must be sealed before they can be undone. Serials order
 * the segments, and marks are compared with them.
 */
#include "drawing/database/undo/OdDbUndoHistory.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/database/undo/OdDbChangeJournal.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <unordered_set>

namespace {

// Objects and the header are filed the same way each time, so two images can be compared to find
// out whether anything changed.
QByteArray imageOf(const auto& filed, OdDbDatabase& database)
{
    return OdDbMemoryFiler::imageOf(filed, &database, OdDbDwgFiler::kUndo);
}

/// Through a new object, so that nothing of the present state outlives the image.
void restore(OdDbObject& object, const QByteArray& image)
{
    const OdDbObjectPtr restored = createDbObject(*object.isA());
    OdDbMemoryFiler::read(image, *restored, object.database(), OdDbDwgFiler::kUndo);
    object.isA()->factory().assign(object, std::move(*restored));
}

} // namespace

OdDbUndoHistory::OdDbUndoHistory(OdDbDatabase& database) : m_database(database) {}

// Defined here because deleting a segment's header needs the complete type OdDbHeaderVariables.
OdDbUndoHistory::~OdDbUndoHistory() = default;

void OdDbUndoHistory::record(OdDbObject& object)
{
    if (!isRecording || isUndoing || object.m_recordedIn == m_openSerial)
        return;
    m_open.records.push_back(
        {object.objectId(), imageOf(object, m_database), object.m_isErased, object.m_isUnappended});
    object.m_recordedIn = m_openSerial;
}

void OdDbUndoHistory::recordNew(OdDbObject& object)
{
    if (!isRecording || isUndoing)
        return;
    // Describes the time before the object existed: no image, only flags that make it erased and
    // unappended once they are swapped in.
    m_open.records.push_back({.id = object.objectId(), .isErased = true, .isUnappended = true});
    object.m_recordedIn = m_openSerial;
}

void OdDbUndoHistory::recordHeader()
{
    if (isRecording && !isUndoing && !m_open.header)
        m_open.header = std::make_unique<OdDbHeaderVariables>(m_database.header());
}

bool OdDbUndoHistory::dropIfUnchanged(Record& record)
{
    OdDbObject& object = *record.id.stub()->object;
    // An equal image is dropped first, which leaves the erased flag to decide. An object that was
    // only erased keeps a record without an image; one that was changed and changed back loses its
    // record.
    if (!record.image.isNull() && record.image == imageOf(object, m_database))
        record.image = {};
    if (!record.image.isNull() || record.isErased != object.m_isErased)
        return false;
    // Made and erased at once, it is as if it had never been.
    object.m_isUnappended = record.isUnappended;
    return true;
}

OdDbUndoHistory::Segment OdDbUndoHistory::takeOpenSegment()
{
    Segment segment = std::exchange(m_open, {});
    // The new serial no longer matches any object's m_recordedIn, so the next change to an object
    // is recorded afresh. A serial is used up even if the segment turns out empty.
    segment.serial = m_openSerial++;
    std::erase_if(segment.records, [this](Record& record) { return dropIfUnchanged(record); });
    if (segment.header && imageOf(*segment.header, m_database) == imageOf(m_database.header(), m_database))
        segment.header.reset();
    return segment;
}

OdDbUndoMark OdDbUndoHistory::seal()
{
    Segment segment = takeOpenSegment();
    const OdDbUndoMark mark{segment.serial};
    // An empty segment leaves the redo stack and the pending step as they were. A real change ends
    // the chance to redo.
    if (!segment.records.empty() || segment.header) {
        segment.beginsStep = std::exchange(m_isStepPending, false);
        m_done.push_back(std::move(segment));
        m_undone.clear();
    }
    return mark;
}

void OdDbUndoHistory::exchange(Segment& segment)
{
    const QScopedValueRollback undoing(isUndoing, true);
    for (Record& record : segment.records) {
        OdDbObject& object = *record.id.stub()->object;
        // Noted before the swap, because the journal reads the erased flag as it was.
        m_database.m_journal->note(object);
        // The present image is taken before restore() overwrites the object, so the record then
        // holds what the opposite move needs.
        if (!record.image.isNull())
            restore(object, std::exchange(record.image, imageOf(object, m_database)));
        std::swap(record.isErased, object.m_isErased);
        std::swap(record.isUnappended, object.m_isUnappended);
        if (object.isKindOf(OdDbSymbolTableRecord::desc()))
            m_database.noteSymbolChange();
    }
    if (segment.header) {
        std::swap(*segment.header, *m_database.m_header);
        m_database.m_journal->noteHeader();
    }
}

void OdDbUndoHistory::mergeSince(OdDbUndoMark mark)
{
    // The first segment after the mark keeps its flag and the later ones lose theirs. With mark 4
    // and serials 3, 5, 6, 7, the flags of 7 and 6 are cleared, and 5 still begins the step.
    for (std::size_t i = m_done.size(); i > 1 && m_done[i - 2].serial > mark.serial; --i)
        m_done[i - 1].beginsStep = false;
}

void OdDbUndoHistory::rollback(OdDbUndoMark mark)
{
    Segment open = takeOpenSegment();
    exchange(open);
    for (; hasUndo() && m_done.back().serial > mark.serial; m_done.pop_back()) {
        exchange(m_done.back());
        // If the segment that began a step is discarded, the next one sealed has to begin it
        // instead.
        m_isStepPending |= m_done.back().beginsStep;
        m_undone.clear();
    }
}

void OdDbUndoHistory::undo()
{
    // Goes back until the segment that began the step has been undone too, or none is left.
    for (bool isWhole = false; !isWhole && hasUndo(); m_done.pop_back()) {
        exchange(m_done.back());
        isWhole = m_done.back().beginsStep;
        m_undone.push_back(std::move(m_done.back()));
    }
    beginStep();
}

void OdDbUndoHistory::redo()
{
    // The first segment is taken whatever its flag, and the run ends before the next one that
    // begins a step. If A begins a step, B continues it and C begins another, undoing all leaves A
    // on top; redo() then takes A and B and stops at C.
    for (bool isFirst = true; hasRedo() && (isFirst || !m_undone.back().beginsStep); isFirst = false) {
        exchange(m_undone.back());
        m_done.push_back(std::move(m_undone.back()));
        m_undone.pop_back();
    }
    beginStep();
}

void OdDbUndoHistory::editHeldObjects(OdDbDatabase& database, const std::function<bool(OdDbObject&)>& edit)
{
    OdDbUndoHistory& history = *database.m_history;
    std::vector<Segment*> segments{&history.m_open};
    for (std::vector<Segment>* list : {&history.m_done, &history.m_undone}) {
        for (Segment& segment : *list)
            segments.push_back(&segment);
    }
    const auto edited = [&](const OdRxClass& rxClass, const QByteArray& image) {
        const OdDbObjectPtr held = createDbObject(rxClass);
        OdDbMemoryFiler::read(image, *held, &database, OdDbDwgFiler::kUndo);
        return edit(*held) ? imageOf(*held, database) : QByteArray();
    };
    // An erased object may have records in several segments, but its present state must be edited
    // only once.
    std::unordered_set<OdDbObjectId> erased;
    for (Segment* segment : segments) {
        for (Record& record : segment->records) {
            OdDbObject& object = *record.id.stub()->object;
            if (!record.image.isNull()) {
                if (QByteArray image = edited(*object.isA(), record.image); !image.isNull())
                    record.image = std::move(image);
            }
            // Undoing an erase brings the object back as it is now.
            if (object.m_isErased && erased.insert(record.id).second) {
                if (const QByteArray image = edited(*object.isA(), imageOf(object, database)); !image.isNull())
                    restore(object, image);
            }
        }
    }
}

void OdDbUndoHistory::clear()
{
    // Has to come first, since stateSerial() reads the last done segment. With serials 3 and 5 the
    // base becomes 5, so the present state keeps its name.
    m_baseSerial = stateSerial();
    m_done.clear();
    m_undone.clear();
    beginStep();
}
