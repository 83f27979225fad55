/*
 * Builds a copy of a polyline whose corners are cut straight. First setbacksOf judges each corner
 * alone, then dropCrowded takes back the cuts that leave too little of a shared side, and
 * withCutCorners shortens the sides and joins them. Vertices, setbacks and segments share one
 * index: segment i leaves vertex i.
 */
#include "commands/modify/CutCorners.h"

#include "drawing/entities/polylines/FlatPolyline.h"

namespace {

/// Of a segment's length: a cut that just fits must not be lost to rounding.
constexpr double kRelativeSlack = 1e-9;

using Setback = std::optional<double>;

/// For each vertex, how far along its two sides the cut begins; nothing where there can be none.
std::vector<Setback> setbacksOf(const OdGePolyline2d& line, double radius)
{
    const std::size_t count = line.vertices.size();
    std::vector<Setback> setbacks(count);
    // On an open line the first vertex is skipped and the last starts no segment, so both keep an
    // empty setback.
    for (std::size_t index = line.closed ? 0 : 1; index < line.numSegments(); ++index) {
        const OdGeSegment2d before = line.segmentAt((index + count - 1) % count);
        const OdGeSegment2d after = line.segmentAt(index);
        const double room = std::min(before.length(), after.length());
        if (before.isArc() || after.isArc() || room == 0)
            continue;
        // The distance from the corner to the tangent point: the whole radius at a right angle,
        // and 57.7 for a radius of 100 where the line turns by 60 degrees.
        const double setback =
            radius * std::abs(OdGeSegment2d::tangentBulge(before.end - before.start, after.end - after.start));
        // Where a side folds back on the one before it, the tangents cancel out and no circle
        // touches both sides.
        const bool turnsBack = (before.tangentAt(1) + after.tangentAt(0)).isZeroLength();
        if (!turnsBack && setback <= room * (1 + kRelativeSlack))
            setbacks[index] = setback;
    }
    return setbacks;
}

void dropCrowded(std::vector<Setback>& setbacks, const OdGePolyline2d& line, double leastRemainder)
{
    // Read from a copy, so that a cut dropped for one side still counts on the next and the result
    // does not depend on the order of the sides.
    const std::vector<Setback> wanted = setbacks;
    for (std::size_t index = 0; index < line.numSegments(); ++index) {
        const std::size_t next = (index + 1) % wanted.size();
        // Setbacks of 100 at both ends and a remainder of 100 need 300, so a side of 250 loses
        // both cuts.
        const double taken = wanted[index].value_or(0) + wanted[next].value_or(0) + leastRemainder;
        if (taken > line.segmentAt(index).length() * (1 + kRelativeSlack))
            setbacks[index] = setbacks[next] = std::nullopt;
    }
}

} // namespace

FlatPolyline withCutCorners(const FlatPolyline& polyline, double radius, double leastRemainder)
{
    const OdGePolyline2d line = polyline.centerLine();
    if (radius <= 0 || line.vertices.size() < 3)
        return polyline;
    std::vector<Setback> setbacks = setbacksOf(line, radius);
    dropCrowded(setbacks, line, leastRemainder);

    // What remains of the segment that leaves a vertex. A tapered one keeps its taper.
    struct Remainder {
        FlatPolyline::Vertex start;
        OdGePoint2d end;
    };
    const std::size_t count = setbacks.size();
    // The last vertex of an open line passes through here too. Neither it nor vertex 0 has a
    // setback, so it is copied unchanged.
    const auto remainderAt = [&](std::size_t index) {
        const FlatPolyline::Vertex& whole = polyline.vertices[index];
        const OdGeSegment2d segment = line.segmentAt(index);
        Remainder remainder{whole, segment.end};
        if (const Setback setback = setbacks[index]) {
            remainder.start.point = segment.evalPoint(*setback / segment.length());
            // Both widths are interpolated from the whole segment: a side of 100 that tapers from
            // 0 to 10 keeps 2 to 8 after setbacks of 20.
            remainder.start.startWidth = std::lerp(whole.startWidth, whole.endWidth, *setback / segment.length());
        }
        if (const Setback setback = setbacks[(index + 1) % count]) {
            remainder.end = segment.evalPoint(1 - *setback / segment.length());
            remainder.start.endWidth = std::lerp(whole.endWidth, whole.startWidth, *setback / segment.length());
        }
        return remainder;
    };

    FlatPolyline cut = polyline;
    cut.vertices.clear();
    for (std::size_t index = 0; index < count; ++index) {
        const Remainder after = remainderAt(index);
        if (setbacks[index]) {
            const Remainder before = remainderAt((index + count - 1) % count);
            // The cut is a straight segment that takes its widths from the two sides it joins, so
            // the outline has no step there.
            cut.vertices.push_back({before.end, 0, before.start.endWidth, after.start.startWidth});
        }
        cut.vertices.push_back(after.start);
    }
    return cut;
}
