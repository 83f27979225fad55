// The true distance between two points.
#pragma once

#include "drawing/entities/dimensions/OdDbLinearDimension.h"

class OdDbAlignedDimension : public OdDbLinearDimension {
    ODRX_DECLARE(OdDbAlignedDimension)

protected:
    int dxfFlags() const override { return kAligned; }
    OdGeVector2d direction() const override;
};
