/*
 * Turns a shape into shell data: vertices, normals, triangles, edge flags and colours, plus loose
 * polylines. Each edge is first sampled into one list of points, and the faces build their borders
 * from those lists, so neighbours meet at identical points. A flat face is triangulated in its own
 * plane; a curved one is laid out on a chart, triangulated there, refined and given guide lines.
 * Edges that no triangulated face uses end up as wires. The face in hand is kept in a member that
 * the vertex and triangle writers read, so it has to be set first.
 */
#include "drawing/modeler/brep/BrepMesh.h"

#include "drawing/geometry/polygons/Polygon.h"
#include "drawing/modeler/brep/FaceOutline.h"
#include "drawing/modeler/mesh/Refinement.h"

namespace {

/// Empty for an edge whose ends are not in the shape.
OdGePoint3dArray pointsAlong(const Brep& brep, int index)
{
    const Brep::Edge* known = brep.edgeAt(index);
    if (!known)
        return {};
    const Brep::Edge& edge = *known;
    if (!edge.freeFormPoints.empty())
        return edge.freeFormPoints;
    // Both ends come from the vertices and not from the arc, so edges that share a vertex share
    // its exact coordinates.
    OdGePoint3dArray points{brep.vertices[edge.start]};
    if (edge.arc) {
        constexpr double kRoundingSlack = 1e-6;
        // Half a turn gets half of kChordsPerTurn. The slack stops a sweep that rounding left a
        // hair too long from gaining a chord, and the minimum of 2 gives even a tiny arc a point
        // between its ends.
        const int count = std::max(2, int(std::ceil(edge.arc->sweep() / kTwoPi * kChordsPerTurn - kRoundingSlack)));
        for (int i = 1; i < count; ++i)
            points.push_back(edge.arc->evalPoint(edge.arc->startAngle + edge.arc->sweep() * i / count));
    }
    points.push_back(brep.vertices[edge.end]);
    return points;
}

class Mesher {
public:
    Mesher(const Brep& brep, BrepMesh& mesh) : m_mesh(mesh)
    {
        for (int edge = 0; edge < int(brep.edges.size()); ++edge)
            m_edgePoints.push_back(pointsAlong(brep, edge));
        std::vector<bool> isShown(brep.edges.size());
        for (const Brep::Face* face : brep.faces()) {
            if (!addFace(*face))
                continue;
            ++mesh.drawnFaces;
            for (const Brep::Loop& loop : face->loops) {
                // The index needs no check here, since addFace succeeds only after isBounded has
                // found it in range.
                for (const Brep::Coedge& coedge : loop)
                    isShown[coedge.edge] = true;
            }
        }
        for (size_t edge = 0; edge < isShown.size(); ++edge) {
            if (!isShown[edge] && !m_edgePoints[edge].empty())
                mesh.wires.push_back(m_edgePoints[edge]);
        }
    }

private:
    /// With the face on the left, seen from the surface's own outside.
    std::vector<OdGePoint3dArray> borderOf(const Brep::Face& face) const
    {
        std::vector<OdGePoint3dArray> border;
        for (const Brep::Loop& loop : face.loops) {
            OdGePoint3dArray& points = border.emplace_back();
            for (const auto& [edge, isReversed] : loop) {
                const OdGePoint3dArray& along = m_edgePoints[edge];
                // Each edge leaves out its last point, which the next edge supplies. Points A, B,
                // C give A, B forwards and C, B reversed.
                if (isReversed)
                    points.insert(points.end(), along.rbegin(), along.rend() - 1);
                else
                    points.insert(points.end(), along.begin(), along.end() - 1);
            }
            if (face.isReversed)
                std::ranges::reverse(points);
        }
        return border;
    }

