/*
 * Keeps the state that database objects share: owner, erasure and attachments. The setters go
 * through assertWriteEnabled before they alter a field, which for an object in a database leads to
 * noteWrite and so to the database. Attachments sit behind a shared pointer that copies hold in
 * common until editAttachments parts them. Cloning and copyFrom move whole objects through the
 * class's factory and treat sub-entities separately.
 */
#include "drawing/database/OdDbObject.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/undo/OdDbChangeJournal.h"

#include <algorithm>

ODRX_DEFINE(OdDbObject, OdRxObject, {.name = "AcDbObject"})

namespace {

// Takes the list as `auto&` so that one search gives a const iterator to xData and an editable one
// to setXData.
auto findXData(auto& xData, const QString& appName)
{
    return std::ranges::find_if(
        xData, [&](const OdXData& entry) { return entry.appName.compare(appName, Qt::CaseInsensitive) == 0; });
}

bool isEmpty(const OdDbObject::Attachments& attached)
{
    return !attached.extensionDictionary && attached.reactors.empty() && attached.xData.empty() &&
           attached.keptTags.tags.empty();
}

void fileAttachments(OdDbDwgFiler& file, OdDbObject::Attachments& attached)
{
    file.hardOwner(attached.extensionDictionary);
    file.references(attached.reactors, OdDb::kSoftPointer);
    file.list(attached.xData, [&](OdXData& entry) {
        file(entry.appName);
        fileItemsInMemory(file, entry.items);
    });
    file(attached.keptTags.version);
    fileItemsInMemory(file, attached.keptTags.tags);
}

} // namespace

// The extension dictionary and reactors belong to the original. Clearing them goes through
// editAttachments, which first parts the shared block, so the source keeps its own; a copy with
// extended data alone goes on sharing.
OdDbObject::OdDbObject(const OdDbObject& other) : OdRxObject(other), m_attachments(other.m_attachments)
{
    if (extensionDictionary() || !persistentReactors().empty()) {
        editAttachments().extensionDictionary = {};
        editAttachments().reactors.clear();
    }
}

// The stub and the state flags stay as they are, so assignment never changes which database object
// this is.
OdDbObject& OdDbObject::operator=(const OdDbObject& other)
{
    m_ownerId = other.m_ownerId;
    m_attachments = other.m_attachments;
    return *this;
}

void OdDbObject::noteWrite()
{
    // While a file loads, objects may be changed without being open for write, and the database is
    // not told.
    if (database()->isLoading())
        return;
    if (!m_isOpenForWrite)
        throw OdError(eNotOpenForWrite);
    database()->noteWrite(*this);
}

void OdDbObject::setOwnerId(OdDbObjectId ownerId)
{
    assertWriteEnabled();
    m_ownerId = ownerId;
}

void OdDbObject::erase(bool erasing)
{
    if (!m_stub)
        throw OdError(eNoDatabase);
    if (erasing == m_isErased)
        return;
    assertWriteEnabled();
    // This runs before the flag changes, so a class that refuses by throwing leaves the object as
    // it was.
    subErase(erasing);
    m_isErased = erasing;
    m_isUnappended = false;
}

void OdDbObject::subErase(bool) {}

void OdDbObject::dependencyChanged(const OdDbObject&) {}

OdDbObjectPtr OdDbObject::clone() const
{
    const OdDbObjectPtr copy = static_cast<OdDbObject*>(isA()->factory().copy(*this));
    if (OdDbSubEntities* parts = copy->subEntities())
        parts->detach();
    return copy;
}

void OdDbObject::copyFrom(const OdDbObject& source)
{
    if (source.isA() != isA())
        throw OdError(eNotThatKindOfClass);
    assertWriteEnabled();
    const OdDbObjectPtr copy = source.clone();
    // Gives the copy this object's owner and attachments, so that the assignment of the whole
    // object below puts back the same values instead of the source's.
    copy->OdDbObject::operator=(*this);

    OdDbSubEntities* parts = subEntities();
    // The old parts must go before the assignment replaces them; the new ones enter the database
    // only if this object is in one.
    if (parts)
        parts->clear(static_cast<OdDbEntity&>(*this));
    isA()->factory().assign(*this, std::move(*copy));
    if (parts && m_stub)
        parts->enterDatabase(static_cast<OdDbEntity&>(*this));
}

