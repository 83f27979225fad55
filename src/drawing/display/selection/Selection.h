// Finds entities by where they are drawn. The test is made on the geometry itself, not on boxes or pixels; polygons
// may be concave; gaps in a dashed line count as line; what is invisible, or on a layer that is off or frozen, is never
// found. Entities on locked layers are.
#pragma once

#include "drawing/display/camera/OdGsCamera.h"
#include "drawing/display/scene/RenderOptions.h"

#include <QRectF>

class OdGsModel;

enum class SelectionMode {
    /// Wholly inside the polygon, or on its edge.
    Window,
    /// Inside it or touching it.
    Crossing,
    /// Touching the open line through the points.
    Fence,
};

struct NestedEntity {
    /// From the entity of the space, through the references that hold it, to the entity itself.
    OdDbObjectIdArray path;
    /// From the entity's own coordinates to the world's.
    OdGeMatrix3d transform;

    OdDbObjectId id() const { return path.back(); }
};

/// The entities of a space, as seen along `normal`, in database order. It needs no view and has no aperture. Two
/// points are the corners of a rectangle, except for a fence. Where no device shows the drawing, hold its OdGsModel
/// between calls, or each call records the whole space.
OdDbObjectIdArray selectInPlane(OdDbObjectId spaceId, const OdGePoint3dArray& points, SelectionMode mode,
                                const OdGeVector3d& normal = OdGeVector3d::kZAxis);

/// The entities of a space whose boxes, seen along Z, meet that one, in database order: a quick first sieve.
OdDbObjectIdArray entitiesAround(OdDbObjectId spaceId, const OdGeExtents2d& box);

/// Selects in what a camera shows on a rectangle of a device. OdGsView says what each operation gives.
class Selector {
public:
    Selector(OdGsModel& model, OdDbObjectId spaceId, const OdGsCamera& camera, const QRectF& rectangle,
             RenderOptions options);

    OdDbObjectIdArray pick(const OdGePoint2d& point, double aperture) const;
    std::vector<NestedEntity> entitiesNear(const OdGePoint2d& point, double aperture) const;
    OdDbObjectIdArray select(OdGePoint2dArray points, SelectionMode mode) const;

private:
    template <class Visit>
    void probe(OdGePoint2dArray points, SelectionMode mode, bool needsDetail, Visit visit) const;

    OdGsModel& m_model;
    OdDbObjectId m_spaceId;
    OdGsCamera m_camera;
    QRectF m_rectangle;
    RenderOptions m_options;
};
