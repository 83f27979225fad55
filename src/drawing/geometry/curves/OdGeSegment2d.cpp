/*
 * Computes with a segment given by two ends and a bulge, the tangent of a quarter of its sweep,
 * positive when counter-clockwise. Centre and radius divide by the bulge, so they are meant for
 * segments that pass isArc(). Intersections are found on unbounded lines and whole circles by the
 * helpers, and intersectWith() then keeps the points that lie on both segments.
 */
#include "drawing/geometry/curves/OdGeSegment2d.h"

namespace {

/// A flatter arc has a centre too far away to compute with.
constexpr double kLeastBulge = 1e-8;

OdGePoint2dArray crossLines(const OdGeSegment2d& a, const OdGeSegment2d& b)
{
    constexpr double kParallelSine = 1e-12;
    const OdGeVector2d alongA = a.end - a.start;
    const OdGeVector2d alongB = b.end - b.start;
    const double cross = alongA.crossProduct(alongB);
    if (std::abs(cross) <= kParallelSine * alongA.length() * alongB.length())
        return {};
    return {a.start + alongA * ((b.start - a.start).crossProduct(alongB) / cross)};
}

/// The ends of a chord of a circle, from its middle. A chord that misses or grazes the circle shrinks to its middle.
OdGePoint2dArray chordEnds(const OdGePoint2d& middle, const OdGeVector2d& along, double radius, double offset,
                           double tolerance)
{
    // Returning the middle lets a tangent contact survive rounding. For a clear miss it is a false
    // candidate, which intersectWith() drops.
    if (std::abs(offset) >= radius - tolerance)
        return {middle};
    // The product keeps more digits than a difference of squares when the offset is close to the
    // radius.
    const OdGeVector2d half = along * std::sqrt((radius - offset) * (radius + offset));
    return {middle - half, middle + half};
}

OdGePoint2dArray crossLineAndCircle(const OdGeSegment2d& line, const OdGeSegment2d& arc, double tolerance)
{
    const OdGePoint2d foot = line.evalPoint(line.paramOf(arc.center()));
    return chordEnds(foot, line.tangentAt(0), arc.radius(), foot.distanceTo(arc.center()), tolerance);
}

OdGePoint2dArray crossCircles(const OdGeSegment2d& a, const OdGeSegment2d& b, double tolerance)
{
    const OdGeVector2d between = b.center() - a.center();
    const double distance = between.length();
    // Circles about the same centre have no single crossing points; if arcs on them overlap, their
    // ends are tried by intersectWith().
    if (distance <= tolerance)
        return {};
    // The signed distance from the centre of `a` to the common chord. With radii 4 and 3 and
    // centres 5 apart it is 3.2, and half the chord is 2.4.
    const double offset = (distance + (a.radius() - b.radius()) * (a.radius() + b.radius()) / distance) / 2;
    return chordEnds(a.center() + between.normal() * offset, between.normal().perpVector(), a.radius(), offset,
                     tolerance);
}

} // namespace

// The angle from the tangent to the chord is half the sweep, so half of that gives the bulge.
// Tangent (0, -1) and chord (1, 0) give 1, a half circle. A tangent along the chord, forwards or
// straight back, gives a line.
double OdGeSegment2d::tangentBulge(const OdGeVector2d& tangent, const OdGeVector2d& chord)
{
    const double cross = tangent.crossProduct(chord);
    return cross == 0 ? 0 : std::tan(std::atan2(cross, tangent.dotProduct(chord)) / 2);
}

bool OdGeSegment2d::isArc() const
{
    return std::abs(bulge) > kLeastBulge && start != end;
}

OdGePoint2d OdGeSegment2d::center() const
{
    // The factor is 0 for a half circle and changes sign beyond it, which moves the centre across
    // the chord.
    return start.midpointTo(end) + (end - start).perpVector() * ((1 / bulge - bulge) / 4);
}

double OdGeSegment2d::radius() const
{
    return start.distanceTo(end) * std::abs(1 / bulge + bulge) / 4;
}

OdGeEllipArc3d OdGeSegment2d::asEllipArc(double elevation) const
{
    const OdGePoint2d middle = center();
    const OdGeVector2d xAxis = start - middle;
    // The arc starts at angle 0, on the x axis. A clockwise one gets its y axis flipped, so its
    // angles still grow from start to end while its normal points down.
    const OdGeVector2d yAxis = bulge > 0 ? xAxis.perpVector() : -xAxis.perpVector();
    return {middle.atHeight(elevation), {xAxis.x, xAxis.y, 0}, {yAxis.x, yAxis.y, 0}, 0, std::abs(sweep())};
}

