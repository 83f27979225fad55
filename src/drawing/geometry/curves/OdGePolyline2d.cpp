/*
 * Measures, samples and converts a chain by visiting its segments through segmentAt() and adding
 * up what each one yields. A closed chain has one more segment, from the last vertex back to the
 * first. Without segments the loops do nothing, so asNurbs() alone needs at least one vertex.
 */
#include "drawing/geometry/curves/OdGePolyline2d.h"

#include "drawing/geometry/curves/OdGeCurve3d.h"

double OdGePolyline2d::length() const
{
    double sum = 0;
    for (size_t i = 0; i < numSegments(); ++i)
        sum += segmentAt(i).length();
    return sum;
}

double OdGePolyline2d::signedArea() const
{
    double area = 0;
    for (size_t i = 0; i < numSegments(); ++i) {
        const OdGeSegment2d segment = segmentAt(i);
        const OdGePoint2d& origin = vertices.front().point;
        // Triangles fanned out from the first vertex, plus what each arc adds beyond its chord.
        // The closing line of an open chain runs through that vertex and so adds nothing.
        area += (segment.start - origin).crossProduct(segment.end - origin) / 2 + segment.bulgeArea();
    }
    return area;
}

OdGeExtents2d OdGePolyline2d::extents() const
{
    OdGeExtents2d box;
    // A single vertex of an open chain has no segment but still has a place.
    if (!vertices.empty())
        box.addPoint(vertices.front().point);
    for (size_t i = 0; i < numSegments(); ++i)
        box.addExt(segmentAt(i).extents());
    return box;
}

OdGePolyline2d OdGePolyline2d::reversed() const
{
    OdGePolyline2d result{{}, closed};
    // A bulge belongs to the segment leaving its vertex, so it moves to the other end and changes
    // sign: bulges a, b, c on A, B, C become -b on C, -a on B and -c on A.
    for (size_t i = vertices.size(); i-- > 0;)
        result.vertices.push_back({vertices[i].point, -(i > 0 ? vertices[i - 1] : vertices.back()).bulge});
    return result;
}

OdGePoint2dArray OdGePolyline2d::samplePoints(double deviation) const
{
    if (vertices.empty())
        return {};
    OdGePoint2dArray points{vertices.front().point};
    for (size_t i = 0; i < numSegments(); ++i)
        segmentAt(i).appendPointsAfterStart(deviation, points);
    return points;
}

OdGeCurve3d OdGePolyline2d::asCurve(const OdGeMatrix3d& planeToWorld) const
{
    OdGeCurve3d curve;
    for (size_t i = 0; i < numSegments(); ++i) {
        const OdGeSegment2d segment = segmentAt(i);
        if (segment.isArc())
            curve.append(segment.asEllipArc().transformedBy(planeToWorld));
        else
            curve.append(OdGeLineSeg3d{segment.start.atHeight(), segment.end.atHeight()}.transformedBy(planeToWorld));
    }
    return curve;
}

OdGeNurbCurve3d OdGePolyline2d::asNurbs() const
{
    OdGeNurbCurve3d curve{2, {0, 0, 0}, {vertices.front().point.atHeight()}, {1}};
    for (size_t i = 0; i < numSegments(); ++i) {
        const OdGeSegment2d segment = segmentAt(i);
        // Keeps each part to a quarter turn or less, so the weight of an arc's corner stays at
        // about 0.7 or more. A half circle becomes three parts.
        const int parts = segment.isArc() ? int(std::abs(segment.sweep()) / kHalfPi) + 1 : 1;
        for (int k = 0; k < parts; ++k) {
            const OdGeSegment2d part = segment.between(double(k) / parts, double(k + 1) / parts);
            const double weight = std::cos(part.sweep() / 2);
            // The corner is where the tangents at both ends of the part meet.
            const OdGePoint2d corner = part.start + part.tangentAt(0) * (part.start.distanceTo(part.end) / 2 / weight);
            curve.controlPoints.insert(curve.controlPoints.end(), {corner.atHeight(), part.end.atHeight()});
            curve.weights.insert(curve.weights.end(), {weight, 1});
            curve.knots.insert(curve.knots.end(), 2, curve.knots.back() + 1);
        }
    }
    // Each part adds two knots and the start has three, so one more completes the triple knot at
    // the end.
    curve.knots.push_back(curve.knots.back());
    return curve;
}
