// One closed boundary of a hatch, in the hatch's plane: a polyline or a run of edges, and the entities it came from.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/entities/hatch/HatchEdge.h"
#include "drawing/geometry/curves/OdGePolyline2d.h"

struct HatchLoop {
    enum Type : std::uint32_t {
        kDefault = 0,
        kExternal = 1,
        kPolyline = 2,
        kDerived = 4, ///< traced from a picked point
        kTextbox = 8,
        kOutermost = 16,
        kDuplicate = 256,
    };

    std::uint32_t type = kDefault;
    /// One of the two, as `type` says.
    OdGePolyline2d polyline;
    std::vector<HatchEdge> edges;
    OdDbObjectIdArray sources;

    /// The loops that these entities make: one for each closed curve, one for each chain of open ones, and a box
    /// round anything that is no curve.
    static std::vector<HatchLoop> fromEntities(const OdDbObjectIdArray& ids, const OdGeMatrix3d& worldToPlane);

    /// The edges as one curve, each turned to follow the one before it, with straight lines across any gaps.
    OdGeCurve3d curve() const;
    /// Whether it runs along its entities, as they are now.
    bool liesOnSources(const OdGeMatrix3d& worldToPlane) const;
    /// The matrix keeps to the plane.
    void transformBy(const OdGeMatrix3d& matrix);

    void fileDwg(OdDbDwgFiler& file);
    /// Within `inOrder`.
    void fileDxf(OdDbDxfFiler& file);
};
