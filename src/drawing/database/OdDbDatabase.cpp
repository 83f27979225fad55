/*
 * Ties a drawing's parts together: the handle table finds objects, the header holds the ids of the
 * roots, the history records changes for undo and the journal tells listeners. While a file is
 * loading, objects are placed without being recorded, and `endLoading` switches to normal work.
 * After that, additions and header edits go to both history and journal. Most undo calls first
 * take a checkpoint, which lets dependent objects follow and then seals the changes so far, so
 * that the history is asked about a settled state.
 */
#include "drawing/database/OdDbDatabase.h"

#include "drawing/database/OdDbHandleTable.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/undo/OdDbChangeJournal.h"
#include "drawing/database/undo/OdDbUndoHistory.h"

namespace {

/// An entity must not keep the layer or linetype of another drawing, nor go without.
void adoptSymbols(OdDbEntity& entity, OdDbDatabase& database)
{
    // A symbol of another drawing is matched by name, not copied: layer "Walls" becomes this
    // drawing's "Walls", or a new layer of that name with default values.
    const auto adopt = [&](OdDbObjectId& id, OdDb::SymbolTable table, OdDbObjectId fallback) {
        if (!id.isValid())
            id = fallback;
        else if (id.database() != &database)
            id = database.findOrAddSymbol(table, symbolName(id));
    };
    OdDbEntity::Properties& properties = entity.editProperties();
    adopt(properties.layer, OdDb::kLayerTable, database.header().clayer);
    adopt(properties.linetype, OdDb::kLinetypeTable, database.header().linetypeByLayer);
}

} // namespace

std::shared_ptr<const OdDbForeignClass> OdDbFileExtras::foreignClass(const OdDbForeignClass& wanted)
{
    for (const auto& listed : foreignClasses) {
        // Both names must agree. The other fields are not compared, so the class listed first is
        // the one that is kept.
        if (listed->info.name == wanted.info.name && listed->info.dxfName == wanted.info.dxfName)
            return listed;
    }
    return foreignClasses.emplace_back(std::make_shared<OdDbForeignClass>(wanted));
}

OdDbDatabase::OdDbDatabase()
    : m_handles(std::make_unique<OdDbHandleTable>(*this)),
      m_header(std::make_unique<OdDbHeaderVariables>()),
      m_journal(std::make_unique<OdDbChangeJournal>()),
      m_history(std::make_unique<OdDbUndoHistory>(*this))
{}

OdDbDatabase::~OdDbDatabase()
{
    // Done in the body because the handles, header and history still exist here; they are
    // destroyed after it.
    m_journal->sayGoodbye(*this);
}

OdDbHeaderVariables& OdDbDatabase::editHeader()
{
    if (!m_isLoading) {
        // The old values must be recorded before the caller gets the reference and changes them.
        m_history->recordHeader();
        m_journal->noteHeader();
    }
    return *m_header;
}

void OdDbDatabase::noteWrite(OdDbObject& object)
{
    m_history->record(object);
    m_journal->note(object);
}

void OdDbDatabase::place(const OdDbObjectPtr& object, OdDbStub& stub)
{
    // The stub holds a plain pointer, so this count is what keeps the object alive for the
    // database. `replaceLoadedObject` gives it back with `release`.
    object->addRef();
    object->m_stub = &stub;
    object->m_isOpenForWrite = true;
    stub.object = object.get();
}

OdDbObjectId OdDbDatabase::addBlank(const OdDbObjectPtr& object, OdDbObjectId ownerId)
{
    object->m_ownerId = ownerId;
    // During loading a new object waits for its handle until `endLoading`, so that it cannot take
    // one that a later object of the file needs.
    place(object, m_isLoading ? m_handles->addUnnumbered() : m_handles->add());
    if (!m_isLoading) {
        m_history->recordNew(*object);
        m_journal->note(*object, true);
    }
    return object->objectId();
}