    static std::vector<OutlineLoop> outlineOnPlane(const BrepSurface& plane,
                                                   const std::vector<OdGePoint3dArray>& border)
    {
        const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(plane.axis);
        std::vector<OutlineLoop> loops;
        for (const OdGePoint3dArray& points : border) {
            if (points.size() < 3)
                continue;
            loops.emplace_back();
            for (const OdGePoint3d& point : points)
                loops.back().push_back({OdGePoint2d() + (toPlane * (point - plane.origin)).convert2d(), point, true});
        }
        // The largest loop goes first because addTriangles takes the first for the outline and the
        // others for holes. The sign of the area is dropped, so a loop's direction does not
        // matter.
        std::ranges::sort(loops, {}, [](const OutlineLoop& loop) { return -std::abs(polygonArea(placesOf(loop))); });
        return loops;
    }

    /// Whether each of its coedges names an edge that has points.
    bool isBounded(const Brep::Face& face) const
    {
        return std::ranges::all_of(face.loops, [&](const Brep::Loop& loop) {
            return std::ranges::all_of(loop, [&](const Brep::Coedge& coedge) {
                // The cast makes a negative index huge, so one comparison rejects both ends. A
                // face without loops passes, as a whole sphere must.
                return size_t(coedge.edge) < m_edgePoints.size() && !m_edgePoints[coedge.edge].empty();
            });
        });
    }

    bool addFace(const Brep::Face& face)
    {
        if (face.surface.kind == BrepSurface::kFreeForm || !isBounded(face))
            return false;
        m_face = &face;
        const std::vector<OdGePoint3dArray> border = borderOf(face);
        if (face.surface.kind == BrepSurface::kPlane)
            return addTriangles(outlineOnPlane(face.surface, border), nullptr);
        const SurfaceChart chart(face.surface, border);
        const std::vector<OutlineLoop> loops = outlineOnChart(chart, border);
        if (!addTriangles(loops, &chart))
            return false;
        addGuideLines(loops, chart);
        return true;
    }

    bool addTriangles(const std::vector<OutlineLoop>& loops, const SurfaceChart* chart)
    {
        // In chart units, of which kChordsPerTurn make a turn. The diagonal of a unit square,
        // about 1.41, stays below the limit.
        constexpr double kLongestChartEdge = 1.8;
        OutlineLoop corners;
        std::vector<int> holeStarts, edgeEnds;
        for (const OutlineLoop& loop : loops) {
            const int first = int(corners.size());
            if (first > 0)
                holeStarts.push_back(first);
            // For each corner, the corner at the other end of its edge, or -1 on a seam or pole.
            // In a hole of 3 corners that starts at 4, corner 6 leads back to 4 + 3 % 3 = 4.
            for (size_t i = 0; i < loop.size(); ++i)
                edgeEnds.push_back(loop[i].startsEdge ? first + int((i + 1) % loop.size()) : -1);
            corners.insert(corners.end(), loop.begin(), loop.end());
        }
        OdGePoint2dArray places = placesOf(corners);
        if (places.empty() || !std::ranges::all_of(places, &OdGePoint2d::isFinite))
            return false;
        std::vector<OdGeTriangleIndices> triangles = triangulatePolygon(places, holeStarts);
        if (chart)
            refineTriangles(places, triangles, kLongestChartEdge);
        // Places that refinement added begin no edge of the shape.
        edgeEnds.resize(places.size(), -1);

        const int base = int(m_mesh.vertices.size());
        for (size_t i = 0; i < places.size(); ++i) {
            // Corners keep the points they came with, which on an edge the neighbouring face has
            // too. Places after them are evaluated on the chart.
            addVertex(i < corners.size() ? corners[i].point : chart->pointAt(places[i]),
                      chart ? chart->normalAt(places[i]) : m_face->surface.axis);
        }
        const auto isEdge = [&](int a, int b) { return edgeEnds[a] == b || edgeEnds[b] == a; };
        for (auto [a, b, c] : triangles) {
            // Turns the winding round to match the normals that addVertex negates. The swap comes
            // before the flags are worked out, so that they follow the final order of the sides.
            if (m_face->isReversed)
                std::swap(b, c);
            addTriangle({base + a, base + b, base + c}, {isEdge(a, b), isEdge(b, c), isEdge(c, a)});
        }
        return !triangles.empty();
    }

