/*
 * Tells whether the object behind an id is there, erased or owned by something erased, and does
 * the untyped part of opening. The open templates reach the object through liveObject, add
 * beginWrite when it is to be changed, and leave it to throwOpenError to say why nothing came
 * back. State lives in the stub and its object, so equal ids agree.
 */
#include "drawing/database/OdDbObjectId.h"

#include "drawing/database/OdDbObject.h"

#include <algorithm>

QString OdDbHandle::toString() const
{
    return QString::number(value, 16).toUpper();
}

bool OdDbObjectId::isValid() const
{
    return anyObject() && !anyObject()->isErased();
}

bool OdDbObjectId::isErased() const
{
    return anyObject() && anyObject()->isErased();
}

bool OdDbObjectId::isLive() const
{
    // A damaged file can make objects own each other.
    constexpr int kDeepestOwnership = 64;
    const OdDbObject* object = anyObject();
    // An owner chain that loops ends at the limit and counts as live if nothing erased was met.
    for (int depth = 0; object && depth < kDeepestOwnership; ++depth, object = object->ownerId().anyObject()) {
        if (object->isErased())
            return false;
    }
    return anyObject();
}

void OdDbObjectId::erase(bool erasing) const
{
    if (!anyObject())
        throwOpenError();
    // The counted pointer holds the object throughout. The id may name an erased object, since
    // bringing back goes this way too; beginWrite comes first so that undo keeps the state before
    // the change.
    const OdDbObjectPtr object = m_stub->object;
    beginWrite();
    object->erase(erasing);
}

const OdDbObject* OdDbObjectId::liveObject() const
{
    if (!isValid())
        return nullptr;
    // When only the database holds it, whoever opened it for write has let go.
    if (m_stub->object->numRefs() == 1)
        m_stub->object->m_isOpenForWrite = false;
    return m_stub->object;
}

void OdDbObjectId::beginWrite() const
{
    m_stub->object->m_isOpenForWrite = true;
    m_stub->object->noteWrite();
}

void OdDbObjectId::throwOpenError() const
{
    // Asked only after an open has failed, so an object that is present and not erased can only be
    // of the wrong class.
    throw OdError(!anyObject() ? eNullObjectId : isErased() ? eWasErased : eNotThatKindOfClass);
}

OdDbObjectIdArray validIds(const OdDbObjectIdArray& ids)
{
    OdDbObjectIdArray valid;
    valid.reserve(ids.size());
    std::ranges::copy_if(ids, std::back_inserter(valid), &OdDbObjectId::isValid);
    return valid;
}

OdDbObjectIdArray liveIds(const OdDbObjectIdArray& ids)
{
    OdDbObjectIdArray live;
    std::ranges::copy_if(ids, std::back_inserter(live), &OdDbObjectId::isLive);
    return live;
}