OdDbObjectId OdDbDatabase::addOdDbObject(const OdDbObjectPtr& object, OdDbObjectId ownerId)
{
    if (object->database())
        throw OdError(eAlreadyInDb);
    auto* entity = dynamic_cast<OdDbEntity*>(object.get());
    // Layer, linetype and application names are settled before the object is placed, so it enters
    // the drawing with references that are valid there.
    if (entity)
        adoptSymbols(*entity, *this);
    for (const OdXData& entry : object->attachments().xData)
        findOrAddSymbol(OdDb::kRegAppTable, entry.appName);

    const OdDbObjectId id = addBlank(object, ownerId);
    // The parts follow once their owner has its id, and `afterAppend` runs when both are in place.
    if (OdDbSubEntities* parts = object->subEntities())
        parts->enterDatabase(*entity);
    object->afterAppend();
    return id;
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(OdDbHandle handle) const
{
    OdDbStub* stub = m_handles->find(handle);
    // A handle may be reserved for an object that has not come; its stub has no object yet and
    // counts as not found.
    return OdDbObjectId(stub && stub->object ? stub : nullptr);
}

OdDbObjectIdArray OdDbDatabase::liveObjects() const
{
    return liveIds(m_handles->ids());
}

OdDbHandle OdDbDatabase::handseed() const
{
    // Objects whose making was undone don't count, so that undoing gives back the very same file.
    const OdDbObjectIdArray ids = m_handles->ids();
    // Searches from the highest handle down. If that is 80, the result is 81 with a loaded seed of
    // 60, but 100 with a loaded seed of 100, so the seed does not fall below the file's own.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (!id->stub()->object->m_isUnappended)
            return std::max(m_handles->loadedSeed(), OdDbHandle{id->handle().value + 1});
    }
    return m_handles->loadedSeed();
}

OdDbObjectId OdDbDatabase::tableId(OdDb::SymbolTable table) const
{
    return m_header->tables[table];
}

