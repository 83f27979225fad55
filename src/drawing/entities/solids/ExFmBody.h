// The entity that holds facet bodies. It is a class of our own: other programs show its stored picture.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/modeler/facet/FacetBody.h"

class ExFmBody : public OdDbEntity {
    ODRX_DECLARE(ExFmBody)

    const std::vector<FacetModeler::Body>& bodies() const { return m_bodies; }
    /// Replaces all its bodies by this one, whose faces keep their colours.
    void setBody(FacetModeler::Body body);
    /// Colours every face too.
    void setColorIndex(int index);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    void afterAppend() override;
    void afterModify() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    std::vector<FacetModeler::Body> m_bodies;
    /// The entity's colour when it was last looked at: once the user picks another, the faces follow it.
    OdCmColor m_knownColor;
};

using ExFmBodyPtr = OdSmartPtr<ExFmBody>;
