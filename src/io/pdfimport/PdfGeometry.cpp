/*
 * Turns PDF subpaths into polylines, with arcs where a curve allows it, and clips areas and lines.
 * chainOf walks the points and hands each cubic to appendCubic, which stores a straight segment or
 * an arc, or halves the curve and tries again. The bulge of a vertex belongs to the segment that
 * starts there, and a piece leaves its end point to whatever follows it. The clipping functions
 * share Clipper's integer coordinates and the non-zero winding rule.
 */
#include "io/pdfimport/PdfGeometry.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <numbers>

namespace {

/// Clipper works on integers: a thousandth of a point is far below what a page shows.
constexpr double kClipperUnits = 1000;
// Ten halvings cut one curve into at most 1024 pieces.
constexpr int kDeepestSplit = 10;
constexpr double kArcDeviation = 5e-4;

OdGePoint2d lerp(const OdGePoint2d& a, const OdGePoint2d& b, double t)
{
    return a + (b - a) * t;
}

struct Cubic {
    OdGePoint2d p0, p1, p2, p3;

    OdGePoint2d at(double t) const
    {
        const double s = 1 - t;
        return OdGePoint2d{} + p0.asVector() * (s * s * s) + p1.asVector() * (3 * s * s * t) +
               p2.asVector() * (3 * s * t * t) + p3.asVector() * (t * t * t);
    }

    // De Casteljau's construction at one half: the two parts together trace the same curve and
    // share the point `middle`.
    std::pair<Cubic, Cubic> halves() const
    {
        const OdGePoint2d a = lerp(p0, p1, 0.5), b = lerp(p1, p2, 0.5), c = lerp(p2, p3, 0.5);
        const OdGePoint2d d = lerp(a, b, 0.5), e = lerp(b, c, 0.5), middle = lerp(d, e, 0.5);
        return {{p0, a, d, middle}, {middle, e, c, p3}};
    }
};

// Where a and b coincide there is no line, so the distance to a is used. A curve that returns to
// its start thus counts as straight only if its control points are that close too.
double distanceToLine(const OdGePoint2d& point, const OdGePoint2d& a, const OdGePoint2d& b)
{
    const OdGeVector2d along = b - a;
    const double length = along.length();
    return length == 0 ? point.distanceTo(a) : std::abs(along.crossProduct(point - a)) / length;
}

/// The bulge of the arc from `start` through `through` to `end`, if the curve keeps to it.
std::optional<double> arcBulge(const Cubic& curve, double tolerance)
{
    const OdGePoint2d through = curve.at(0.5);
    const OdGeVector2d a = through - curve.p0, b = curve.p3 - curve.p0;
    const double cross = a.crossProduct(b);
    // The three points lie on one line or coincide, so no circle passes through them, and `cross`
    // is a divisor below.
    if (std::abs(cross) < 1e-12)
        return std::nullopt;
    // The centre, from the two perpendicular bisectors.
    const double aa = a.dotProduct(a), bb = b.dotProduct(b);
    const OdGePoint2d centre = curve.p0 + OdGeVector2d{b.y * aa - a.y * bb, a.x * bb - b.x * aa} / (2 * cross);
    const double radius = centre.distanceTo(curve.p0);
    // Writers draw a quarter circle with a curve that strays from it by 0.03 % of its radius.
    const double allowed = std::max(tolerance, radius * kArcDeviation);
    for (double t : {0.25, 0.75}) {
        if (std::abs(centre.distanceTo(curve.at(t)) - radius) > allowed)
            return std::nullopt;
    }
    // The arc turns the way that the curve does at its middle; it is the longer one when the middle and the centre
    // lie on one side of the chord.
    const double chordHalf = curve.p0.distanceTo(curve.p3) / 2;
    const double centreToChord = distanceToLine(centre, curve.p0, curve.p3);
    const bool isMajor = (centre - curve.p0).crossProduct(b) * cross > 0;
    // The bulge is the height of the arc over half its chord, positive when counter-clockwise. A
    // quarter circle of radius 1 gives (1 - 0.7071) / 0.7071 = 0.414, a half circle 1.
    const double sagitta = isMajor ? radius + centreToChord : radius - centreToChord;
    return sagitta / chordHalf * (cross > 0 ? 1 : -1);
}

void appendCubic(OdGePolyline2d& chain, const Cubic& curve, double tolerance, int depth)
{
    const bool isStraight = distanceToLine(curve.p1, curve.p0, curve.p3) <= tolerance &&
                            distanceToLine(curve.p2, curve.p0, curve.p3) <= tolerance;
    if (isStraight) {
        chain.vertices.push_back({curve.p0});
        return;
    }
    // At the depth limit, a piece that fits no arc goes in as a straight segment, which ends the
    // recursion.
    if (const auto bulge = arcBulge(curve, tolerance); bulge || depth >= kDeepestSplit) {
        chain.vertices.push_back({curve.p0, bulge.value_or(0)});
        return;
    }
    const auto [first, second] = curve.halves();
    appendCubic(chain, first, tolerance, depth + 1);
    appendCubic(chain, second, tolerance, depth + 1);
}

// Rounds to the integer grid: 12.3456 becomes 12346, and fromClipper returns it as 12.346.
ClipperLib::Path toClipper(std::span<const OdGePoint2d> points)
{
    ClipperLib::Path path;
    for (const OdGePoint2d& point : points)
        path.push_back({ClipperLib::cInt(std::llround(point.x * kClipperUnits)),
                        ClipperLib::cInt(std::llround(point.y * kClipperUnits))});
    return path;
}

ClipperLib::Paths toClipper(std::span<const OdGePoint2dArray> outlines)
{
    ClipperLib::Paths paths;
    for (const OdGePoint2dArray& outline : outlines)
        paths.push_back(toClipper(outline));
    return paths;
}

std::vector<OdGePoint2dArray> fromClipper(const ClipperLib::Paths& paths)
{
    std::vector<OdGePoint2dArray> outlines;
    for (const ClipperLib::Path& path : paths) {
        OdGePoint2dArray& outline = outlines.emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            outline.push_back({point.X / kClipperUnits, point.Y / kClipperUnits});
    }
    return outlines;
}

} // namespace

