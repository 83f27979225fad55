#include "drawing/modeler/brep/Brep.h"

namespace {

void transformFace(Brep::Face& face, const OdGeMatrix3d& matrix)
{
    BrepSurface& surface = face.surface;
    surface.origin = matrix * surface.origin;
    surface.axis = (matrix * surface.axis).normal();
    surface.reference = (matrix * surface.reference).normal();
    surface.radius *= matrix.scale();
    surface.tubeRadius *= matrix.scale();
    if (matrix.det() > 0)
        return;
    for (Brep::Loop& loop : face.loops) {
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
    if (edge.arc)
        curve.append(*edge.arc);
    else if (!edge.freeFormPoints.empty())
        curve = OdGeCurve3d::polyline(edge.freeFormPoints);
    else if (edge.start != edge.end)
        curve.append(OdGeLineSeg3d{vertices[edge.start], vertices[edge.end]});
    return coedge.isReversed ? curve.reversed() : curve;
}

bool Brep::isExact() const
{
    std::vector<bool> isUsed(edges.size());
    for (const Face* face : faces()) {
        if (face->surface.kind == BrepSurface::kFreeForm)
            return false;
        for (const Loop& loop : face->loops) {
            for (const Coedge& coedge : loop) {
                const Edge* edge = edgeAt(coedge.edge);
                if (!edge)
                    return false;
                isUsed[coedge.edge] = edge->freeFormPoints.empty();
            }
        }
    }
    return !lumps.empty() && !hasLostFaces && std::find(isUsed.begin(), isUsed.end(), false) == isUsed.end();
}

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
    }
    for (Lump& lump : moved.lumps) {
        for (Shell& shell : lump) {
            for (Face& face : shell)
                transformFace(face, matrix);
        }
    }
    return moved;
}
