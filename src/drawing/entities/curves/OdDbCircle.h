// A circle.
#pragma once

#include "drawing/entities/curves/OdDbCircularCurve.h"

// Inherits its shape, filing and drawing, and adds only grips for the centre and the rim.
class OdDbCircle : public OdDbCircularCurve {
    ODRX_DECLARE(OdDbCircle)

protected:
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
};
