/*
 * Makes regions from closed flat curves, and measures and combines them as 2D areas. areaIn
 * flattens the loops of a brep into polylines in the axes of a plane; areaOf or combineAreas works
 * on those, and booleanOper lifts the result back into the world through sheetBrep. Two areas can
 * be combined only when both were flattened with the same plane. Normals pass through upwards, so
 * level regions share their axes whichever way their faces point.
 */
#include "drawing/entities/solids/OdDbRegion.h"

#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbEllipse.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/modeler/area/FlattenedCurve.h"
#include "drawing/modeler/brep/Primitives.h"

ODRX_DEFINE(OdDbRegion, OdDbModelerGeometry,
            {.name = "AcDbRegion", .dxfName = "REGION", .dwgType = 37, .since = OdDb::kR13})

namespace {

// A normal along Z becomes exactly Z, so (0, 0, -1) gives (0, 0, 1) and a level region uses the
// world's own axes. A normal with a z of 0 is kept, so an upright region keeps its side.
OdGeVector3d upwards(const OdGeVector3d& normal)
{
    if (normal.isParallelTo(OdGeVector3d::kZAxis))
        return OdGeVector3d::kZAxis;
    return normal.z < 0 ? -normal : normal;
}

OdGePlane planeOf(const Brep& brep)
{
    const std::vector<const Brep::Face*> faces = brep.faces();
    return faces.empty() ? OdGePlane() : OdGePlane{faces[0]->surface.origin, upwards(faces[0]->surface.axis)};
}

bool liesIn(const OdGePlane& plane, const OdGePoint3dArray& points)
{
    return std::ranges::all_of(points, [&](const OdGePoint3d& point) {
        // A small error in the normal grows with the distance from the plane's origin, and
        // rounding grows with the distance from the world's. At 1000 units from both, about 1e-5
        // is allowed.
        const double tolerance = point.distanceTo(plane.origin) * 1e-8 + point.asVector().length() * 1e-14 + 1e-9;
        return std::abs(plane.signedDistanceTo(point)) <= tolerance;
    });
}

PlanarArea areaIn(const OdGePlane& plane, const Brep& brep)
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(plane.normal);
    PlanarArea area;
    for (const Brep::Face* face : brep.faces()) {
        std::vector<OdGePolyline2d> loops;
        for (const Brep::Loop& loop : face->loops) {
            loops.push_back({.closed = true});
            for (const Brep::Coedge& coedge : loop) {
                // Only the start of each segment is stored: its end is the start of the next, and
                // the loop is closed.
                for (const OdGeSegment2d& segment : flattenedCurve(brep.curveOf(coedge).transformedBy(toPlane)))
                    loops.back().vertices.push_back({segment.start, segment.bulge});
            }
        }
        // The loop with the largest area is taken as the outline and must run counterclockwise,
        // the holes clockwise. Signed areas of 3 and -50 are sorted to -50, 3, and both loops are
        // then reversed.
        std::ranges::sort(loops, {}, [](const OdGePolyline2d& loop) { return -std::abs(loop.signedArea()); });
        for (OdGePolyline2d& loop : loops) {
            if ((loop.signedArea() > 0) != (&loop == &loops.front()))
                loop = loop.reversed();
        }
        if (!loops.empty())
            area.push_back({std::move(loops)});
    }
    return area;
}

OdDbEntityPtr entityOf(const OdGeCurve3d::Piece& piece)
{
    if (const auto* segment = std::get_if<OdGeLineSeg3d>(&piece)) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(segment->start);
        line->setEndPoint(segment->end);
        return line;
    }
    const OdGeEllipArc3d& shape = std::get<OdGeEllipArc3d>(piece);
    if (!shape.isCircular()) {
        const auto ellipse = OdDbEllipse::createObject();
        ellipse->setEllipArc(shape);
        return ellipse;
    }
    OdSmartPtr<OdDbCircularCurve> curve = OdDbArc::createObject();
    if (shape.isClosed())
        curve = OdDbCircle::createObject();
    // The arc is made to face upwards, so one seen from below is described from above.
    curve->setCircArc(OdGeCircArc3d::fromEllipArc(shape).facing(upwards(shape.normal())));
    return curve;
}

} // namespace

OdDbRegionPtr OdDbRegion::createFromCurve(const OdDbCurve& curve)
{
    constexpr double kLeastRelativeArea = 1e-12;
    const OdGeCurve3d outline = curve.geometry();
    const double size = outline.isEmpty() ? 0 : outline.extents().diagonal().length();
    const OdGeVector3d area = size > 0 ? outline.areaVector() : OdGeVector3d();
    const OdGeVector3d normal = upwards(area.normal());
    // The least area follows the size, so the test works at any scale: a diagonal of 10 needs more
    // than 1e-10. Written as a negated comparison, it refuses NaN too.
    if (!(area.length() > size * size * kLeastRelativeArea) || !outline.isClosed() ||
        !liesIn({outline.startPoint(), normal}, outline.samplePoints(size)))
        throw OdError(eInvalidInput, "Le contour doit être fermé, plan, et délimiter une surface");
    const OdDbRegionPtr region = createObject();
    region->setPropertiesFrom(curve);
    // The outline must run counterclockwise about the normal, so one whose area vector points the
    // other way is reversed.
    region->setShape(sheetBrep({{area.dotProduct(normal) > 0 ? outline : outline.reversed()}}, normal));
    return region;
}

void OdDbRegion::booleanOper(BooleanOperation operation, const OdDbRegion& other)
{
    // When this region is null, the other one gives the plane. The shape is replaced only at the
    // end, so a throw before that leaves the region as it was.
    const Brep first = brep(), second = other.brep();
    const OdGePlane plane = planeOf(isNull() ? second : first);
    if (!liesIn(plane, second.vertices))
        throw OdError(eInvalidInput, "Les régions ne sont pas dans le même plan");
    // Flattening only turns the curves and drops the plane's height, which is put back here: a
    // level region at z = 5 is moved up by 5.
    const OdGeMatrix3d toWorld =
        OdGeMatrix3d::translation(plane.normal * plane.normal.dotProduct(plane.origin.asVector())) *
        OdGeMatrix3d::planeToWorld(plane.normal);
    std::vector<std::vector<OdGeCurve3d>> curves;
    for (const PlanarFace& face : combineAreas(operation, areaIn(plane, first), areaIn(plane, second))) {
        curves.emplace_back();
        for (const OdGePolyline2d& loop : face.loops)
            curves.back().push_back(loop.asCurve(toWorld));
    }
    setShape(sheetBrep(curves, plane.normal));
}

OdGeVector3d OdDbRegion::normal() const
{
    return planeOf(brep()).normal;
}

PlanarArea OdDbRegion::faces() const
{
    const Brep shape = brep();
    return areaIn(planeOf(shape), shape);
}

double OdDbRegion::getArea() const
{
    return areaOf(faces());
}

OdResult OdDbRegion::subExplode(OdDbEntityPtrArray& parts) const
{
    // When the base class refuses, it has added no parts, so the edges start from the list as it
    // was given. A region without edges adds nothing and still returns eOk.
    if (OdDbModelerGeometry::subExplode(parts) == eOk)
        return eOk;
    const Brep shape = brep();
    for (int edge = 0; edge < int(shape.edges.size()); ++edge) {
        const OdGeCurve3d curve = shape.curveOf({edge});
        for (const OdGeCurve3d::Piece& piece : curve.pieces())
            parts.emplace_back(entityOf(piece))->setPropertiesFrom(*this);
    }
    return eOk;
}
