/*
 * Raises a prism on the outline, taller than the roof can reach, and cuts it by the roof plane
 * through the first vertex. The eave, turned to have the inside on its left, decides which way
 * that plane falls.
 */
#include "solar/RoofVolume.h"

#include "drawing/geometry/OdGePlane.h"

OdGeVector2d eaveOf(const OdGePolyline2d& outline)
{
    const OdGeSegment2d side = outline.segmentAt(0);
    // A negative area means a clockwise outline, whose inside is on the right, so the side is
    // reversed.
    return outline.signedArea() < 0 ? side.start - side.end : side.end - side.start;
}

FacetModeler::Body roofVolume(const OdGePolyline2d& outline, double eaveHeight, double tilt)
{
    const double aboveRidge = eaveHeight + 2 * outline.extents().diagonal().length() * std::abs(std::tan(tilt));
    // Written as a negation so that a height that is not a number also gives an empty body.
    if (!(aboveRidge > 0))
        return {};
    const FacetModeler::Body prism = FacetModeler::Body::extrusion({outline}, {0, 0, aboveRidge});
    if (tilt == 0)
        return prism;
    // Points out over the eave, so the plane rises inwards. With an eave along +x and the inside
    // at +y, the normal is (0, -sin, cos), and the height grows by tan(tilt) per unit of y.
    const OdGeVector2d downhill = -eaveOf(outline).normal().perpVector() * std::sin(tilt);
    return prism.cutBy({outline.vertices[0].point.atHeight(eaveHeight), {downhill.x, downhill.y, std::cos(tilt)}});
}