OdGePolyline2d chainOf(const PdfSubpath& subpath, double tolerance)
{
    OdGePolyline2d chain;
    const OdGePoint2dArray& points = subpath.points;
    for (std::size_t index = 0; index < points.size();) {
        const bool startsCurve =
            index + 3 < points.size() && subpath.isControl[index + 1] && subpath.isControl[index + 2];
        if (startsCurve) {
            appendCubic(chain, {points[index], points[index + 1], points[index + 2], points[index + 3]}, tolerance, 0);
            // Steps onto the end point of the curve, which starts the next segment or, when it is
            // the last point, goes in as a plain vertex.
            index += 3;
        } else {
            chain.vertices.push_back({points[index]});
            ++index;
        }
    }
    // A closed subpath often repeats its first point at the end.
    if (subpath.isClosed && chain.vertices.size() > 1 &&
        chain.vertices.back().point.isEqualTo(chain.vertices.front().point, OdGeTol(tolerance)))
        chain.vertices.pop_back();
    chain.closed = subpath.isClosed;
    return chain;
}

OdGePolyline2d optimized(const OdGePolyline2d& chain)
{
    OdGePolyline2d result{{}, chain.closed};
    for (const OdGePolyline2d::Vertex& vertex : chain.vertices) {
        std::vector<OdGePolyline2d::Vertex>& kept = result.vertices;
        // Of two points within the tolerance the first stays and takes the bulge of the second,
        // since the segment between them vanishes and the next one now starts here.
        if (!kept.empty() && kept.back().point.isEqualTo(vertex.point, OdGeTol(kPdfCurveTolerance))) {
            kept.back().bulge = vertex.bulge;
            continue;
        }
        // The middle of three points on one straight line goes.
        if (kept.size() >= 2 && kept.back().bulge == 0 && kept[kept.size() - 2].bulge == 0) {
            const OdGePoint2d& before = kept[kept.size() - 2].point;
            const OdGeVector2d first = kept.back().point - before, second = vertex.point - kept.back().point;
            // The dot product keeps the tip of a line that doubles back: (0,0), (2,0), (1,0) stays
            // whole, while (0,0), (1,0), (2,0) loses its middle.
            if (distanceToLine(kept.back().point, before, vertex.point) <= kPdfCurveTolerance &&
                first.dotProduct(second) > 0)
                kept.pop_back();
        }
        kept.push_back(vertex);
    }
    return result;
}

// Holes come out as outlines of their own, turning the other way, so the result can serve as an
// area again.
std::vector<OdGePoint2dArray> intersectAreas(std::span<const OdGePoint2dArray> a, std::span<const OdGePoint2dArray> b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(toClipper(a), ClipperLib::ptSubject, true);
    clipper.AddPaths(toClipper(b), ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return fromClipper(result);
}

std::vector<OdGePoint2dArray> clipLine(const OdGePoint2dArray& line, std::span<const OdGePoint2dArray> area)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(toClipper(line), ClipperLib::ptSubject, false);
    clipper.AddPaths(toClipper(area), ClipperLib::ptClip, true);
    // Clipper takes open paths as subjects only and returns them through a PolyTree; Execute into
    // plain Paths throws for them.
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::Paths pieces;
    ClipperLib::OpenPathsFromPolyTree(tree, pieces);
    return fromClipper(pieces);
}

// Tests the points, not the segments between them. An empty list of points counts as inside.
bool liesInside(std::span<const OdGePoint2d> points, std::span<const OdGePoint2dArray> area)
{
    const ClipperLib::Paths outlines = toClipper(area);
    for (const ClipperLib::IntPoint& point : toClipper(points)) {
        // A point within an outline and also within a hole that turns the other way sums to 1 - 1
        // = 0, which is outside.
        int winding = 0;
        for (const ClipperLib::Path& outline : outlines) {
            // 1 inside, -1 on the boundary, which counts as inside.
            if (const int where = ClipperLib::PointInPolygon(point, outline); where != 0)
                winding += where == -1 ? 1 : (ClipperLib::Orientation(outline) ? 1 : -1);
        }
        if (winding == 0)
            return false;
    }
    return true;
}
