/*
 * Turns each piece of a space curve into plane segments by dropping z: lines stay lines, circular
 * arcs parallel to the plane stay arcs, and everything else becomes chords.
 */
#include "drawing/modeler/area/FlattenedCurve.h"

std::vector<OdGeSegment2d> flattenedCurve(const OdGeCurve3d& curve)
{
    constexpr double kRelativeDeviation = 2e-5;
    std::vector<OdGeSegment2d> segments;
    for (const OdGeCurve3d::Piece& piece : curve.pieces()) {
        const auto* arc = std::get_if<OdGeEllipArc3d>(&piece);
        if (const auto* line = std::get_if<OdGeLineSeg3d>(&piece)) {
            segments.push_back({line->start.convert2d(), line->end.convert2d()});
        } else if (arc && arc->isCircular() && arc->normal().isParallelTo(OdGeVector3d::kZAxis)) {
            const int count = arc->sweep() > kWidestBulgedArc ? 2 : 1;
            // An arc whose normal points down runs clockwise from above, so its bulge is negative.
            // A whole circle gives two steps of 180 degrees, each of bulge 1.
            const double step = arc->sweep() / count, bulge = std::copysign(std::tan(step / 4), arc->normal().z);
            const auto at = [&](int i) { return arc->evalPoint(arc->startAngle + step * i).convert2d(); };
            for (int i = 0; i < count; ++i)
                segments.push_back({at(i), at(i + 1), bulge});
        } else {
            const OdGeCurve3d part(piece);
            // The deviation follows the size of the piece: a diagonal of 100 allows 0.002.
            const OdGePoint3dArray points = part.samplePoints(part.extents().diagonal().length() * kRelativeDeviation);
            for (size_t i = 1; i < points.size(); ++i)
                segments.push_back({points[i - 1].convert2d(), points[i].convert2d()});
        }
    }
    return segments;
}
