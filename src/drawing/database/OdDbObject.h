// Anything that a drawing stores under a handle.
//
// A class files its own fields in `fileDwg` and `fileDxf`, after calling its parent's. Every operation that changes an
// object first calls `assertWriteEnabled`; undo, the modified flag and the display follow from that alone. An object
// outside any database is always writable.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"

#include <memory>

class OdDbDictionary;
class OdDbIdMapping;
class OdDbObjectReactor;
class OdDbSubEntities;

class OdDbObject : public OdRxObject {
    ODRX_DECLARE(OdDbObject)

    /// What few objects have. The codecs file it, apart from the class's own fields.
    struct Attachments {
        OdDbObjectId extensionDictionary;
        OdDbObjectIdArray reactors;
        std::vector<OdXData> xData;
        OdDbKeptTags keptTags;
    };

    OdDbObject() = default;
    /// A copy has the fields and the extended data, but no place in a database.
    OdDbObject(const OdDbObject& other);
    OdDbObject& operator=(const OdDbObject& other);

    OdDbObjectId objectId() const { return OdDbObjectId(m_stub); }
    OdDbHandle handle() const { return objectId().handle(); }
    /// Null until the object is added to one. See also OdDbEntity::contextDatabase.
    OdDbDatabase* database() const { return objectId().database(); }
    OdDbObjectId ownerId() const { return m_ownerId; }
    void setOwnerId(OdDbObjectId ownerId);
    /// The name under which DXF lists this object; a proxy answers with that of its real class.
    virtual QString dxfName() const { return isA()->dxfName(); }

    bool isErased() const { return m_isErased; }
    /// An erased object stays in memory, for undo, and reaches no file; nor does what it owns.
    void erase(bool erasing = true);

    bool isWriteEnabled() const { return !m_stub || m_isOpenForWrite; }
    /// Throws eNotOpenForWrite.
    void assertWriteEnabled()
    {
        if (m_stub)
            noteWrite();
    }

    /// A copy outside any database, sub-entities included. To copy within or between drawings, see DeepClone.h.
    OdSmartPtr<OdDbObject> clone() const;
    /// Takes the class's own fields from an object of the same class, and keeps its place in the database.
    void copyFrom(const OdDbObject& source);

    /// Null when the application has none here. Names ignore case.
    const OdResBufList* xData(const QString& appName) const;
    /// Replaces that application's items, registering its name if need be. No items remove the entry.
    void setXData(const QString& appName, OdResBufList items);

    OdDbObjectId extensionDictionary() const { return attachments().extensionDictionary; }
    /// The extension dictionary, made if there is none, open for write.
    OdSmartPtr<OdDbDictionary> createExtensionDictionary();
    /// An entry of the extension dictionary; null when there is none.
    OdDbObjectId extensionEntry(const QString& key) const;

    /// Objects of the drawing whose `dependencyChanged` hears of this one's changes. They are saved.
    const OdDbObjectIdArray& persistentReactors() const { return attachments().reactors; }
    void addPersistentReactor(OdDbObjectId reactor);
    void removePersistentReactor(OdDbObjectId reactor);
    /// Listeners outside the drawing. They are not saved, and must be removed before they are destroyed.
    void addReactor(OdDbObjectReactor* reactor) const;
    void removeReactor(OdDbObjectReactor* reactor) const;

    const Attachments& attachments() const;
    Attachments& editAttachments();

    /// The class's fields, for reading and for writing. The codecs file the handle, the owner and the attachments.
    virtual void fileDwg(OdDbDwgFiler& file);
    virtual void fileDxf(OdDbDxfFiler& file);
    void dwgInFields(OdDbDwgFiler& file) { fileDwg(file); }
    void dwgOutFields(OdDbDwgFiler& file) const { const_cast<OdDbObject*>(this)->fileDwg(file); }
    /// Then the fields that a base class left for the end of the record.
    void dxfInFields(OdDbDxfFiler& file);
    void dxfOutFields(OdDbDxfFiler& file) const { const_cast<OdDbObject*>(this)->fileDxf(file); }

    /// Called once a whole file has been read, when other objects can be opened. The object is writable, without undo.
    virtual void afterLoad() {}
    /// Called when the object has been added to a database by the program (not by a reader), and is open for write.
    virtual void afterAppend() {}
    /// Called instead on a deep copy, once all copies are filled: the place to stop sharing what must not be shared.
    virtual void afterClone(OdDbObjectId /*original*/, const OdDbIdMapping&) {}
    /// Called, in the same undo step, when an object that has this one as a persistent reactor changed or was erased.
    /// This object is open for write.
    virtual void dependencyChanged(const OdDbObject& dependency);
    /// Called once before anyone is told that the program changed this object, and in the same undo step: the place
    /// to rebuild what derives from several fields, such as a dimension's block. The object is open for write.
    virtual void afterModify() {}

    /// The vertices or attributes that go wherever this object goes; null for most classes.
    virtual OdDbSubEntities* subEntities() { return nullptr; }
    const OdDbSubEntities* subEntities() const { return const_cast<OdDbObject*>(this)->subEntities(); }

protected:
    /// The whole of a plain setter.
    template <class T>
    void change(T& field, std::type_identity_t<T> value)
    {
        assertWriteEnabled();
        field = std::move(value);
    }

    /// May refuse by throwing.
    virtual void subErase(bool erasing);

private:
    friend class OdDbDatabase;
    friend class OdDbObjectId;
    friend class OdDbUndoHistory;
    friend class OdDbChangeJournal;
    friend class OdDbHandleTable;

    void noteWrite();

    bool m_isErased = false;
    /// Erased because its making was undone.
    bool m_isUnappended = false;
    bool m_isOpenForWrite = false;
    bool m_isInJournal = false;
    /// The undo segment that already holds this object's image.
    std::uint64_t m_recordedIn = 0;
    OdDbStub* m_stub = nullptr;
    OdDbObjectId m_ownerId;
    /// Shared between copies until one of them changes it.
    std::shared_ptr<Attachments> m_attachments;
};

using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

/// A new object of that class; null when the class is abstract or no database object.
OdDbObjectPtr createDbObject(const OdRxClass& rxClass);

/// The object, opened for write.
template <class T>
OdSmartPtr<T> upgradeOpen(const T& object)
{
    return object.database() ? object.objectId().template safeOpenForWrite<T>() : const_cast<T*>(&object);
}

/// `clone` that keeps the static type.
template <class T>
OdSmartPtr<T> cloneOf(const T& object)
{
    return static_cast<T*>(object.clone().get());
}
