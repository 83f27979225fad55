/*
 * Sends curves to the sink, flat or raised. Without a rise, lines and splines are gathered into
 * polylines and arcs go out as arcs; with one, each piece is sampled and becomes a wall. A raised
 * slab is two flat faces with a wall between them.
 */
#include "drawing/entities/curves/CurveDrawing.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "drawing/geometry/polygons/Polygon.h"

namespace {

constexpr double kRelativeDeviation = 2e-4;

// An arc breaks the run: line, line, arc, line gives a polyline of three points, the arc and a
// polyline of two. A line adds its start only to an empty run, so pieces must follow on from one
// another.
void drawPieces(OdGiWorldDraw& sink, const OdGeCurve3d& curve)
{
    OdGePoint3dArray run;
    const auto endRun = [&] {
        if (!run.empty())
            sink.polyline(run);
        run.clear();
    };
    for (const OdGeCurve3d::Piece& piece : curve.pieces()) {
        if (const auto* line = std::get_if<OdGeLineSeg3d>(&piece)) {
            if (run.empty())
                run.push_back(line->start);
            run.push_back(line->end);
        } else if (const auto* arc = std::get_if<OdGeEllipArc3d>(&piece)) {
            endRun();
            drawArc(sink, *arc);
        } else {
            const auto& spline = std::get<OdGeNurbCurve3d>(piece);
            spline.appendSamplePoints(flatteningDeviation(sink, extentsOf(spline.controlPoints)), run);
        }
    }
    endRun();
}

} // namespace

double flatteningDeviation(OdGiWorldDraw& sink, const OdGeExtents3d& extents)
{
    const double asked = sink.deviation();
    // A sink that asks for no deviation gets a share of the size: 0.02 for a diagonal of 100.
    return asked > 0 ? asked : extents.diagonal().length() * kRelativeDeviation;
}

void drawCurve(OdGiWorldDraw& sink, const OdGeCurve3d& curve, const OdGeVector3d& rise)
{
    if (rise == OdGeVector3d{})
        return drawPieces(sink, curve);
    // Pieces get separate walls, so the joints between them keep visible edges.
    for (const OdGeCurve3d::Piece& piece : curve.pieces()) {
        const OdGeCurve3d alone(piece);
        drawWall(sink, alone.samplePoints(alone.extents().diagonal().length() * kRelativeDeviation), rise);
    }
}

void drawArc(OdGiWorldDraw& sink, const OdGeEllipArc3d& arc, const OdGeVector3d& rise)
{
    if (rise == OdGeVector3d{})
        sink.arc({arc.center, arc.majorAxis, arc.minorAxis, arc.startAngle, arc.sweep()});
    else
        drawCurve(sink, OdGeCurve3d(arc), rise);
}

void drawWall(OdGiWorldDraw& sink, std::span<const OdGePoint3d> foot, const OdGeVector3d& rise)
{
    constexpr double kGentleBend = toRadians(15);
    if (foot.size() < 2)
        return;
    const int last = int(foot.size()) - 1;
    // The ends are tested first, which keeps the neighbours' indexes in range.
    const auto showsSeam = [&](int i) -> std::uint8_t {
        return i == 0 || i == last || (foot[i] - foot[i - 1]).angleTo(foot[i + 1] - foot[i]) > kGentleBend;
    };
    OdGePoint3dArray vertices;
    std::vector<std::int32_t> faces;
    std::vector<std::uint8_t> edges;
    for (int i = 0; i <= last; ++i) {
        vertices.insert(vertices.end(), {foot[i], foot[i] + rise});
        if (i < last) {
            // Point i has its foot at vertex 2i and its top at 2i + 1, so face 1 has the corners
            // 2, 4, 5, 3. The edge flags follow the same round: foot, far seam, top, near seam.
            faces.insert(faces.end(), {4, 2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1});
            edges.insert(edges.end(), {1, showsSeam(i + 1), 1, showsSeam(i)});
        }
    }
    sink.shell({.vertices = vertices, .faces = faces, .edgeVisibility = edges});
}

void drawSlab(OdGiWorldDraw& sink, OdGePoint3dArray outline, const OdGeVector3d& rise)
{
    if (rise == OdGeVector3d{}) {
        if (showsFills(sink))
            sink.polygon(std::move(outline));
        else
            sink.polyline(outline, true);
        return;
    }
    drawSlab(sink, outline, {});
    // The wall needs the first corner again to close: four corners make five points and four
    // faces.
    outline.push_back(outline.front());
    drawWall(sink, outline, rise);
    outline.pop_back();
    for (OdGePoint3d& corner : outline)
        corner += rise;
    drawSlab(sink, std::move(outline), {});
}

bool showsFills(const OdGiWorldDraw& sink)
{
    // Without a database there is no setting to ask, so areas are filled.
    return !sink.database() || sink.database()->header().fillmode;
}
