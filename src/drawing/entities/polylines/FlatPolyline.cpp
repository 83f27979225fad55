/*
 * Does the geometry of a polyline whose vertices lie in one plane, given by a normal and an
 * elevation. Most work is done in 2D on centerLine(), and planeToWorld() carries the result into
 * space. Drawing picks the simplest form that shows widths, thickness and arcs. A matrix that
 * would turn arcs into ellipses is refused by transformBy(), and squashedCopy() offers a spline
 * for that case.
 */
#include "drawing/entities/polylines/FlatPolyline.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbSpline.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/polylines/WidePolyline.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

bool FlatPolyline::hasBulges() const
{
    return std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.bulge != 0; });
}

bool FlatPolyline::hasVertexWidths() const
{
    return std::ranges::any_of(vertices, &Vertex::hasWidth);
}

OdGePolyline2d FlatPolyline::centerLine() const
{
    OdGePolyline2d line{{}, isClosed};
    line.vertices.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        line.vertices.push_back({vertex.point, vertex.bulge});
    return line;
}

OdGeMatrix3d FlatPolyline::planeToWorld() const
{
    // The lift is applied first, along the plane's own z axis, and the turn into world axes
    // second; in the other order the elevation would run along the world's z axis.
    const OdGeMatrix3d lift = OdGeMatrix3d::translation({0, 0, elevation});
    return normal == OdGeVector3d::kZAxis ? lift : OdGeMatrix3d::planeToWorld(normal) * lift;
}

OdGeCurve3d FlatPolyline::geometry() const
{
    return centerLine().asCurve(planeToWorld());
}

void FlatPolyline::draw(OdGiWorldDraw& sink) const
{
    // Widths go first because the forms below draw bare curves and would lose them.
    if (vertices.size() > 1 && (constantWidth != 0 || hasVertexWidths()))
        return drawWidePolyline(sink, *this);
    // One polyline through all segments lets the line pattern run on across the vertices. Without
    // bulges the plain polyline at the end does the same.
    if (hasPlinegen && thickness == 0 && vertices.size() > 1 && hasBulges()) {
        const OdGeCurve3d curve = geometry();
        return sink.polyline(curve.samplePoints(flatteningDeviation(sink, curve.extents())));
    }
    if (vertices.size() > 1 && (thickness != 0 || hasBulges()))
        return drawCurve(sink, geometry(), normal * thickness);
    const OdGeMatrix3d toWorld = planeToWorld();
    OdGePoint3dArray points;
    points.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        points.push_back(toWorld * vertex.point.atHeight());
    // A single vertex is shown as a point, and an empty polyline draws nothing.
    if (points.size() > 1)
        sink.polyline(points, isClosed);
    else if (!points.empty())
        sink.points(points);
}

OdResult FlatPolyline::transformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, normal);
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    // A bulge describes a circular arc, which uneven scaling would destroy. Both refusals come
    // before any change, so the polyline stays whole.
    if (!plane.isConformal && hasBulges())
        return eCannotScaleNonUniformly;
    for (Vertex& vertex : vertices) {
        // Uses the old elevation, which is therefore replaced only after the loop.
        vertex.point = plane.map(vertex.point, elevation);
        // Mirroring reverses the direction in which an arc turns, and that is the sign of its
        // bulge.
        if (plane.isMirrored && vertex.bulge != 0)
            vertex.bulge = -vertex.bulge;
        vertex.startWidth *= plane.scale;
        vertex.endWidth *= plane.scale;
    }
    normal = plane.normal;
    elevation = plane.mapElevation(elevation);
    thickness *= plane.thicknessScale;
    constantWidth *= plane.scale;
    return eOk;
}

OdDbEntityPtr FlatPolyline::squashedCopy(const OdDbEntity& source, const OdGeMatrix3d& matrix) const
{
    // Null means that no spline is needed, as there are no arcs or the matrix keeps them circular.
    if (vertices.size() < 2 || !hasBulges() || matrix.isConformalInPlane(normal))
        return nullptr;
    const auto spline = OdDbSpline::createObject();
    spline->setPropertiesFrom(source);
    spline->setNurbs(centerLine().asNurbs().transformedBy(matrix * planeToWorld()));
    return spline;
}

void FlatPolyline::explode(const OdDbEntity& source, OdDbEntityPtrArray& parts) const
{
    const auto add = [&](const auto& part) {
        part->setPropertiesFrom(source);
        part->setThickness(thickness);
        parts.push_back(part);
    };
    const OdGePolyline2d line = centerLine();
    const OdGeMatrix3d toWorld = planeToWorld();
    for (size_t i = 0; i < line.numSegments(); ++i) {
        const OdGeSegment2d segment = line.segmentAt(i);
        if (segment.isArc()) {
            // Arcs run counterclockwise, so a clockwise segment is reversed first. From (0,0) to
            // (2,0) with bulge -1 becomes (2,0) to (0,0) with bulge 1: centre (1,0), angles 0 to
            // pi, the same upper half circle.
            const OdGeSegment2d turn = segment.bulge > 0 ? segment : segment.reversed();
            const OdGePoint2d center = turn.center();
            const auto arc = OdDbArc::createObject();
            arc->setCircArc({toWorld * center.atHeight(), normal, turn.radius(), (turn.start - center).angle(),
                             (turn.end - center).angle()});
            add(arc);
        } else if (segment.start != segment.end) {
            // Straight segments without length never get here and leave no part.
            const auto straight = OdDbLine::createObject();
            straight->setStartPoint(toWorld * segment.start.atHeight());
            straight->setEndPoint(toWorld * segment.end.atHeight());
            straight->setNormal(normal);
            add(straight);
        }
    }
}

OdGePoint3dArray FlatPolyline::gripPoints() const
{
    const OdGePolyline2d line = centerLine();
    const OdGeMatrix3d toWorld = planeToWorld();
    OdGePoint3dArray grips;
    for (const Vertex& vertex : vertices)
        grips.push_back(toWorld * vertex.point.atHeight());
    // The middles follow the vertices in segment order; moveGripPoints() relies on this to tell
    // the two apart.
    for (size_t i = 0; i < line.numSegments(); ++i)
        grips.push_back(toWorld * line.segmentAt(i).evalPoint(0.5).atHeight());
    return grips;
}

void FlatPolyline::moveGripPoints(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    const OdGeVector2d shift = (OdGeMatrix3d::worldToPlane(normal) * offset).convert2d();
    const OdGePolyline2d line = centerLine();
    const size_t count = vertices.size();
    // A set, so that a vertex reached both by its own grip and by that of a segment moves only
    // once.
    std::set<size_t> moving;
    for (const size_t index : indexes) {
        if (index < count) {
            moving.insert(index);
        } else if (const OdGeSegment2d segment = line.segmentAt(index - count);
                   segment.isArc() && indexes.size() == 1) {
            // The arc through a point turns by twice the bend that the two chords make there.
            const OdGePoint2d through = segment.evalPoint(0.5) + shift;
            // From (0,0) to (2,0) with bulge 1 the middle is (1,-1). Shifted by (0,0.5), the
            // chords (1,-0.5) and (1,0.5) bend by about 53 degrees, so the arc turns by 106 and
            // the bulge is 0.5.
            vertices[index - count].bulge = OdGeSegment2d::tangentBulge(through - segment.start, segment.end - through);
        } else {
            // A straight segment, or an arc among several grips, moves with both its ends. The
            // remainder closes the ring: with 4 vertices, grip 7 moves vertices 3 and 0.
            moving.insert({index - count, (index - count + 1) % count});
        }
    }
    for (const size_t index : moving)
        vertices[index].point += shift;
}