    /// At each quarter turn, both ways where the surface bends both ways.
    void addGuideLines(const std::vector<OutlineLoop>& loops, const SurfaceChart& chart)
    {
        constexpr double kQuarter = kChordsPerTurn / 4, kInset = 1e-9;
        const OdGeExtents2d box = extentsOf(placesOf(loops.front()));
        // The inset moves a line that would lie on the lower border just inside it. A full turn
        // from 0 gets lines at 0, 1, 2 and 3 quarters; one at 4 would repeat the first.
        for (double x = std::ceil(box.min.x / kQuarter - kInset) * kQuarter; x < box.max.x - kInset; x += kQuarter)
            addGuideLine({x + kInset, box.min.y}, {x + kInset, box.max.y}, loops, chart);
        if (m_face->surface.kind == BrepSurface::kCone)
            return;
        for (double y = std::ceil(box.min.y / kQuarter - kInset) * kQuarter; y < box.max.y - kInset; y += kQuarter)
            addGuideLine({box.min.x, y + kInset}, {box.max.x, y + kInset}, loops, chart);
    }

    void addGuideLine(const OdGePoint2d& start, const OdGePoint2d& end, const std::vector<OutlineLoop>& loops,
                      const SurfaceChart& chart)
    {
        // Every loop begins or ends a stretch where the line crosses it.
        std::vector<double> crossings;
        for (const OutlineLoop& loop : loops) {
            for (const OdGeInterval& inside : clipSegment(start, end, placesOf(loop)))
                crossings.insert(crossings.end(), {inside.lower, inside.upper});
        }
        std::ranges::sort(crossings);
        // With the outline covering 0 to 1 and a hole 0.3 to 0.6, the sorted values pair up as 0
        // to 0.3 and 0.6 to 1. Each interval adds two values, so their number is even.
        for (size_t i = 0; i < crossings.size(); i += 2) {
            const OdGeVector2d run = (end - start) * (crossings[i + 1] - crossings[i]);
            // About one step for each chart unit, and at least one, since the count is a divisor
            // below.
            const int count = int(std::clamp<double>(std::round(run.length()), 1, kChordsPerTurn));
            for (int step = 0; step <= count; ++step) {
                const OdGePoint2d place = start + (end - start) * crossings[i] + run * (double(step) / count);
                const int vertex = addVertex(chart.pointAt(place), chart.normalAt(place));
                // The previous step's vertex is the one before this in the mesh, so nothing else
                // may add vertices in between.
                if (step > 0)
                    addTriangle({vertex - 1, vertex, vertex}, {true, false, false});
            }
        }
    }

    int addVertex(const OdGePoint3d& point, const OdGeVector3d& normal)
    {
        m_mesh.vertices.push_back(point);
        m_mesh.normals.push_back(m_face->isReversed ? -normal : normal);
        return int(m_mesh.vertices.size()) - 1;
    }

    void addTriangle(const OdGeTriangleIndices& corners, const std::array<bool, 3>& isEdge)
    {
        m_mesh.faces.insert(m_mesh.faces.end(), {3, corners[0], corners[1], corners[2]});
        // One flag for each side, in the order first to second, second to third, third to first.
        m_mesh.edgeVisibility.insert(m_mesh.edgeVisibility.end(), isEdge.begin(), isEdge.end());
        m_mesh.colors.push_back(m_face->color);
    }

    BrepMesh& m_mesh;
    // Indexed like the edges of the shape, with an empty list where an edge has no usable ends.
    std::vector<OdGePoint3dArray> m_edgePoints;
    const Brep::Face* m_face = nullptr;
};

} // namespace

BrepMesh::BrepMesh(const Brep& brep)
{
    Mesher(brep, *this);
}
