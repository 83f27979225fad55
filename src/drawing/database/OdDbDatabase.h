// One drawing: its objects by handle, its header variables, its undo history and its listeners.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "drawing/database/files/CodePage.h"

#include <memory>

class OdDbBlockTableRecord;
class OdDbChangeJournal;
class OdDbDatabaseReactor;
class OdDbHandleTable;
class OdDbUndoHistory;
struct OdDbHeaderVariables;

/// A point in the history to which a drawing can be rolled back.
struct OdDbUndoMark {
    std::uint64_t serial = 0;
};

/// A class that a file lists and we lack. Its objects are proxies.
struct OdDbForeignClass {
    OdRxClassInfo info;
    bool isEntity = false;
    bool wasProxy = false;
};

/// What a file holds beside its objects and variables, kept to be written back.
struct OdDbFileExtras {
    struct Section {
        QString name;
        QByteArray bytes;
        OdDb::DwgVersion version = OdDb::kLatest;
    };
    struct DxfSection {
        QString name;
        OdResBufList tags;
    };

    std::vector<std::shared_ptr<const OdDbForeignClass>> foreignClasses;
    /// That of the texts in kept records, and so of the DWG files before 2007 that are written.
    CodePage codePage;
    std::vector<Section> dwgSections;
    std::vector<DxfSection> dxfSections;
    OdDbKeptTags dxfVariables;

    /// The listed class of that name and DXF name, which is added if there is none.
    std::shared_ptr<const OdDbForeignClass> foreignClass(const OdDbForeignClass& wanted);
};

class OdDbDatabase : public OdRxObject {
public:
    /// Holds nothing at all, and is loading: for readers. `createDrawing` (NewDrawing.h) makes one to draw in.
    OdDbDatabase();
    OdDbDatabase(const OdDbDatabase&) = delete;
    ~OdDbDatabase() override;

    const OdDbHeaderVariables& header() const { return *m_header; }
    /// Records the variables for undo, like an object opened for write. Do not keep the reference.
    OdDbHeaderVariables& editHeader();

    // Objects
    /// Gives the object an id and a handle, and leaves it open for write. Its owner must also list it: usually call
    /// `appendOdDbEntity`, `OdDbSymbolTable::add` or `OdDbDictionary::setAt` instead.
    OdDbObjectId addOdDbObject(const OdDbObjectPtr& object, OdDbObjectId ownerId);
    /// Null when no object has the handle.
    OdDbObjectId getOdDbObjectId(OdDbHandle handle) const;
    /// Every object that is not erased and has no erased owner: what a file holds. In the order of handles.
    OdDbObjectIdArray liveObjects() const;
    /// The handle that a saved file names as the next free one.
    OdDbHandle handseed() const;

    // The roots
    OdDbObjectId tableId(OdDb::SymbolTable table) const;
    /// A symbol record by its name, in any letter case; null when there is none.
    OdDbObjectId findSymbol(OdDb::SymbolTable table, const QString& name) const;
    /// The same, adding a record with default values when there is none.
    OdDbObjectId findOrAddSymbol(OdDb::SymbolTable table, const QString& name);
    OdDbObjectId getLayerZeroId() const { return findSymbol(OdDb::kLayerTable, QStringLiteral("0")); }
    OdDbObjectId getNamedObjectsDictionaryId() const;
    /// An entry of the named-object dictionary, such as "ACAD_LAYOUT"; null when there is none.
    OdDbObjectId namedObject(const QString& key) const;
    /// The same, adding an empty dictionary when there is none. Throws eNotThatKindOfClass if it is something else.
    OdDbObjectId findOrAddDictionary(const QString& key);
    OdDbObjectId getModelSpaceId() const;
    /// The block of the paper layout that is current, or was last.
    OdDbObjectId getPaperSpaceId() const;
    /// Model space or paper space, as TILEMODE says.
    OdDbObjectId getActiveLayoutBTRId() const;

