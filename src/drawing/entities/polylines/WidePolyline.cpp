#include "drawing/entities/polylines/WidePolyline.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/polylines/FlatPolyline.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

namespace {

/// One segment with its half widths, and at each end the way from the centre line to the left edge, per unit of those.
struct Band {
    OdGeSegment2d segment;
    double startReach;
    double endReach;
    OdGeVector2d startSide;
    OdGeVector2d endSide;
};

void mitre(Band& arriving, Band& leaving)
{
    // A sharper bend would throw the corner far out, so it keeps its square ends.
    constexpr double kLeastCosine = -0.88;
    const double cosine = arriving.endSide.dotProduct(leaving.startSide);
    if (arriving.segment.isArc() || leaving.segment.isArc() || arriving.endReach != leaving.startReach ||
        cosine < kLeastCosine)
        return;
    arriving.endSide = leaving.startSide = (arriving.endSide + leaving.startSide) / (1 + cosine);
}

std::vector<Band> bandsOf(const FlatPolyline& polyline)
{
    const OdGePolyline2d line = polyline.centerLine();
    const auto reach = [&](double width) {
        return std::abs(polyline.constantWidth != 0 ? polyline.constantWidth : width) / 2;
    };
    std::vector<Band> bands;
    for (size_t i = 0; i < line.numSegments(); ++i) {
        const OdGeSegment2d segment = line.segmentAt(i);
        if (segment.start != segment.end)
            bands.push_back({segment, reach(polyline.vertices[i].startWidth), reach(polyline.vertices[i].endWidth),
                             segment.tangentAt(0).perpVector(), segment.tangentAt(1).perpVector()});
    }
    for (size_t i = 1; i < bands.size(); ++i)
        mitre(bands[i - 1], bands[i]);
    if (polyline.isClosed && bands.size() > 1)
        mitre(bands.back(), bands.front());
    return bands;
}

OdGePoint3dArray outlineOf(OdGiWorldDraw& sink, const Band& band, const OdGeMatrix3d& toWorld)
{
    int steps = 1;
    if (band.segment.isArc()) {
        const double radius = band.segment.radius() + std::max(band.startReach, band.endReach);
        steps = arcChordCount(radius, band.segment.sweep(), flatteningDeviation(sink, {{}, {radius, radius, 0}}));
    }
    OdGePoint3dArray outline(2 * (steps + 1));
    for (int i = 0; i <= steps; ++i) {
        const double param = double(i) / steps;
        const OdGeVector2d side = i == 0       ? band.startSide
                                  : i == steps ? band.endSide
                                               : band.segment.tangentAt(param).perpVector();
        const OdGeVector2d toLeft = side * std::lerp(band.startReach, band.endReach, param);
        const OdGePoint2d middle = band.segment.evalPoint(param);
        outline[i] = toWorld * (middle - toLeft).atHeight();
        outline[outline.size() - 1 - i] = toWorld * (middle + toLeft).atHeight();
    }
    return outline;
}

} // namespace

void drawWidePolyline(OdGiWorldDraw& sink, const FlatPolyline& polyline)
{
    const OdGeMatrix3d toWorld = polyline.planeToWorld();
    const OdGeVector3d rise = polyline.normal * polyline.thickness;
    const bool isFilled = showsFills(sink);
    for (const Band& band : bandsOf(polyline)) {
        if (band.startReach != 0 || band.endReach != 0) {
            drawSlab(sink, outlineOf(sink, band, toWorld), rise);
        } else if (!isFilled || polyline.thickness != 0) {
            const OdGePolyline2d thin{{{band.segment.start, band.segment.bulge}, {band.segment.end}}};
            drawCurve(sink, thin.asCurve(toWorld), rise);
        }
    }
    // The centre line keeps a band in sight when it is thinner than a pixel, and is what snaps find.
    if (isFilled && polyline.thickness == 0)
        drawCurve(sink, polyline.geometry());
}
