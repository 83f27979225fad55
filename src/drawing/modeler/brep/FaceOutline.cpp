/*
 * Unrolls the border loops of a curved face into flat polygons on the chart, outline first. Each
 * loop is followed point by point, with whole turns added so that it does not jump, and is then
 * sorted by how it ends: a closed one becomes the outline or a hole, one that ends whole turns
 * away a ring. Without a closed outline, two rings are joined into one polygon along a seam, with
 * level rings standing in for missing ones. Holes are collected before the seam is chosen and
 * moved next to the outline last.
 */
#include "drawing/modeler/brep/FaceOutline.h"

#include "drawing/geometry/polygons/Polygon.h"

namespace {

constexpr double kTurn = kChordsPerTurn;
constexpr double kSamePlace = 1e-4;

double wholeTurns(double distance)
{
    // A distance of 0.6 turns gives one turn, and 0.4 gives none.
    return std::round(distance / kTurn) * kTurn;
}

void shift(OutlineLoop& loop, const OdGeVector2d& offset)
{
    // The points stay as they are, because the callers shift by whole turns, which lead back to
    // the same spot on the surface.
    for (OutlineCorner& corner : loop)
        corner.place += offset;
}

/// A loop on the chart. One that goes round the surface ends `gap` away from where it began.
struct Track {
    OutlineLoop corners;
    OdGeVector2d gap;
};

class Outliner {
public:
    explicit Outliner(const SurfaceChart& chart) : m_chart(chart) {}

    std::vector<OutlineLoop> outline(const std::vector<OdGePoint3dArray>& border)
    {
        std::vector<Track> rings;
        OutlineLoop outer;
        for (const OdGePoint3dArray& loop : border) {
            Track track = follow(loop);
            if (track.corners.size() < 3)
                continue;
            // The exact comparison works because follow rounds the gap to whole turns.
            if (track.gap != OdGeVector2d{})
                rings.push_back(std::move(track));
            else if (outer.empty() && polygonArea(placesOf(track.corners)) > 0)
                outer = std::move(track.corners);
            else
                m_holes.push_back(std::move(track.corners));
        }
        if (outer.empty())
            outer = band(std::move(rings));
        if (outer.empty())
            return {};
        const OdGePoint2d middle = extentsOf(placesOf(outer)).center();
        for (OutlineLoop& hole : m_holes) {
            // A loop begins in whichever turn its first point fell. With the outline's middle at
            // 0.5 turns and the hole's at -0.4, the 0.9 between them rounds to 1 and the hole
            // moves to 0.6.
            const OdGeVector2d offset = middle - extentsOf(placesOf(hole)).center();
            shift(hole, {wholeTurns(offset.x), m_chart.wrapsInY() ? wholeTurns(offset.y) : 0});
        }
        m_holes.insert(m_holes.begin(), std::move(outer));
        // This empties the member, so an Outliner serves for one outline.
        return std::move(m_holes);
    }

private:
    /// 1 on the upper pole, -1 on the lower, else 0.
    int poleAt(const OdGePoint3d& point) const
    {
        for (const bool isUpper : {false, true}) {
            // Only y is compared, since x tells nothing about a point on a pole.
            if (const auto y = m_chart.pole(isUpper); y && std::abs(m_chart.place(point).y - *y) < kSamePlace)
                return isUpper ? 1 : -1;
        }
        return 0;
    }

    /// Corners one unit apart at most, strictly between the two places.
    void bridge(OutlineLoop& loop, OdGePoint2d from, OdGePoint2d to) const
    {
        // The places are taken by value because callers pass corners of the very loop that grows
        // here. A length of 2.5 gives 3 steps and so 2 corners; beyond two turns none are added.
        const double length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        const int count = length <= 2 * kTurn ? int(std::ceil(length - kSamePlace)) : 1;
        for (int i = 1; i < count; ++i)
            loop.push_back(cornerAt(from + (to - from) * (double(i) / count)));
    }

    OutlineCorner cornerAt(const OdGePoint2d& place) const { return {place, m_chart.pointAt(place)}; }

    Track follow(OdGePoint3dArray points) const
    {
        const auto first = std::ranges::find_if(points, [&](const OdGePoint3d& point) { return poleAt(point) == 0; });
        if (first == points.end())
            return {};
        // Starting off the poles gives each later point a real x to unroll from. It also keeps
        // points[i + 1] in range below, as the closing copy is no pole either.
        std::ranges::rotate(points, first);
        points.push_back(points.front());
        OutlineLoop corners{{m_chart.place(points[0]), points[0], true}};
        for (size_t i = 1; i < points.size(); ++i) {
            const OdGePoint2d last = corners.back().place;
            OdGePoint2d place = m_chart.place(points[i]);
            // With the last corner at 0.9 turns and this one at -0.05, a turn is added and the
            // loop goes on to 0.95.
            place += {wholeTurns(last.x - place.x), m_chart.wrapsInY() ? wholeTurns(last.y - place.y) : 0};
            if (const int pole = poleAt(points[i]); pole != 0) {
                if (poleAt(points[i + 1]) == pole)
                    continue;
                // On the chart a pole is a line, which the loop follows with the face on its left.
                double run = std::fmod(pole * (last.x - m_chart.place(points[i + 1]).x), kTurn);
                // Makes the run positive, and a run of zero a full turn. On the upper pole,
                // arriving at 0.25 turns and leaving at 0.5 gives -0.25 and so 0.75; the loop goes
                // back to -0.5, which is the same place as 0.5.
                run += run < kSamePlace ? kTurn : 0;
                corners.push_back({{last.x, place.y}, points[i]});
                place.x = last.x - pole * run;
                bridge(corners, corners.back().place, place);
            }
            corners.push_back({place, points[i], true});
        }
        const OdGeVector2d gap = corners.back().place - corners.front().place;
        // The closing copy of the first point has served to measure the gap and would be a
        // duplicate corner.
        corners.pop_back();
        return {std::move(corners), {wholeTurns(gap.x), wholeTurns(gap.y)}};
    }

