/*
 * Turns a shell's list of faces into triangle meshes of moderate size, and finds the edges of a
 * mesh when they are first asked for. A triangulator reads one face at a time, cuts it into
 * triangles and hands them to a grid that groups them by place. Each group that is not empty
 * becomes a patch with its own vertices, numbered anew and transformed. Edges are matched within
 * one patch, which is why the triangles of a face are kept together.
 */
#include "drawing/display/scene/Mesh.h"

#include "drawing/display/scene/Primitive.h"
#include "drawing/geometry/polygons/Polygon.h"
#include "drawing/geometry/polygons/Triangulation.h"

namespace {

// An average to aim at, not a limit: a crowded cell can hold more.
constexpr size_t kTrianglesPerPatch = 2048;
// Marks a vertex without a number, an edge without a successor and a missing wing.
constexpr uint32_t kUnused = ~0u;

using TriangleGroups = std::vector<std::vector<Mesh::Triangle>>;

/// Sorts triangles into a grid across the two longest sides of a shell.
class PatchGrid {
public:
    // Counts four numbers to a triangle, its length and three corners. A list of 80000 numbers
    // gives 20000 triangles, 9 whole patches and so a side of 4, or 16 cells; below 8192 numbers
    // there is a single cell. `m_side` is declared before `m_groups`, whose size depends on it.
    explicit PatchGrid(const OdGiShell& shell)
        : m_side(int(std::sqrt(double(shell.faces.size() / kNumbersPerTriangle / kTrianglesPerPatch))) + 1),
          m_groups(m_side * m_side)
    {
        if (m_side == 1)
            return;
        m_box = extentsOf(shell.vertices);
        const OdGeVector3d size = m_box.diagonal();
        // A size of (10, 2, 5) gives axis 1, and the cells then lie across z and x.
        m_shortestAxis = size.z <= std::min(size.x, size.y) ? 2 : size.y <= size.x ? 1 : 0;
    }

    void add(const Mesh::Triangle& triangle, const OdGePoint3d& place)
    {
        auto& group = m_groups[cell(place, (m_shortestAxis + 1) % 3) * m_side + cell(place, (m_shortestAxis + 2) % 3)];
        if (group.empty() && m_side > 1)
            group.reserve(kTrianglesPerPatch + kTrianglesPerPatch / 8);
        group.push_back(triangle);
    }

    TriangleGroups takeGroups() { return std::move(m_groups); }

private:
    static constexpr size_t kNumbersPerTriangle = 4;

    int cell(const OdGePoint3d& point, int axis) const
    {
        // With 4 cells a share of 0.6 falls in cell 2, and a share of 1 is brought back from 4 to
        // 3. Where the box has no extent, 0/0 is not a number, fails the comparison and gives cell
        // 0.
        const double share = (point[axis] - m_box.min[axis]) / (m_box.max[axis] - m_box.min[axis]);
        return share > 0 ? std::min(int(share * m_side), m_side - 1) : 0;
    }

    int m_side;
    TriangleGroups m_groups;
    OdGeExtents3d m_box;
    int m_shortestAxis = 2;
};

class ShellTriangulator {
public:
    explicit ShellTriangulator(const OdGiShell& shell) : m_shell(shell), m_grid(shell) {}

    TriangleGroups run()
    {
        // Skipped faces are counted too, so the colours stay in step. One unusable corner drops
        // the whole face.
        for (size_t face = 0; readFace(); ++face) {
            m_colour = face < m_shell.faceColors.size() ? m_shell.faceColors[face] : OdCmEntityColor();
            if (std::ranges::all_of(m_corners, [&](uint32_t index) { return isUsable(index); }))
                addFace();
        }
        return m_grid.takeGroups();
    }

private:
    bool isUsable(uint32_t index) const
    {
        return index < m_shell.vertices.size() && isDrawable(m_shell.vertices[index]);
    }

