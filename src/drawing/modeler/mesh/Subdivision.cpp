/*
 * Computes one level of subdivision as offsets that are gathered first and applied last. Creases
 * are marked first, then each face adds its middle point and pulls on its edges and corners, then
 * each edge places its own point and pulls on its two ends, and at last the old vertices move.
 * Each step reads what the earlier ones gathered, so their order is fixed. Positions are read from
 * the input mesh throughout, so no step sees a point that has already moved.
 */
#include "drawing/modeler/mesh/Subdivision.h"

#include "drawing/modeler/mesh/MeshEdges.h"

namespace {

/// Gathers the offsets from one point to others; offsets keep their precision far from the origin.
struct Pull {
    OdGeVector3d sum;
    int count = 0;

    void add(const OdGeVector3d& offset)
    {
        sum += offset;
        ++count;
    }
    OdGeVector3d mean() const { return sum / count; }
};

struct VertexPulls {
    Pull faces;
    Pull edges;
    Pull sharpEdges;

    OdGeVector3d move() const
    {
        // A vertex without edges counts as a corner too, since 0 equals 0, which keeps the means
        // below from dividing by zero. So does the corner of a lone quadrilateral, whose two edges
        // are both borders.
        const bool isCorner = sharpEdges.count > 2 || sharpEdges.count == edges.count;
        if (isCorner)
            return {};
        // With neighbours a and b along the crease this moves by (a + b) / 8 in offsets, the usual
        // weights 1/8, 3/4, 1/8. A single sharp edge is not enough and falls through to the smooth
        // rule.
        if (sharpEdges.count == 2)
            return sharpEdges.mean() / 4;
        // Catmull-Clark's (F + 2R + (n - 3)P) / n, written as an offset from P. The edge offsets
        // reach to the far ends and not to the midpoints, so they already contain the factor 2.
        return (faces.mean() + edges.mean()) / edges.count;
    }
};

QRgb meanColor(const std::vector<QRgb>& colors, std::span<const int32_t> vertices)
{
    const auto mean = [&](int (*channel)(QRgb)) {
        // Starting at half the count rounds to nearest: 10 and 11 give (1 + 21) / 2 = 11. The list
        // must not be empty.
        size_t sum = vertices.size() / 2;
        for (const int32_t vertex : vertices)
            sum += channel(colors[vertex]);
        return int(sum / vertices.size());
    };
    return qRgb(mean(qRed), mean(qGreen), mean(qBlue));
}

/// The new vertices are the old ones, then one for each edge, then one for each face.
class Subdivider {
public:
    explicit Subdivider(const SubdivisionMesh& mesh)
        : m_mesh(mesh),
          m_edges(mesh.faces, mesh.vertices.size()),
          m_vertexPulls(mesh.vertices.size()),
          m_edgePulls(m_edges.edges().size()),
          m_isCreased(m_edges.edges().size())
    {
        m_result.vertices = mesh.vertices;
        // Room for the edge points comes first, so that splitFace can append the face points
        // behind them while splitEdge fills the gap later.
        m_result.vertices.resize(edgeVertex(int32_t(m_edgePulls.size())));
        m_result.vertexColors = mesh.vertexColors;
        if (!mesh.vertexColors.empty()) {
            for (const MeshEdges::Edge& edge : m_edges.edges())
                m_result.vertexColors.push_back(meanColor(mesh.vertexColors, edge));
        }
    }

    SubdivisionMesh run()
    {
        splitCreases();
        forEachFace(m_mesh.faces, [this](std::span<const int32_t> corners, size_t) { splitFace(corners); });
        for (int32_t edge = 0; edge < int32_t(m_edgePulls.size()); ++edge)
            splitEdge(edge);
        for (size_t vertex = 0; vertex < m_vertexPulls.size(); ++vertex)
            m_result.vertices[vertex] += m_vertexPulls[vertex].move();
        return std::move(m_result);
    }

private:
    int32_t edgeVertex(int32_t edge) const { return int32_t(m_mesh.vertices.size()) + edge; }

    void splitCreases()
    {
        for (const SubdivisionMesh::Crease& crease : m_mesh.creases) {
            const int32_t edge = m_edges.indexOf(crease.from, crease.to);
            if (edge < 0 || crease.sharpness == 0)
                continue;
            m_isCreased[edge] = true;
            // Sharpness 2.5 goes on as 1.5, then 0.5, then not at all; a negative one is handed
            // down unchanged. Even 0.5 makes the edge fully sharp at this level.
            const double left = crease.sharpness < 0 ? crease.sharpness : std::max(crease.sharpness - 1, 0.);
            if (left != 0) {
                m_result.creases.push_back({crease.from, edgeVertex(edge), left});
                m_result.creases.push_back({crease.to, edgeVertex(edge), left});
            }
        }
    }

    void splitFace(std::span<const int32_t> corners)
    {
        const OdGePoint3dArray& points = m_mesh.vertices;
        Pull pull;
        for (const int32_t corner : corners)
            pull.add(points[corner] - points[corners.front()]);
        const OdGePoint3d middle = points[corners.front()] + pull.mean();
        const int32_t middleVertex = int32_t(m_result.vertices.size());
        m_result.vertices.push_back(middle);
        if (!m_mesh.vertexColors.empty())
            m_result.vertexColors.push_back(meanColor(m_mesh.vertexColors, corners));

        int32_t arriving = m_edges.indexOf(corners.back(), corners.front());
        for (size_t i = 0; i < corners.size(); ++i) {
            const int32_t corner = corners[i];
            const int32_t next = corners[(i + 1) % corners.size()];
            const int32_t leaving = m_edges.indexOf(corner, next);
            m_vertexPulls[corner].faces.add(middle - points[corner]);
            m_edgePulls[leaving].add(middle - points[corner].midpointTo(points[next]));
            m_result.faces.insert(m_result.faces.end(),
                                  {4, corner, edgeVertex(leaving), middleVertex, edgeVertex(arriving)});
            arriving = leaving;
        }
    }

    void splitEdge(int32_t edge)
    {
        const auto [from, to] = m_edges.edges()[edge];
        const OdGeVector3d along = m_mesh.vertices[to] - m_mesh.vertices[from];
        // An edge with one face is a border, and one with three or more has no single smooth
        // surface through it. A smooth edge point is the mean of both ends and both face middles,
        // which is the midpoint plus half the mean pull.
        const bool isSharp = m_isCreased[edge] || m_edgePulls[edge].count != 2;
        m_result.vertices[edgeVertex(edge)] =
            m_mesh.vertices[from] + along / 2 + (isSharp ? OdGeVector3d{} : m_edgePulls[edge].mean() / 2);
        m_vertexPulls[from].edges.add(along);
        m_vertexPulls[to].edges.add(-along);
        if (isSharp) {
            m_vertexPulls[from].sharpEdges.add(along);
            m_vertexPulls[to].sharpEdges.add(-along);
        }
    }

    const SubdivisionMesh& m_mesh;
    MeshEdges m_edges;
    std::vector<VertexPulls> m_vertexPulls;
    std::vector<Pull> m_edgePulls;
    std::vector<bool> m_isCreased;
    SubdivisionMesh m_result;
};

} // namespace

SubdivisionMesh subdivide(const SubdivisionMesh& mesh)
{
    return Subdivider(mesh).run();
}