const OdDbObject::Attachments& OdDbObject::attachments() const
{
    static const Attachments kNone;
    return m_attachments ? *m_attachments : kNone;
}

OdDbObject::Attachments& OdDbObject::editAttachments()
{
    assertWriteEnabled();
    // The count is 0 without attachments, 1 when they are this object's alone and 2 or more when
    // shared. So 0 makes an empty block, 1 edits in place and 2 copies first.
    if (m_attachments.use_count() != 1)
        m_attachments = std::make_shared<Attachments>(attachments());
    return *m_attachments;
}

const OdResBufList* OdDbObject::xData(const QString& appName) const
{
    const auto entry = findXData(attachments().xData, appName);
    return entry == attachments().xData.end() ? nullptr : &entry->items;
}

void OdDbObject::setXData(const QString& appName, OdResBufList items)
{
    std::vector<OdXData>& all = editAttachments().xData;
    const auto entry = findXData(all, appName);
    if (items.empty()) {
        if (entry != all.end())
            all.erase(entry);
        return;
    }
    // An object outside a database has no table in which to register the name.
    if (m_stub)
        database()->findOrAddSymbol(OdDb::kRegAppTable, appName);
    (entry == all.end() ? all.emplace_back(appName) : *entry).items = std::move(items);
}

OdSmartPtr<OdDbDictionary> OdDbObject::createExtensionDictionary()
{
    if (!m_stub)
        throw OdError(eNoDatabase);
    if (auto existing = extensionDictionary().openForWrite<OdDbDictionary>())
        return existing;
    const auto dictionary = OdDbDictionary::createObject();
    dictionary->setTreatElementsAsHard(true);
    // Checked before the dictionary is added, so that a refusal leaves no ownerless dictionary in
    // the database.
    assertWriteEnabled();
    const OdDbObjectId id = database()->addOdDbObject(dictionary, objectId());
    editAttachments().extensionDictionary = id;
    return dictionary;
}

OdDbObjectId OdDbObject::extensionEntry(const QString& key) const
{
    const auto dictionary = extensionDictionary().open<OdDbDictionary>();
    return dictionary ? dictionary->getAt(key) : OdDbObjectId();
}

void OdDbObject::addPersistentReactor(OdDbObjectId reactor)
{
    // A reactor already listed needs no write access and causes no change.
    if (std::ranges::count(persistentReactors(), reactor) == 0)
        editAttachments().reactors.push_back(reactor);
}

void OdDbObject::removePersistentReactor(OdDbObjectId reactor)
{
    std::erase(editAttachments().reactors, reactor);
}

void OdDbObject::addReactor(OdDbObjectReactor* reactor) const
{
    // Listeners are kept in the database's journal under the object's id, so without a database
    // the call does nothing.
    if (m_stub)
        database()->m_journal->addReactor(objectId(), reactor);
}

void OdDbObject::removeReactor(OdDbObjectReactor* reactor) const
{
    if (m_stub)
        database()->m_journal->removeReactor(objectId(), reactor);
}

void OdDbObject::fileDwg(OdDbDwgFiler& file)
{
    // For files the codecs handle the attachments; the rest serves in-memory images, of which only
    // those for undo carry the owner.
    if (file.isFile())
        return;
    if (file.purpose() == OdDbDwgFiler::kUndo)
        file.softPointer(m_ownerId);
    bool hasAttachments = m_attachments && !isEmpty(*m_attachments);
    file(hasAttachments);
    if (!hasAttachments)
        return;
    // Reading fills a new block, since the old one may be shared with copies.
    if (file.isReading())
        m_attachments = std::make_shared<Attachments>();
    fileAttachments(file, *m_attachments);
    if (file.isReading())
        std::erase(m_attachments->reactors, OdDbObjectId());
}

void OdDbObject::fileDxf(OdDbDxfFiler&) {}

void OdDbObject::dxfInFields(OdDbDxfFiler& file)
{
    fileDxf(file);
    file.readDeferred();
}

OdDbObjectPtr createDbObject(const OdRxClass& rxClass)
{
    // The test of descent is what makes the static_cast below valid.
    if (!rxClass.factory().create || !rxClass.isDerivedFrom(OdDbObject::desc()))
        return nullptr;
    return static_cast<OdDbObject*>(rxClass.factory().create());
}
