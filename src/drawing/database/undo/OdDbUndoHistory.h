// The history of a drawing, as images of its objects.
//
// Changes gather in an open segment, which holds each object as it was when the segment first touched it. Sealing the
// segment drops whatever turned out unchanged. A step is a run of segments from one that follows a mark. Undoing a
// segment exchanges its images with the present ones, which makes it the segment to redo.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <functional>

class OdDbUndoHistory {
public:
    explicit OdDbUndoHistory(OdDbDatabase& database);
    ~OdDbUndoHistory();

    /// Called before the change.
    void record(OdDbObject& object);
    void recordNew(OdDbObject& object);
    void recordHeader();

    OdDbUndoMark seal();
    void beginStep() { m_isStepPending = true; }
    void mergeSince(OdDbUndoMark mark);
    void rollback(OdDbUndoMark mark);
    void undo();
    void redo();
    void clear();

    // These are true of the sealed segments only.
    bool hasUndo() const { return !m_done.empty(); }
    bool hasRedo() const { return !m_undone.empty(); }
    /// Names the present state: it comes back when the changes since are undone.
    std::uint64_t stateSerial() const { return m_done.empty() ? m_baseSerial : m_done.back().serial; }

    /// Lets `edit` change what the drawing's history holds of its objects, as when the drawing has moved to another
    /// folder and the paths that it keeps have followed, so that neither undo nor redo brings back an old one. `edit`
    /// is given each object as held, outside the drawing, and answers whether it changed it.
    static void editHeldObjects(OdDbDatabase& database, const std::function<bool(OdDbObject&)>& edit);

    bool isRecording = true;
    bool isUndoing = false;
    std::uint64_t savedSerial = 0;

private:
    struct Record {
        OdDbObjectId id;
        /// Null when only the flags below differ.
        QByteArray image;
        bool isErased = false;
        bool isUnappended = false;
    };
    struct Segment {
        std::vector<Record> records;
        std::unique_ptr<OdDbHeaderVariables> header;
        std::uint64_t serial = 0;
        bool beginsStep = false;
    };

    bool dropIfUnchanged(Record& record);
    Segment takeOpenSegment();
    void exchange(Segment& segment);

    OdDbDatabase& m_database;
    Segment m_open;
    /// Never 0, which is what an object that was never recorded holds.
    std::uint64_t m_openSerial = 1;
    std::uint64_t m_baseSerial = 0;
    bool m_isStepPending = true;
    std::vector<Segment> m_done;
    std::vector<Segment> m_undone;
};
