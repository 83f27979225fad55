/*
 * Builds composite values from the filer's basic operations, using one body for reading and
 * writing: arguments go by reference and are either filed or filled in. The order of the calls is
 * therefore the file layout, and changing it breaks both directions alike.
 */
#include "drawing/database/filing/OdDbDwgFiler.h"

void OdDbDwgFiler::rawPoint(OdGePoint2d& point)
{
    rawDouble(point.x);
    rawDouble(point.y);
}

void OdDbDwgFiler::rawPoint(OdGeVector2d& vector)
{
    rawDouble(vector.x);
    rawDouble(vector.y);
}

void OdDbDwgFiler::rawPoint(OdGePoint3d& point)
{
    rawDouble(point.x);
    rawDouble(point.y);
    rawDouble(point.z);
}

void OdDbDwgFiler::sizedBytes(QByteArray& value)
{
    // When reading, this first size is replaced by the filed one before `bytes` uses it.
    auto size = std::uint32_t(value.size());
    bitLong(size);
    bytes(value, size);
}

void OdDbDwgFiler::operator()(OdGePoint2d& point)
{
    (*this)(point.x, point.y);
}

void OdDbDwgFiler::operator()(OdGeVector2d& vector)
{
    (*this)(vector.x, vector.y);
}

void OdDbDwgFiler::operator()(OdGePoint3d& point)
{
    (*this)(point.x, point.y, point.z);
}

void OdDbDwgFiler::operator()(OdGeVector3d& vector)
{
    (*this)(vector.x, vector.y, vector.z);
}

void OdDbDwgFiler::references(OdDbObjectIdArray& ids, OdDb::ReferenceType type)
{
    const auto fileReference = [&](OdDbObjectId& id) { reference(id, type); };
    if (isWriting() && m_purpose != kUndo) {
        // Filtering works on a copy, so writing leaves the caller's array as it was. Undo takes
        // the other branch and keeps the list complete.
        OdDbObjectIdArray live = liveIds(ids);
        std::erase_if(live, [this](OdDbObjectId id) { return isFile() && !reachesFile(id); });
        list(live, fileReference);
    } else {
        list(ids, fileReference);
    }
}

std::int32_t OdDbDwgFiler::dataVersion(std::int32_t current, std::int32_t lowest)
{
    m_dataVersion = current;
    bitLong(m_dataVersion);
    // When writing, the version is still `current`, so this rejects only versions that were read.
    if (m_dataVersion > current || m_dataVersion < lowest)
        throw OdError(eMakeMeProxy);
    return m_dataVersion;
}

std::size_t OdDbDwgFiler::checkedCount(std::int64_t count, int leastBitsEach) const
{
    // Division avoids overflow: with 800 bits left and at least 8 each, 100 passes and 101 throws.
    // `leastBitsEach` must not be zero.
    if (count < 0 || std::uint64_t(count) > remainingBits() / leastBitsEach)
        throw OdError(eDamagedFile, QString("Nombre d'éléments impossible : %1").arg(count));
    return count;
}