double OdGeSegment2d::length() const
{
    return isArc() ? radius() * std::abs(sweep()) : start.distanceTo(end);
}

double OdGeSegment2d::bulgeArea() const
{
    // Carries the sign of the sweep, so a clockwise arc takes area away. A counter-clockwise half
    // circle of radius 1 gives half of pi.
    return isArc() ? radius() * radius() * (sweep() - std::sin(sweep())) / 2 : 0;
}

OdGeExtents2d OdGeSegment2d::extents() const
{
    OdGeExtents2d box = isArc() ? asEllipArc().extents().convert2d() : OdGeExtents2d{start, start};
    // Puts in the exact end, which the arc only reaches by computation.
    box.addPoint(end);
    return box;
}

OdGePoint2d OdGeSegment2d::evalPoint(double param) const
{
    if (param == 1)
        return end;
    if (!isArc())
        return start + (end - start) * param;
    // By way of the chord to that point, which stays exact however far away the centre is.
    const double half = sweep() / 2;
    // The chord to the point makes half the remaining sweep with the whole chord. Halfway along
    // the half circle from (0,0) to (2,0) with bulge 1, the chord turns by -45 degrees and shrinks
    // to 0.707, which gives (1,-1).
    return start + (end - start).rotatedBy(half * (param - 1)) * (std::sin(half * param) / std::sin(half));
}

OdGeVector2d OdGeSegment2d::tangentAt(double param) const
{
    // At the middle the tangent is parallel to the chord; it turns by half the sweep to either
    // side.
    return (end - start).normal().rotatedBy(sweep() * (param - 0.5));
}

double OdGeSegment2d::paramOf(const OdGePoint2d& point) const
{
    const OdGeVector2d chord = end - start;
    if (!isArc())
        return start == end ? 0 : chord.dotProduct(point - start) / chord.lengthSqrd();
    const OdGeVector2d toApex = bulge > 0 ? -chord.perpVector() : chord.perpVector();
    const OdGeVector2d toPoint = point - center();
    // Angles are counted from the middle of the arc, so the jump lies opposite to it. A point just
    // off the start gets a little under 0 and one just off the end a little over 1.
    return 0.5 + std::atan2(toApex.crossProduct(toPoint), toApex.dotProduct(toPoint)) / sweep();
}

OdGeSegment2d OdGeSegment2d::between(double fromParam, double toParam) const
{
    return {evalPoint(fromParam), evalPoint(toParam), std::tan(sweep() * (toParam - fromParam) / 4)};
}

OdGePoint2dArray OdGeSegment2d::intersectWith(const OdGeSegment2d& other, double tolerance) const
{
    OdGePoint2dArray found;
    const auto consider = [&](const OdGePoint2d& point) {
        const auto isNear = [&](const OdGePoint2d& p) { return p.distanceTo(point) <= tolerance; };
        if (isNear(closestPointTo(point)) && isNear(other.closestPointTo(point)) && std::ranges::none_of(found, isNear))
            found.push_back(point);
    };
    // The ends go first, so a crossing computed within tolerance of one is dropped in favour of
    // the exact end. They also give the limits of an overlap, for which the helpers find nothing.
    for (const OdGePoint2d& point : {start, end, other.start, other.end})
        consider(point);
    const OdGePoint2dArray crossings = isArc() && other.isArc() ? crossCircles(*this, other, tolerance)
                                       : isArc()                ? crossLineAndCircle(other, *this, tolerance)
                                       : other.isArc()          ? crossLineAndCircle(*this, other, tolerance)
                                                                : crossLines(*this, other);
    std::ranges::for_each(crossings, consider);
    return found;
}

void OdGeSegment2d::appendPointsAfterStart(double deviation, OdGePoint2dArray& points) const
{
    const int count = isArc() ? arcChordCount(radius(), sweep(), deviation) : 1;
    // The start is left to the caller, so that a chain does not repeat its joints.
    for (int i = 1; i < count; ++i)
        points.push_back(evalPoint(double(i) / count));
    points.push_back(end);
}