    // Undo
    /// What changes from here on is one step. A mark after which nothing changes is no step, so marks may pile up.
    OdDbUndoMark startUndoRecord();
    /// A point to roll back to that does not begin a step. See also OdDbTransaction.
    OdDbUndoMark undoCheckpoint();
    /// Takes back all changes since the mark, and leaves nothing to redo of them.
    void rollback(OdDbUndoMark mark);
    /// Makes one step of all that changed since the mark, whatever marks came between.
    void mergeUndoSince(OdDbUndoMark mark);
    /// Whether a change made after the mark is still there: false once each was rolled back or undone.
    bool hasChangesSince(OdDbUndoMark mark);
    bool hasUndo();
    bool hasRedo();
    /// They do nothing when there is no step.
    void undo();
    void redo();
    void clearUndoHistory();
    /// Changes made meanwhile are shown, but cannot be undone and do not count as modifications. See OdDbWithoutUndo.
    void disableUndoRecording(bool disable);
    bool isUndoRecording() const;
    bool isUndoing() const;
    /// Whether the drawing differs from what was last loaded or saved. Undo and redo count.
    bool isModified();
    void markSaved();

    // Listeners
    void addReactor(OdDbDatabaseReactor* reactor) const;
    void removeReactor(OdDbDatabaseReactor* reactor) const;
    /// Lets dependent objects follow the changes so far, and tells the listeners. Marks, undo and saving do this
    /// themselves; whoever keeps a picture of the drawing calls it before relying on that picture.
    void flushChanges() const;
    /// Grows with every change.
    std::uint64_t revision() const;
    /// Grows whenever a symbol record may have been renamed, erased or brought back.
    std::uint64_t symbolRevision() const { return m_symbolRevision; }
    void noteSymbolChange() { ++m_symbolRevision; }

    // The file
    /// Of the last read or save; empty for a new drawing.
    const QString& filename() const { return m_filename; }
    void setFilename(const QString& path) { m_filename = path; }
    /// What it was read as, and what it was last saved as (or else read as).
    OdDbFileFormat originalFormat() const { return m_originalFormat; }
    OdDbFileFormat currentFormat() const { return m_currentFormat; }
    void setCurrentFormat(OdDbFileFormat format) { m_currentFormat = format; }
    const OdDbFileExtras& fileExtras() const { return m_fileExtras; }
    OdDbFileExtras& fileExtras() { return m_fileExtras; }

    // For readers. While a database is loading every object is writable, and nothing is recorded or told.
    bool isLoading() const { return m_isLoading; }
    /// The id of a handle whose object may come later. Null for the null handle.
    OdDbObjectId reserveId(OdDbHandle handle);
    /// Places an object under its handle. With a null or taken handle it gets a new one when the loading ends.
    OdDbObjectId addLoadedObject(const OdDbObjectPtr& object, OdDbHandle handle);
    /// Puts a proxy in the place of an object whose fields could not be read, with its owner and attachments.
    void replaceLoadedObject(OdDbObject& object, const OdDbObjectPtr& replacement);
    /// Calls `afterLoad` on the objects read so far.
    void resolveLoadedObjects();
    /// Gives out the missing handles, from the file's own seed on, and starts recording.
    void endLoading(OdDbFileFormat format = {}, OdDbHandle seed = {});

private:
    friend class OdDbObject;
    friend class OdDbIdMapping;
    friend class OdDbUndoHistory;

    OdDbObjectId addBlank(const OdDbObjectPtr& object, OdDbObjectId ownerId);
    void place(const OdDbObjectPtr& object, OdDbStub& stub);
    void noteWrite(OdDbObject& object);

    std::unique_ptr<OdDbHandleTable> m_handles;
    std::unique_ptr<OdDbHeaderVariables> m_header;
    std::unique_ptr<OdDbChangeJournal> m_journal;
    std::unique_ptr<OdDbUndoHistory> m_history;
    std::uint64_t m_symbolRevision = 0;
    bool m_isLoading = true;
    QString m_filename;
    OdDbFileFormat m_originalFormat;
    OdDbFileFormat m_currentFormat;
    OdDbFileExtras m_fileExtras;
};

using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;
