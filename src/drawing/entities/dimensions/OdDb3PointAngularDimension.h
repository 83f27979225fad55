// The angle at a vertex between two points.
#pragma once

#include "drawing/entities/dimensions/OdDbSectorDimension.h"

class OdDb3PointAngularDimension : public OdDbSectorDimension {
    ODRX_DECLARE(OdDb3PointAngularDimension)

    double measurement() const override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    MeasureKind measureKind() const override { return MeasureKind::Angle; }
};
