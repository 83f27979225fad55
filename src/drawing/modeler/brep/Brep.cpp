/*
 * Answers questions about a boundary shape and moves it as a whole. Coedges name edges by index
 * and edges name vertices by index, so curveOf and the checks go through edgeAt, which refuses an
 * index that leads nowhere. isExact and hasSplines share one pass over faces and edges and differ
 * only in what they accept.
 */
#include "drawing/modeler/brep/Brep.h"

namespace {

// Moves the surface of a face, and turns its loops if the matrix mirrors. The slope and ratio of a
// cone are proportions, so one scale for all directions leaves them as they are.
void transformFace(Brep::Face& face, const OdGeMatrix3d& matrix)
{
    BrepSurface& surface = face.surface;
    surface.origin = matrix * surface.origin;
    surface.axis = (matrix * surface.axis).normal();
    surface.reference = (matrix * surface.reference).normal();
    surface.radius *= matrix.scale();
    surface.tubeRadius *= matrix.scale();
    surface.fitTolerance *= matrix.scale();
    // The spline is shared with the shape that was copied, so a new one is made and the old one
    // left alone.
    if (surface.spline)
        surface.spline = std::make_shared<const SplineSurface>(surface.spline->transformedBy(matrix));
    if (matrix.det() > 0)
        return;
    // A mirror turns a spline's own outside inwards.
    face.isReversed ^= surface.kind == BrepSurface::kSpline;
    for (Brep::Loop& loop : face.loops) {
        // A mirror puts the face on the right of its loops. Turning both the order and each coedge
        // runs the loop the other way and keeps it connected: a, b, c becomes c, b, a, each
        // reversed.
        std::ranges::reverse(loop);
        for (Brep::Coedge& coedge : loop)
            coedge.isReversed = !coedge.isReversed;
    }
}

} // namespace

std::vector<const Brep::Face*> Brep::faces() const
{
    std::vector<const Face*> all;
    for (const Lump& lump : lumps) {
        for (const Shell& shell : lump) {
            for (const Face& face : shell)
                all.push_back(&face);
        }
    }
    return all;
}

const Brep::Edge* Brep::edgeAt(int index) const
{
    // The cast makes a negative index huge, so one comparison refuses both kinds of bad index.
    if (size_t(index) >= edges.size())
        return nullptr;
    const Edge& edge = edges[index];
    return size_t(edge.start) < vertices.size() && size_t(edge.end) < vertices.size() ? &edge : nullptr;
}

OdGeCurve3d Brep::curveOf(const Coedge& coedge) const
{
    OdGeCurve3d curve;
    const Edge* known = edgeAt(coedge.edge);
    if (!known)
        return curve;
    const Edge& edge = *known;
    // An arc goes before points, and points before a straight line. An edge with neither that
    // returns to its vertex adds nothing.
    if (edge.arc)
        curve.append(*edge.arc);
    else if (!edge.freeFormPoints.empty())
        curve = OdGeCurve3d::polyline(edge.freeFormPoints);
    else if (edge.start != edge.end)
        curve.append(OdGeLineSeg3d{vertices[edge.start], vertices[edge.end]});
    return coedge.isReversed ? curve.reversed() : curve;
}

namespace {

/// Whether the shape has faces, lost none, and all of them and all their edges pass.
template <class FaceTest, class EdgeTest>
bool isEveryPart(const Brep& brep, FaceTest isFaceKept, EdgeTest isEdgeKept)
{
    std::vector<bool> isUsed(brep.edges.size());
    for (const Brep::Face* face : brep.faces()) {
        if (!isFaceKept(*face))
            return false;
        for (const Brep::Loop& loop : face->loops) {
            for (const Brep::Coedge& coedge : loop) {
                const Brep::Edge* edge = brep.edgeAt(coedge.edge);
                if (!edge)
                    return false;
                // An entry stays false for an edge that no face uses and is false for one that
                // fails the test, so a single search at the end finds both.
                isUsed[coedge.edge] = isEdgeKept(*edge);
            }
        }
    }
    return !brep.lumps.empty() && !brep.hasLostFaces && std::find(isUsed.begin(), isUsed.end(), false) == isUsed.end();
}

} // namespace

// Stricter than hasSplines on faces and edges alike, so an exact shape passes that too.
bool Brep::isExact() const
{
    return isEveryPart(
        *this,
        [](const Face& face) {
            return face.surface.kind != BrepSurface::kSpline && face.surface.kind != BrepSurface::kFreeForm;
        },
        [](const Edge& edge) { return edge.freeFormPoints.empty(); });
}

bool Brep::hasSplines() const
{
    return isEveryPart(
        *this, [](const Face& face) { return face.surface.kind != BrepSurface::kFreeForm; },
        [](const Edge& edge) { return edge.freeFormPoints.empty() || edge.spline; });
}

bool Brep::isApproximate() const
{
    return std::ranges::any_of(faces(), [](const Face* face) { return face->surface.isApproximate; }) ||
           std::ranges::any_of(edges, &Edge::isApproximate);
}

// Works on a copy. Indexes need no change, and an edge's points and spline move together, so they
// still follow each other.
Brep Brep::transformedBy(const OdGeMatrix3d& matrix) const
{
    Brep moved = *this;
    for (OdGePoint3d& vertex : moved.vertices)
        vertex = matrix * vertex;
    for (Edge& edge : moved.edges) {
        if (edge.arc)
            edge.arc = edge.arc->transformedBy(matrix);
        for (OdGePoint3d& point : edge.freeFormPoints)
            point = matrix * point;
        if (edge.spline)
            edge.spline = std::make_shared<const OdGeNurbCurve3d>(edge.spline->transformedBy(matrix));
    }
    for (Lump& lump : moved.lumps) {
        for (Shell& shell : lump) {
            for (Face& face : shell)
                transformFace(face, matrix);
        }
    }
    return moved;
}
