// A flat area, in one piece or several, which may have holes.
#pragma once

#include "drawing/entities/solids/OdDbModelerGeometry.h"
#include "drawing/modeler/area/PlanarArea.h"

class OdDbCurve;

class OdDbRegion : public OdDbModelerGeometry {
    ODRX_DECLARE(OdDbRegion)

    /// The inside of a flat closed curve. Throws eInvalidInput for one that bounds no area.
    static OdSmartPtr<OdDbRegion> createFromCurve(const OdDbCurve& curve);

    /// With a region of the same plane, or eInvalidInput is thrown. Arcs become chords. The result may be null.
    void booleanOper(BooleanOperation operation, const OdDbRegion& other);

    /// Upwards, unless the region stands upright.
    OdGeVector3d normal() const;
    /// In the coordinates of `OdGeMatrix3d::planeToWorld(normal())`: the world's X and Y for a level region.
    PlanarArea faces() const;
    double getArea() const;

protected:
    /// Into one region for each face, or a single face into its lines and arcs.
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
};

using OdDbRegionPtr = OdSmartPtr<OdDbRegion>;
