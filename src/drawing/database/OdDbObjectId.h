// How objects are named and reached. A handle is an object's number in its file; an id is its place in an open
// database, and is good for as long as that database lives, whether the object is erased or not.
//
// Opening for read gives a const object. Opening for write records the object's image for undo and notes the change;
// there is nothing to close.
#pragma once

#include "drawing/database/runtime/OdError.h"
#include "drawing/database/runtime/OdRxObject.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

class OdDbDatabase;
class OdDbObject;

struct OdDbHandle {
    std::uint64_t value = 0;

    auto operator<=>(const OdDbHandle&) const = default;
    bool isNull() const { return value == 0; }
    /// Upper-case hexadecimal.
    QString toString() const;
};

/// What an id points to. The object is null while a file is being read, and for a reference to a missing object.
struct OdDbStub {
    OdDbDatabase* database = nullptr;
    OdDbHandle handle;
    OdDbObject* object = nullptr;
};

class OdDbObjectId {
public:
    OdDbObjectId() = default;
    explicit OdDbObjectId(OdDbStub* stub) : m_stub(stub) {}

    bool operator==(const OdDbObjectId&) const = default;
    /// By handle, so that sorted ids are in the order of their making.
    bool operator<(const OdDbObjectId& other) const
    {
        return std::pair(handle(), m_stub) < std::pair(other.handle(), other.m_stub);
    }

    bool isNull() const { return !m_stub; }
    explicit operator bool() const { return m_stub; }
    /// Whether there is an object, and it is not erased.
    bool isValid() const;
    bool isErased() const;
    /// Valid, and so are its owners: whether it would be saved.
    bool isLive() const;
    OdDbHandle handle() const { return m_stub ? m_stub->handle : OdDbHandle(); }
    OdDbDatabase* database() const { return m_stub ? m_stub->database : nullptr; }
    OdDbStub* stub() const { return m_stub; }

    /// Null when the id is null, or the object missing, erased or of another class.
    template <class T = OdDbObject>
    OdSmartPtr<const T> open() const
    {
        return dynamic_cast<const T*>(liveObject());
    }
    template <class T = OdDbObject>
    OdSmartPtr<T> openForWrite() const
    {
        return open<T>() ? safeOpenForWrite<T>() : nullptr;
    }

    /// The same, but they throw eNullObjectId, eWasErased or eNotThatKindOfClass.
    template <class T = OdDbObject>
    OdSmartPtr<const T> safeOpen() const
    {
        const OdSmartPtr<const T> object = open<T>();
        if (!object)
            throwOpenError();
        return object;
    }
    template <class T = OdDbObject>
    OdSmartPtr<T> safeOpenForWrite() const
    {
        const OdSmartPtr<const T> object = safeOpen<T>();
        beginWrite();
        return const_cast<T*>(object.get());
    }

    /// An erased object too.
    template <class T = OdDbObject>
    OdSmartPtr<const T> openEvenErased() const
    {
        return dynamic_cast<const T*>(anyObject());
    }

    /// Opens the object for write and erases it, or brings it back.
    void erase(bool erasing = true) const;

private:
    const OdDbObject* anyObject() const { return m_stub ? m_stub->object : nullptr; }
    const OdDbObject* liveObject() const;
    void beginWrite() const;
    [[noreturn]] void throwOpenError() const;

    OdDbStub* m_stub = nullptr;
};

using OdDbObjectIdArray = std::vector<OdDbObjectId>;

/// Those that are valid, in the same order.
OdDbObjectIdArray validIds(const OdDbObjectIdArray& ids);
OdDbObjectIdArray liveIds(const OdDbObjectIdArray& ids);

template <>
struct std::hash<OdDbObjectId> {
    std::size_t operator()(const OdDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};

namespace OdDb {

/// Cloning follows owners, purging respects hard pointers. The numbers are those of DWG.
enum ReferenceType { kSoftOwner = 2, kHardOwner = 3, kSoftPointer = 4, kHardPointer = 5 };

enum SymbolTable {
    kBlockTable,
    kLayerTable,
    kTextStyleTable,
    kLinetypeTable,
    kViewTable,
    kUcsTable,
    kViewportTable,
    kRegAppTable,
    kDimStyleTable,
    kViewportEntityTable, ///< only in files up to the 2000 format
    kSymbolTableCount,
};

} // namespace OdDb