    /// Reads an outline and its holes.
    bool readFace()
    {
        // Moves past the edges of the previous face, so it must come before its corners are
        // cleared.
        m_firstEdge += m_corners.size();
        m_corners.clear();
        m_holeStarts.clear();
        for (bool isOutline = true; m_position < m_shell.faces.size(); isOutline = false) {
            const int64_t count = m_shell.faces[m_position];
            // A negative length marks a hole of the face being read; any other begins the next
            // face and is left for the next call. In 4 0 1 2 3 -3 4 5 6 the hole starts at corner
            // 4.
            if (!isOutline && count >= 0)
                return true;
            // A loop that runs past the end of the list stops the reading, and the face it belongs
            // to is dropped. With 5 numbers left, a length of 4 still fits.
            if (size_t(std::abs(count)) >= m_shell.faces.size() - m_position)
                return false;
            if (!isOutline)
                m_holeStarts.push_back(int(m_corners.size()));
            const auto loop = m_shell.faces.subspan(m_position + 1, std::abs(count));
            m_corners.insert(m_corners.end(), loop.begin(), loop.end());
            m_position += loop.size() + 1;
        }
        return !m_corners.empty();
    }

    bool shows(size_t edge) const
    {
        // Edges beyond the end of the visibility list are visible.
        return m_firstEdge + edge >= m_shell.edgeVisibility.size() || m_shell.edgeVisibility[m_firstEdge + edge];
    }

    void add(size_t a, size_t b, size_t c, int visibleEdges)
    {
        // The place is the first corner of the face, not of the triangle, so that all its
        // triangles land in the same group.
        m_grid.add({{m_corners[a], m_corners[b], m_corners[c]}, m_colour, uint8_t(visibleEdges)},
                   m_shell.vertices[m_corners[0]]);
    }

    bool splitsAlongFirstDiagonal() const
    {
        const auto side = [&](int to) { return m_shell.vertices[m_corners[to]] - m_shell.vertices[m_corners[0]]; };
        // The first diagonal serves if the triangles on both its sides face the same way. For
        // (0,0), (2,1), (4,0), (2,4) the cross products are -4 and 16, so the cut runs from the
        // inward corner 1 to corner 3.
        return side(1).crossProduct(side(2)).dotProduct(side(2).crossProduct(side(3))) >= 0;
    }

    void addFace()
    {
        // A face with holes counts as 0 and goes to the polygon branch, whatever its number of
        // corners.
        const size_t count = m_holeStarts.empty() ? m_corners.size() : 0;
        if (count == 3) {
            add(0, 1, 2, shows(0) | shows(1) << 1 | shows(2) << 2);
        } else if (count == 4) {
            const size_t first = splitsAlongFirstDiagonal() ? 0 : 1;
            // The third side of both triangles is the diagonal. Its bit stays clear, so it is not
            // drawn as an edge.
            add(first, first + 1, first + 2, shows(first) | shows(first + 1) << 1);
            add(first + 2, (first + 3) % 4, first, shows(first + 2) | shows((first + 3) % 4) << 1);
        } else {
            addPolygon();
        }
    }

    /// Its edges are triangles without area, since the triangulation may pass over corners that lie in line.
    void addPolygon()
    {
        OdGePoint3dArray points;
        for (uint32_t index : m_corners)
            points.push_back(m_shell.vertices[index]);
        if (points.size() >= 3) {
            for (const auto& [a, b, c] : triangulatePolygon(points, m_holeStarts))
                add(a, b, c, 0);
        }
        // The starts of the holes become the ends of the loops: an outline of 4 with a hole of 3
        // turns {4} into {4, 7}. The triangulation needs the starts, so this must follow it.
        m_holeStarts.push_back(int(points.size()));
        size_t start = 0;
        for (const size_t end : m_holeStarts) {
            for (size_t from = start; from < end; ++from) {
                const size_t to = from + 1 < end ? from + 1 : start;
                if (shows(from))
                    add(from, to, to, 1);
            }
            start = end;
        }
    }

    const OdGiShell& m_shell;
    size_t m_position = 0;
    size_t m_firstEdge = 0;
    std::vector<uint32_t> m_corners;
    std::vector<int> m_holeStarts;
    OdCmEntityColor m_colour;
    PatchGrid m_grid;
};

} // namespace

