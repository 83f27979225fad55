/*
 * Keeps and files the record of objects that stand in for a class that cannot be used, along with
 * a description of that class. Both proxy kinds file their base class first and then hand over to
 * the shared OdDbProxyData, which takes whatever is left. The class description decides the DXF
 * name and which operations are permitted.
 */
#include "drawing/database/OdDbProxy.h"

ODRX_DEFINE(OdDbProxyObject, OdDbObject,
            {.name = "AcDbZombieObject", .dxfName = "ACAD_PROXY_OBJECT", .dwgType = 499, .since = OdDb::kR13})
ODRX_DEFINE(OdDbProxyEntity, OdDbEntity,
            {.name = "AcDbZombieEntity", .dxfName = "ACAD_PROXY_ENTITY", .dwgType = 498, .since = OdDb::kR13})

bool OdDbProxyData::allows(OdDb::ProxyFlags operation) const
{
    // The flags are bits: 129 is 1 + 128, so erasing and cloning are allowed, while transforming
    // gives 129 & 2 = 0. Without a class everything is allowed.
    return !originalClass || (originalClass->info.proxyFlags & operation);
}

void OdDbProxyData::fileDwg(OdDbDwgFiler& file)
{
    if (!file.isFile()) {
        // A copy, because the shared class is const and the same call both writes these fields and
        // reads into them. Their order is therefore the format.
        OdDbForeignClass filed = originalClass ? *originalClass : OdDbForeignClass();
        OdRxClassInfo& info = filed.info;
        file(info.name, info.dxfName, info.dwgType, info.appName, info.proxyFlags, info.since, info.maintenanceRelease,
             filed.isEntity, filed.wasProxy, hasDwgRecord, isWrapped);
        if (file.isReading())
            originalClass = file.database()->fileExtras().foreignClass(filed);
    } else if (file.isReading()) {
        hasDwgRecord = true;
    }
    // Takes all that remains, so nothing can be filed after it.
    file.remainder(record);
}

OdDbProxyData& OdDbProxyObject::editProxy()
{
    assertWriteEnabled();
    return m_proxy;
}

QString OdDbProxyObject::dxfName() const
{
    return m_proxy.originalClass && !m_proxy.isWrapped ? m_proxy.originalClass->info.dxfName : OdDbObject::dxfName();
}

void OdDbProxyObject::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    m_proxy.fileDwg(file);
}

OdDbProxyData& OdDbProxyEntity::editProxy()
{
    assertWriteEnabled();
    return m_proxy;
}

QString OdDbProxyEntity::dxfName() const
{
    return m_proxy.originalClass && !m_proxy.isWrapped ? m_proxy.originalClass->info.dxfName : OdDbEntity::dxfName();
}

void OdDbProxyEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    m_proxy.fileDwg(file);
}

void OdDbProxyEntity::subErase(bool erasing)
{
    // Only erasing asks for permission; bringing an entity back is never refused here.
    if (erasing && !m_proxy.allows(OdDb::kEraseAllowed))
        throw OdError(eNotAllowedForThisProxy);
}

const OdDbProxyData* proxyDataOf(const OdDbObject& object)
{
    // Compares the exact class, which is what makes the static_cast right; an object of a derived
    // class would give null.
    if (object.isA() == OdDbProxyEntity::desc())
        return &static_cast<const OdDbProxyEntity&>(object).proxy();
    if (object.isA() == OdDbProxyObject::desc())
        return &static_cast<const OdDbProxyObject&>(object).proxy();
    return nullptr;
}