OdDbObjectId OdDbDatabase::findSymbol(OdDb::SymbolTable table, const QString& name) const
{
    const auto records = tableId(table).open<OdDbSymbolTable>();
    return records ? records->getAt(name) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::findOrAddSymbol(OdDb::SymbolTable table, const QString& name)
{
    if (const OdDbObjectId id = findSymbol(table, name))
        return id;
    const auto records = openTableForWrite(*this, table);
    const auto record = records->createRecord();
    record->setName(name);
    return records->add(record);
}

OdDbObjectId OdDbDatabase::getNamedObjectsDictionaryId() const
{
    return m_header->namedObjects;
}

OdDbObjectId OdDbDatabase::namedObject(const QString& key) const
{
    const auto root = getNamedObjectsDictionaryId().open<OdDbDictionary>();
    return root ? root->getAt(key) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::findOrAddDictionary(const QString& key)
{
    return getNamedObjectsDictionaryId().safeOpen<OdDbDictionary>()->findOrAddDictionary(key);
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const
{
    return m_header->modelSpace;
}

OdDbObjectId OdDbDatabase::getPaperSpaceId() const
{
    return m_header->paperSpace;
}

OdDbObjectId OdDbDatabase::getActiveLayoutBTRId() const
{
    return m_header->tilemode ? getModelSpaceId() : getPaperSpaceId();
}

OdDbUndoMark OdDbDatabase::startUndoRecord()
{
    // The mark is taken before the step begins, so rolling back to it takes back the whole step.
    const OdDbUndoMark mark = undoCheckpoint();
    m_history->beginStep();
    return mark;
}

OdDbUndoMark OdDbDatabase::undoCheckpoint()
{
    // Changes that dependent objects make in response must be in before sealing, or they would
    // fall into the next step.
    flushChanges();
    return m_history->seal();
}

void OdDbDatabase::rollback(OdDbUndoMark mark)
{
    m_history->rollback(mark);
    m_journal->tellListeners();
}

void OdDbDatabase::mergeUndoSince(OdDbUndoMark mark)
{
    // Seals pending changes first, so that they become part of the merged step.
    undoCheckpoint();
    m_history->mergeSince(mark);
}

bool OdDbDatabase::hasChangesSince(OdDbUndoMark mark)
{
    undoCheckpoint();
    // The serial falls back when changes are undone: with a mark at 7, a change that leads to 8
    // gives true, and undoing it gives false again.
    return m_history->stateSerial() > mark.serial;
}

bool OdDbDatabase::hasUndo()
{
    undoCheckpoint();
    return m_history->hasUndo();
}

bool OdDbDatabase::hasRedo()
{
    undoCheckpoint();
    return m_history->hasRedo();
}

void OdDbDatabase::undo()
{
    undoCheckpoint();
    m_history->undo();
    m_journal->tellListeners();
}

void OdDbDatabase::redo()
{
    undoCheckpoint();
    m_history->redo();
    m_journal->tellListeners();
}

void OdDbDatabase::clearUndoHistory()
{
    undoCheckpoint();
    m_history->clear();
}

void OdDbDatabase::disableUndoRecording(bool disable)
{
    // True just when the setting would really change, so a repeated call does nothing. The
    // checkpoint seals earlier changes under the old setting.
    if (disable == m_history->isRecording) {
        undoCheckpoint();
        m_history->isRecording = !disable;
    }
}

bool OdDbDatabase::isUndoRecording() const
{
    return m_history->isRecording;
}

bool OdDbDatabase::isUndoing() const
{
    return m_history->isUndoing;
}

bool OdDbDatabase::isModified()
{
    undoCheckpoint();
    // Tests for a difference, not for a higher serial, because undoing past the last save is a
    // modification too. Redoing up to the saved state makes the drawing unmodified again.
    return m_history->stateSerial() != m_history->savedSerial;
}

void OdDbDatabase::markSaved()
{
    undoCheckpoint();
    m_history->savedSerial = m_history->stateSerial();
}

void OdDbDatabase::addReactor(OdDbDatabaseReactor* reactor) const
{
    m_journal->addReactor(reactor);
}

void OdDbDatabase::removeReactor(OdDbDatabaseReactor* reactor) const
{
    m_journal->removeReactor(reactor);
}

void OdDbDatabase::flushChanges() const
{
    // Dependent objects go first, so that listeners hear of their changes in the same round.
    m_journal->settle();
    m_journal->tellListeners();
}

std::uint64_t OdDbDatabase::revision() const
{
    return m_journal->revision();
}

OdDbObjectId OdDbDatabase::reserveId(OdDbHandle handle)
{
    // Makes an empty stub if there is none, so that references read before their object lead to it
    // once it arrives.
    return OdDbObjectId(handle.isNull() ? nullptr : &m_handles->findOrAdd(handle));
}

OdDbObjectId OdDbDatabase::addLoadedObject(const OdDbObjectPtr& object, OdDbHandle handle)
{
    OdDbStub* stub = reserveId(handle).stub();
    // The first object to come with a handle keeps it; a second one with the same handle is
    // treated as if it had none.
    place(object, stub && !stub->object ? *stub : m_handles->addUnnumbered());
    return object->objectId();
}

void OdDbDatabase::replaceLoadedObject(OdDbObject& object, const OdDbObjectPtr& replacement)
{
    // The qualified call copies just the base class's part, such as owner and attachments, and
    // leaves the replacement's own fields alone.
    replacement->OdDbObject::operator=(object);
    // The stub itself is handed over, so ids that led to the old object now lead to the
    // replacement. The old object must have a stub, and may be destroyed by the `release` below.
    place(replacement, *std::exchange(object.m_stub, nullptr));
    object.release();
}

void OdDbDatabase::resolveLoadedObjects()
{
    noteSymbolChange();
    for (OdDbObjectId id : m_handles->ids()) {
        // Ids whose object cannot be opened are passed over.
        if (const OdDbObjectPtr object = id.openForWrite())
            object->afterLoad();
    }
}

void OdDbDatabase::endLoading(OdDbFileFormat format, OdDbHandle seed)
{
    // Handles are given out while the drawing still counts as loading, before recording starts.
    m_handles->endLoading(seed);
    m_originalFormat = m_currentFormat = format;
    m_isLoading = false;
}