std::vector<std::shared_ptr<const Mesh>> Mesh::patchesOf(const OdGiShell& shell, const OdGeMatrix3d& transform)
{
    std::vector<std::shared_ptr<const Mesh>> patches;
    // Shared by all patches. After each one only the entries it used are reset, so the work
    // follows the size of the patch and not of the shell.
    std::vector<uint32_t> indexInPatch(shell.vertices.size(), kUnused);
    std::vector<uint32_t> used;
    for (std::vector<Triangle>& group : ShellTriangulator(shell).run()) {
        if (group.empty())
            continue;
        const auto patch = std::make_shared<Mesh>();
        patch->isFlatFill = shell.isFlatFill;
        patch->triangles = std::move(group);
        used.clear();
        for (Triangle& triangle : patch->triangles) {
            for (uint32_t& corner : triangle.corners) {
                if (indexInPatch[corner] == kUnused) {
                    indexInPatch[corner] = uint32_t(used.size());
                    used.push_back(corner);
                }
                corner = indexInPatch[corner];
            }
        }
        patch->vertices.reserve(used.size());
        for (const uint32_t index : used) {
            indexInPatch[index] = kUnused;
            patch->vertices.push_back(transform * shell.vertices[index]);
            // Colours and normals are taken only if there is one for every vertex; otherwise the
            // patch's list stays empty.
            if (shell.vertexColors.size() == shell.vertices.size())
                patch->vertexColours.push_back(shell.vertexColors[index]);
            if (shell.vertexNormals.size() == shell.vertices.size())
                patch->vertexNormals.push_back((transform * shell.vertexNormals[index]).normal());
        }
        patch->bounds = extentsOf(patch->vertices);
        patches.push_back(patch);
    }
    return patches;
}

const std::vector<Mesh::Edge>& Mesh::edges() const
{
    findEdges();
    return m_edges;
}

const std::vector<Mesh::Fold>& Mesh::folds() const
{
    findEdges();
    return m_folds;
}

void Mesh::findEdges() const
{
    // The first call fills both lists, though the mesh is const, and they are not made again, so
    // vertices and triangles must be final by then.
    if (std::exchange(m_hasEdges, true))
        return;
    struct Found : Fold {
        bool isVisible;
        /// The next one that starts at the same vertex.
        uint32_t next;
    };
    std::vector<Found> found;
    std::vector<uint32_t> firstFrom(vertices.size(), kUnused);
    for (const Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle.corners;
        // The edges of polygons come as triangles with two equal corners. They can make an edge
        // visible but give it no wing.
        const bool hasArea = !vertices[a].isEqualTo(vertices[b]) && !vertices[b].isEqualTo(vertices[c]) &&
                             !vertices[c].isEqualTo(vertices[a]);
        for (int side = 0; side < 3; ++side) {
            // Putting the lower index first makes 7-3 and 3-7 the same edge, filed under vertex 3.
            const auto [from, to] = std::minmax(triangle.corners[side], triangle.corners[(side + 1) % 3]);
            const uint32_t wing = hasArea ? triangle.corners[(side + 2) % 3] : kUnused;
            const bool isVisible = triangle.visibleEdges >> side & 1;
            uint32_t known = firstFrom[from];
            while (known != kUnused && found[known].to != to)
                known = found[known].next;
            if (known != kUnused) {
                if (hasArea)
                    found[known].wings[found[known].wings[0] != kUnused] = wing;
                // One triangle that shows the edge is enough.
                found[known].isVisible |= isVisible;
            } else if (from != to) {
                const OdCmEntityColor colour = vertexColours.empty() ? triangle.colour : vertexColours[from];
                found.push_back({{{from, to, colour}, {wing, kUnused}}, isVisible, firstFrom[from]});
                firstFrom[from] = uint32_t(found.size() - 1);
            }
        }
    }
    m_edges.reserve(std::ranges::count_if(found, &Found::isVisible));
    // Visible edges go to one list. Hidden ones are kept as folds only with a triangle on both
    // sides, as the diagonal of a quadrilateral has; the rest are dropped.
    for (const Found& edge : found) {
        if (edge.isVisible)
            m_edges.push_back(edge);
        else if (edge.wings[1] != kUnused)
            m_folds.push_back(edge);
    }
}
