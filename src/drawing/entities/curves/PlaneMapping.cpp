/*
 * Works out how a transform carries a plane over: the new normal, the matrix between the
 * coordinates of both planes, and the scale factors.
 */
#include "drawing/entities/curves/PlaneMapping.h"

PlaneMapping::PlaneMapping(const OdGeMatrix3d& transform, const OdGeVector3d& oldNormal)
{
    const OdGeMatrix3d toWorld = transform * OdGeMatrix3d::planeToWorld(oldNormal);
    const OdGeVector3d across = toWorld.xAxis().crossProduct(toWorld.yAxis());
    isMirrored = across.dotProduct(toWorld.zAxis()) < 0;
    normal = isMirrored ? -across.normal() : across.normal();
    // The length of the cross product is the factor for areas, so its root is the mean factor for
    // lengths: 2 along X and 8 along Y give 16, hence 4. isDegenerate() below depends on it.
    scale = std::sqrt(across.length());
    // Rounding must not tilt a plane that stays level.
    if (isDegenerate() || normal.isEqualTo(oldNormal))
        normal = oldNormal;
    matrix = OdGeMatrix3d::worldToPlane(normal) * toWorld;
    thicknessScale = matrix.zAxis().z;
    isConformal = transform.isConformalInPlane(oldNormal);
}
