// What solids, regions, bodies and surfaces have in common: their shape is a payload in the language of a solid
// modeller. It is kept as it came, read for drawing, and rewritten only for a transform or another file version.
#pragma once

#include "drawing/database/OdDbEntity.h"

class SolidShape;
struct Brep;

class OdDbModelerGeometry : public OdDbEntity {
    ODRX_DECLARE(OdDbModelerGeometry)

    /// Whether it has no shape.
    bool isNull() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    void setShape(const Brep& brep, const OdGeMatrix3d& placement = {});

    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

private:
    std::shared_ptr<const SolidShape> m_shape;
};
