/*
 * Turns a polygon in space into a clipped image of one pixel, and draws it as a mask with an
 * optional frame. The boundary fixes the plane, the plane fixes the pixel's place and size, and
 * only then can the boundary be expressed in pixel coordinates.
 */
#include "drawing/entities/images/OdDbWipeout.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/images/ClipFrame.h"
#include "drawing/entities/images/OdDbRasterVariables.h"

ODRX_DEFINE(
    OdDbWipeout, OdDbRasterImage,
    {.name = "AcDbWipeout", .dxfName = "WIPEOUT", .appName = "WipeOut", .proxyFlags = 2175, .since = OdDb::kR13})

namespace {

/// That of the largest triangle of a fan, so that a boundary that crosses itself has one too. It points upwards.
OdGeVector3d normalOf(const OdGePoint3dArray& points)
{
    OdGeVector3d largest;
    for (std::size_t i = 2; i < points.size(); ++i) {
        // The length is twice the triangle's area. A last point that repeats the first adds a zero
        // vector and changes nothing.
        const OdGeVector3d area = (points[i - 1] - points[0]).crossProduct(points[i] - points[0]);
        if (area.lengthSqrd() > largest.lengthSqrd())
            largest = area;
    }
    // Fewer than three points, or points on one line, leave a zero vector, which setBoundary
    // rejects.
    return (largest.z < 0 ? -largest : largest).normal();
}

} // namespace

void OdDbWipeout::setBoundary(const OdGePoint3dArray& points)
{
    const OdGeVector3d normal = normalOf(points);
    if (normal.isZeroLength())
        throw OdError(eInvalidInput);
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    OdGeExtents3d box;
    for (const OdGePoint3d& point : points)
        box.addPoint(toPlane * point);
    // The longer side serves both axes, so the pixel is square: a boundary of 4 by 2 lies in a
    // pixel of 4 by 4.
    const double side = std::max(box.diagonal().x, box.diagonal().y);
    setOrientation(toWorld * box.min, toWorld.xAxis() * side, toWorld.yAxis() * side);

    // Must follow setOrientation, because the transform depends on the orientation just set.
    const OdGeMatrix3d toPixels = getPixelToModelTransform().inverse();
    OdGePoint2dArray boundary;
    for (const OdGePoint3d& point : points)
        boundary.push_back((toPixels * point).convert2d());
    setClipBoundary(clipPolygon(boundary));
    edit().usesClip = true;
}

bool OdDbWipeout::subWorldDraw(OdGiWorldDraw& sink) const
{
    std::vector<OdGePoint3dArray> loops{getVertices()};
    // For an inverted clip the whole rectangle joins the boundary as a second loop. The boundary
    // stays first, since the frame below is drawn from it.
    if (isClipping() && data().isClipInverted)
        loops.push_back(placedPolygon(clipPolygon(wholeRectangle()), getPixelToModelTransform()));
    sink.mask(loops);
    if (isFrameShown(sink.database() ? OdDbWipeoutVariables::frameMode(*sink.database()) : 1, sink))
        sink.polyline(loops.front(), true);
    return true;
}
