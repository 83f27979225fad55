// Objects whose class we lack, whose version is newer than ours, or that could not be read. They keep their record as
// it came and write it back.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"

namespace OdDb {

/// What the real class allows to be done to its proxies.
enum ProxyFlags {
    kEraseAllowed = 1,
    kTransformAllowed = 2,
    kColorChangeAllowed = 4,
    kLayerChangeAllowed = 8,
    kCloningAllowed = 128,
};

} // namespace OdDb

struct OdDbProxyData {
    /// Never null in a drawing.
    std::shared_ptr<const OdDbForeignClass> originalClass;
    /// The class's own fields, if they came in DWG form. Those that came as DXF tags are the object's kept tags.
    OdDbRawRecord record;
    bool hasDwgRecord = false;
    /// Its file already listed it as a proxy, not under the name of its real class.
    bool isWrapped = false;

    bool allows(OdDb::ProxyFlags operation) const;
    void fileDwg(OdDbDwgFiler& file);
};

class OdDbProxyObject : public OdDbObject {
    ODRX_DECLARE(OdDbProxyObject)

    const OdDbProxyData& proxy() const { return m_proxy; }
    OdDbProxyData& editProxy();

    QString dxfName() const override;
    void fileDwg(OdDbDwgFiler& file) override;

private:
    OdDbProxyData m_proxy;
};

/// Drawn from its stored graphics.
class OdDbProxyEntity : public OdDbEntity {
    ODRX_DECLARE(OdDbProxyEntity)

    const OdDbProxyData& proxy() const { return m_proxy; }
    OdDbProxyData& editProxy();

    QString dxfName() const override;
    void fileDwg(OdDbDwgFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    void subErase(bool erasing) override;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

private:
    OdDbProxyData m_proxy;
};

/// Null when the object is no proxy.
const OdDbProxyData* proxyDataOf(const OdDbObject& object);
