/*
 * Builds a box, a sphere, a frustum and flat sheets by filling in vertices, edges and faces whose
 * loops refer to edges by index. In the box and the frustum an edge between two faces is stored
 * once and used in opposite directions. Sheets append separate vertices and edges for each loop
 * and share none.
 */
#include "drawing/modeler/brep/Primitives.h"

namespace {

BrepSurface planeThrough(const OdGePoint3d& point, const OdGeVector3d& normal)
{
    return {.origin = point, .axis = normal, .reference = normal.perpVector()};
}

/// The straight edge between two vertices, made if no face has it yet.
Brep::Coedge sharedEdge(Brep& brep, int from, int to)
{
    for (int i = 0; i < int(brep.edges.size()); ++i) {
        // Neighbouring faces pass their common edge in opposite directions, so only the opposite
        // one is looked for. In the box the first face makes 0 to 2, and the fifth, going from 2
        // to 0, reuses it.
        if (brep.edges[i].start == to && brep.edges[i].end == from)
            return {i, true};
    }
    brep.edges.push_back({from, to});
    return {int(brep.edges.size()) - 1};
}

Brep::Loop addLoop(Brep& brep, const OdGeCurve3d& curve)
{
    constexpr double kSplineDeviation = 1e-5;
    const int first = int(brep.vertices.size());
    Brep::Loop loop;
    const auto addEdge = [&](const OdGePoint3d& start, std::optional<OdGeEllipArc3d> arc) {
        const int vertex = int(brep.vertices.size());
        brep.vertices.push_back(start);
        loop.push_back({int(brep.edges.size())});
        brep.edges.push_back({vertex, vertex + 1, arc});
    };
    for (const OdGeCurve3d::Piece& piece : curve.pieces()) {
        if (const auto* arc = std::get_if<OdGeEllipArc3d>(&piece)) {
            addEdge(arc->startPoint(), *arc);
            continue;
        }
        const OdGeCurve3d part(piece);
        // The allowed deviation grows with the piece, so small and large curves get chords of like
        // fineness.
        const OdGePoint3dArray points = part.samplePoints(part.extents().diagonal().length() * kSplineDeviation);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // Equal neighbours would make an edge without length. The last sample is left to the
            // next piece, which starts there.
            if (!points[i].isEqualTo(points[i + 1]))
                addEdge(points[i], std::nullopt);
        }
    }
    // Each edge was given the following vertex as its end, and the last has none. Three edges in
    // an empty shape run 0 to 1, 1 to 2 and 2 to 3, and that 3 becomes 0.
    if (!loop.empty())
        brep.edges.back().end = first;
    return loop;
}

} // namespace

Brep boxBrep(const OdGeVector3d& size)
{
    // Bits 0, 1 and 2 of a corner's number tell its side along X, Y and Z.
    constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Brep brep;
    for (int corner = 0; corner < 8; ++corner) {
        // For a size of 2, 4, 6, corner 5 has bits 0 and 2 set and lies at 1, -2, 3.
        const auto side = [&](int axis) { return (corner >> axis & 1 ? size[axis] : -size[axis]) / 2; };
        brep.vertices.push_back({side(0), side(1), side(2)});
    }
    Brep::Shell shell;
    for (const auto& corners : kFaces) {
        Brep::Loop loop;
        for (int i = 0; i < 4; ++i)
            loop.push_back(sharedEdge(brep, corners[i], corners[(i + 1) % 4]));
        // As the box is centred on the origin, the vector to a face's centre points straight
        // outwards.
        const OdGePoint3d centre = brep.vertices[corners[0]].midpointTo(brep.vertices[corners[2]]);
        shell.push_back({.surface = planeThrough(centre, centre.asVector().normal()), .loops = {loop}});
    }
    brep.lumps = {{shell}};
    return brep;
}

Brep sphereBrep(double radius)
{
    // Without loops the face is the whole surface, and the outliner closes it at both poles.
    const Brep::Face face{.surface = {.kind = BrepSurface::kSphere, .radius = radius}};
    return {.lumps = {Brep::Lump{Brep::Shell{face}}}};
}

Brep frustumBrep(double height, double baseRadius, double topRadius)
{
    const OdGePoint3d base{0, 0, -height / 2}, top{0, 0, height / 2};
    Brep brep;
    for (const auto& [centre, radius] : {std::pair(base, baseRadius), std::pair(top, topRadius)}) {
        const int vertex = int(brep.vertices.size());
        brep.vertices.push_back(centre + OdGeVector3d::kXAxis * radius);
        brep.edges.push_back({vertex, vertex});
        // At radius 0 the edge stays a mere point, so that the side keeps its second loop.
        if (radius > 0)
            brep.edges.back().arc = OdGeEllipArc3d{centre, {radius, 0, 0}, {0, radius, 0}};
    }
    const auto ring = [](int edge, bool isReversed) { return Brep::Loop{Brep::Coedge{edge, isReversed}}; };
    // The slope is the change of radius per unit of height: from 4 to 1 over 10 it is -0.3.
    const BrepSurface side{
        .kind = BrepSurface::kCone, .origin = base, .radius = baseRadius, .slope = (topRadius - baseRadius) / height};
    Brep::Shell shell{{.surface = side, .loops = {ring(0, false), ring(1, true)}},
                      {.surface = planeThrough(base, -OdGeVector3d::kZAxis), .loops = {ring(0, true)}}};
    if (topRadius > 0)
        shell.push_back({.surface = planeThrough(top, OdGeVector3d::kZAxis), .loops = {ring(1, false)}});
    brep.lumps = {{shell}};
    return brep;
}

Brep sheetBrep(const std::vector<std::vector<OdGeCurve3d>>& faces, const OdGeVector3d& normal)
{
    Brep brep;
    for (const std::vector<OdGeCurve3d>& curves : faces) {
        // Each list needs at least one curve, whose start fixes the plane.
        Brep::Face face{.surface = planeThrough(curves.front().startPoint(), normal), .isSheet = true};
        for (const OdGeCurve3d& curve : curves)
            face.loops.push_back(addLoop(brep, curve));
        brep.lumps.push_back({Brep::Shell{face}});
    }
    return brep;
}