    /// A ring that is no edge: a pole, or the cut through a whole torus.
    Track levelRing(double y, double direction) const
    {
        Track ring{{cornerAt({0, y})}, {direction * kTurn, 0}};
        bridge(ring.corners, {0, y}, {direction * kTurn, y});
        return ring;
    }

    /// From that corner all the way round to it again.
    static OutlineLoop opened(const Track& ring, size_t start)
    {
        OutlineLoop loop;
        // Takes one corner more than the ring has: with 4 corners and a start at 2 it gives 2, 3,
        // 0, 1, 2, the last three moved on by the gap.
        for (size_t i = start; i <= start + ring.corners.size(); ++i) {
            loop.push_back(ring.corners[i % ring.corners.size()]);
            if (i >= ring.corners.size())
                loop.back().place += ring.gap;
        }
        loop.back().startsEdge = false;
        return loop;
    }

    /// The corner of a ring that is best by a measure of its position along the ring.
    template <class Measure>
    static size_t leastCorner(const Track& ring, Measure measure)
    {
        const auto of = [&](const OutlineCorner& corner) { return measure(corner.place); };
        return std::ranges::min_element(ring.corners, {}, of) - ring.corners.begin();
    }

    /// Between two rings that run opposite ways, the missing ones being poles. The seam keeps clear of the holes.
    OutlineLoop band(std::vector<Track> rings) const
    {
        // Without rings the face covers the whole surface except its holes. The ring added here is
        // the lower one, and the next step pairs it with an upper one.
        if (rings.empty())
            rings.push_back(levelRing(m_chart.pole(false).value_or(-kTurn / 2), 1));
        if (rings.size() == 1) {
            // With the face on its left, a ring that runs towards greater x has the face above it,
            // and otherwise below.
            const bool runsForward = rings[0].gap.x > 0;
            const std::optional<double> pole = m_chart.pole(runsForward);
            if (!pole && !m_chart.wrapsInY())
                return {};
            rings.push_back(levelRing(pole.value_or(kTurn / 2), runsForward ? -1 : 1));
        }
        if (rings[0].gap != -rings[1].gap)
            return {};

        const OdGeVector2d along = rings[0].gap.normal(), across = along.perpVector();
        const auto apart = [&](const OdGePoint2d& a, const OdGePoint2d& b) {
            // Places at 0.9 and 0.1 turns count as 0.2 apart, not 0.8.
            return std::abs(std::remainder(along.dotProduct(a - b), kTurn));
        };
        OutlineLoop outer = opened(rings[0], leastCorner(rings[0], [&](const OdGePoint2d& place) {
                                       double clearance = kTurn;
                                       for (const OutlineLoop& hole : m_holes) {
                                           for (const OutlineCorner& corner : hole)
                                               clearance = std::min(clearance, apart(place, corner.place));
                                       }
                                       return -clearance;
                                   }));
        const OdGePoint2d end = outer.back().place;
        OutlineLoop back =
            opened(rings[1], leastCorner(rings[1], [&](const OdGePoint2d& place) { return apart(place, end); }));
        const OdGeVector2d offset = end - back.front().place;
        shift(back, along * wholeTurns(along.dotProduct(offset)));
        // Puts the second ring ahead of the first by more than nothing and at most a turn. One
        // that lies 0.25 turns behind moves to 0.75 ahead. Where both coincide a full turn opens
        // up, and the slack keeps rounding from closing it.
        if (m_chart.wrapsInY())
            shift(back, across * (std::floor((across.dotProduct(offset) + kSamePlace) / kTurn + 1) * kTurn));

        bridge(outer, end, back.front().place);
        outer.insert(outer.end(), back.begin(), back.end());
        // The seam is walked out and back a turn apart, over the same points of the surface. Its
        // corners start no edge, so it is not drawn.
        bridge(outer, back.back().place, outer.front().place);
        return outer;
    }

    const SurfaceChart& m_chart;
    std::vector<OutlineLoop> m_holes;
};

} // namespace

std::vector<OutlineLoop> outlineOnChart(const SurfaceChart& chart, const std::vector<OdGePoint3dArray>& border)
{
    return Outliner(chart).outline(border);
}

OdGePoint2dArray placesOf(const OutlineLoop& loop)
{
    OdGePoint2dArray places;
    for (const OutlineCorner& corner : loop)
        places.push_back(corner.place);
    return places;
}
