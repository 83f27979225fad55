/*
 * Dragging one rim grip changes a circle's radius; the centre grip, or several grips at once, move
 * it.
 */
#include "drawing/entities/curves/OdDbCircle.h"

ODRX_DEFINE(OdDbCircle, OdDbCurve, {.name = "AcDbCircle", .dxfName = "CIRCLE", .dwgType = 18})

namespace {
constexpr int kCenterGrip = 0;
}

OdGePoint3dArray OdDbCircle::subGetGripPoints() const
{
    OdGePoint3dArray grips{center()};
    getOsnapPoints(OdDb::kOsModeQuad, grips);
    return grips;
}

void OdDbCircle::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    if (indexes.size() != 1 || indexes.front() == kCenterGrip)
        return setCenter(center() + offset);
    const OdGePoint3d onRim = OdGePlane{center(), normal()}.closestPointTo(getGripPoints()[indexes.front()] + offset);
    // A grip dropped on the centre is ignored, as the radius would be 0.
    if (!onRim.isEqualTo(center()))
        setRadius(onRim.distanceTo(center()));
}
