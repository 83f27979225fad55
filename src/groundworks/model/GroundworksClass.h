// What every class of the ground-works edition shares: how it is described to readers, how it holds references to
// other objects, and how it files itself.
//
// A class files its parent's record, then its data version as a 32-bit integer, then its own fields; a record newer
// than the class knows is kept as a proxy and written back unchanged (`OdDbDwgFiler::dataVersion`). DXF carries the
// parent's part only, so an object read from DXF has its defaults.
//
// References are stored as handles, not ids: nothing keeps the target alive or translates them on copy, and a handle
// that no longer leads anywhere counts as no reference.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbObject.h"

/// What readers know of a ground-works class. Its proxies may be erased, moved, recoloured, moved to another layer or
/// linetype, hidden, copied and given another lineweight, plot style or material, with the proxy warning shown.
inline OdRxClassInfo groundworksClass(const char* name, const char* dxfName, const char* appName)
{
    constexpr int kProxyFlags = 3071;
    constexpr int kMaintenanceRelease = 55;
    return {.name = name,
            .dxfName = dxfName,
            .appName = appName,
            .proxyFlags = kProxyFlags,
            .since = OdDb::kR2018,
            .maintenanceRelease = kMaintenanceRelease,
            .isCustom = true};
}

/// Null when the handle is null or leads to no object of the drawing.
inline OdDbObjectId idOfHandle(const OdDbDatabase* database, OdDbHandle handle)
{
    return database && !handle.isNull() ? database->getOdDbObjectId(handle) : OdDbObjectId();
}

/// The object that the handle names; null when there is none, it is erased, or it is of another class.
template <class T = OdDbObject>
OdSmartPtr<const T> openHandle(const OdDbDatabase* database, OdDbHandle handle)
{
    return idOfHandle(database, handle).template open<T>();
}

/// For classes whose DXF record must hold their own subclass marker: written, and required on reading.
/// Throws eBadDxfSequence when a record lacks it.
inline void fileDxfMarker(OdDbDxfFiler& file, const char* className)
{
    if (!file.subclass(className) && file.isReading())
        throw OdError(eBadDxfSequence, QStringLiteral("Marqueur %1 absent").arg(className));
}
