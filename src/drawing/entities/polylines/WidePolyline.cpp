/*
 * Draws a polyline with widths as one stretch per segment. stretchesOf works out the half widths
 * and edge directions in the plane, and mitre joins neighbours there; appendStretch then carries
 * each stretch into world coordinates. Filled and without thickness, they all go out as a single
 * band; otherwise each is flattened and drawn by itself.
 */
#include "drawing/entities/polylines/WidePolyline.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/polylines/FlatPolyline.h"

namespace {

/// One segment with its half widths, and at each end the way from the centre line to the left edge, per unit of those.
struct Stretch {
    OdGeSegment2d segment;
    double startReach;
    double endReach;
    OdGeVector2d startSide;
    OdGeVector2d endSide;
};

// Dividing the sum of two unit sides by 1 + cosine puts the corner where both edges meet. At a
// right angle, (0, 1) and (-1, 0) give (-1, 1), the outer corner of a square. At the limit of
// -0.88 the corner lies about 4.1 half widths away, and at -1 the division would be by zero.
void mitre(Stretch& arriving, Stretch& leaving)
{
    // A sharper bend would throw the corner far out, so it keeps its square ends.
    constexpr double kLeastCosine = -0.88;
    const double cosine = arriving.endSide.dotProduct(leaving.startSide);
    // Arcs and unequal widths are left square, since the formula holds only for straight edges at
    // the same distance from the centre line.
    if (arriving.segment.isArc() || leaving.segment.isArc() || arriving.endReach != leaving.startReach ||
        cosine < kLeastCosine)
        return;
    arriving.endSide = leaving.startSide = (arriving.endSide + leaving.startSide) / (1 + cosine);
}

std::vector<Stretch> stretchesOf(const FlatPolyline& polyline)
{
    const OdGePolyline2d line = polyline.centerLine();
    // A constant width other than 0 outranks the width of the vertex.
    const auto reach = [&](double width) {
        return std::abs(polyline.constantWidth != 0 ? polyline.constantWidth : width) / 2;
    };
    std::vector<Stretch> stretches;
    for (size_t i = 0; i < line.numSegments(); ++i) {
        const OdGeSegment2d segment = line.segmentAt(i);
        // A segment without length has no direction to take a side from. It is dropped before
        // mitring, so the segments around it still join, while `i` goes on matching the vertex
        // that holds the widths.
        if (segment.start != segment.end)
            stretches.push_back({segment, reach(polyline.vertices[i].startWidth), reach(polyline.vertices[i].endWidth),
                                 segment.tangentAt(0).perpVector(), segment.tangentAt(1).perpVector()});
    }
    for (size_t i = 1; i < stretches.size(); ++i)
        mitre(stretches[i - 1], stretches[i]);
    // A lone stretch would be mitred with itself.
    if (polyline.isClosed && stretches.size() > 1)
        mitre(stretches.back(), stretches.front());
    return stretches;
}

/// In the plane's coordinates.
OdGiArc arcOf(const OdGeSegment2d& segment)
{
    const OdGePoint3d center = segment.center().atHeight();
    const double radius = segment.radius();
    return {center, {radius, 0, 0}, {0, radius, 0}, (segment.start - segment.center()).angle(), segment.sweep()};
}

void appendStretch(const Stretch& stretch, const OdGeMatrix3d& toWorld, OdGiBand& band)
{
    const OdGeSegment2d& segment = stretch.segment;
    // The bend notes the index of its start point, so it has to be added before the points. Each
    // stretch adds two, which gives an arc in second place the index 2.
    if (segment.isArc())
        band.bends.push_back({band.points.size(), arcOf(segment).transformedBy(toWorld)});
    for (const auto& [end, side, reach] : {std::tuple(segment.start, stretch.startSide, stretch.startReach),
                                           std::tuple(segment.end, stretch.endSide, stretch.endReach)}) {
        band.points.push_back(toWorld * end.atHeight());
        band.sides.push_back(toWorld * OdGeVector3d{side.x, side.y, 0} * reach);
    }
}

} // namespace

void drawWidePolyline(OdGiWorldDraw& sink, const FlatPolyline& polyline)
{
    const OdGeMatrix3d toWorld = polyline.planeToWorld();
    const OdGeVector3d rise = polyline.normal * polyline.thickness;
    const bool isOneBand = showsFills(sink) && polyline.thickness == 0;
    OdGiBand band;
    for (const Stretch& stretch : stretchesOf(polyline)) {
        appendStretch(stretch, toWorld, band);
        if (isOneBand)
            continue;
        // Outlines and walls are drawn as they are cut here.
        const OdGiBand piece = std::exchange(band, {}).flattened(
            stretch.segment.isArc() ? flatteningDeviation(sink, {{}, {stretch.segment.length(), 0, 0}}) : 0);
        // A piece with an outline becomes a slab. One without is reduced to its centre line,
        // raised to a wall if there is a thickness.
        if (const std::vector<OdGePoint3dArray> outlines = piece.outlines(); !outlines.empty())
            drawSlab(sink, outlines.front(), rise);
        else if (polyline.thickness != 0)
            drawWall(sink, piece.points, rise);
        else
            sink.polyline(piece.points);
    }
    // Only the single band is still full here, because the loop empties `band` after each separate
    // piece.
    if (!band.points.empty())
        sink.band(band);
}
