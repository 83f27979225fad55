// The distance between two points along a given direction: horizontal, to begin with.
#pragma once

#include "drawing/entities/dimensions/OdDbLinearDimension.h"

class OdDbRotatedDimension : public OdDbLinearDimension {
    ODRX_DECLARE(OdDbRotatedDimension)

    double rotation() const { return m_rotation; }
    void setRotation(double value) { redefine(m_rotation, value); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    int dxfFlags() const override { return kRotated; }
    OdGeVector2d direction() const override { return OdGeVector2d::fromAngle(m_rotation); }
    void mapFields(const PlaneMapping& plane) override;

private:
    double m_rotation = 0;
};
