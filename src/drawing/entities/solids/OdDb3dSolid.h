// A solid. Those that we make are primitives centred on the origin, to be put in place by `transformBy`.
#pragma once

#include "drawing/entities/solids/OdDbModelerGeometry.h"

class OdDb3dSolid : public OdDbModelerGeometry {
    ODRX_DECLARE(OdDb3dSolid)

    // A size that is not above zero throws eDegenerateGeometry, and leaves the solid as it was.
    void createBox(double xLength, double yLength, double zLength);
    void createSphere(double radius);
    /// Along Z, from -height / 2 to height / 2. A cylinder has equal radii, a cone a top radius of 0.
    void createFrustum(double height, double baseRadius, double topRadius);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    /// The record of how another program built it.
    OdDbObjectId m_history;
};

using OdDb3dSolidPtr = OdSmartPtr<OdDb3dSolid>;
