/*
 * Checks face lists and gathers the distinct edges of a mesh from them. The constructor sorts the
 * sides of all faces by their lower vertex and merges repeated ones, and the index it builds on
 * the way lets `indexOf` search only the edges of one vertex.
 */
#include "drawing/modeler/mesh/MeshEdges.h"

#include <algorithm>
#include <numeric>

bool isValidFaceList(std::span<const int32_t> faces, size_t vertexCount)
{
    for (size_t at = 0; at < faces.size();) {
        const int32_t corners = faces[at++];
        // Compared with what remains of the list, so a huge count cannot overflow; counts below 3,
        // negative ones included, are gone before the conversion.
        if (corners < 3 || size_t(corners) > faces.size() - at)
            return false;
        for (const size_t end = at + corners; at < end; ++at) {
            if (faces[at] < 0 || size_t(faces[at]) >= vertexCount)
                return false;
        }
    }
    return true;
}

MeshEdges::MeshEdges(std::span<const int32_t> faces, size_t vertexCount) : m_firstEdge(vertexCount + 1)
{
    const auto forEachSide = [faces](auto visit) {
        forEachFace(faces, [&](std::span<const int32_t> corners, size_t) {
            // Starting from the last corner gives the side that closes the face.
            int32_t before = corners.back();
            for (const int32_t corner : corners) {
                visit(std::min(before, corner), std::max(before, corner));
                before = corner;
            }
        });
    };
    // A counting sort by the lower vertex leaves only a handful of sides to sort for each.
    std::vector<int32_t> starts(vertexCount + 1);
    forEachSide([&](int32_t lower, int32_t) { ++starts[lower]; });
    // Each entry now holds the end of its vertex's range, and the second pass counts it down to
    // the beginning. Triangles 0 1 2 and 0 2 3 give counts 4, 1, 1, 0 and ends 4, 5, 6, 6.
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int32_t> uppers(starts.back());
    forEachSide([&](int32_t lower, int32_t upper) { uppers[--starts[lower]] = upper; });

    for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
        const auto first = uppers.begin() + starts[vertex];
        const auto end = uppers.begin() + starts[vertex + 1];
        std::sort(first, end);
        // A side shared by several faces appears once for each: 1, 2, 2, 3 above vertex 0 become
        // three edges.
        std::for_each(first, std::unique(first, end), [&](int32_t upper) {
            m_edges.push_back({int32_t(vertex), upper});
        });
        m_firstEdge[vertex + 1] = int32_t(m_edges.size());
    }
}

int32_t MeshEdges::indexOf(int32_t a, int32_t b) const
{
    const Edge wanted{std::min(a, b), std::max(a, b)};
    // `m_firstEdge` has one entry more than there are vertices, so this turns away vertices that
    // do not exist.
    if (wanted[0] < 0 || size_t(wanted[1]) + 1 >= m_firstEdge.size())
        return -1;
    const auto end = m_edges.begin() + m_firstEdge[wanted[0] + 1];
    const auto found = std::lower_bound(m_edges.begin() + m_firstEdge[wanted[0]], end, wanted);
    return found != end && *found == wanted ? int32_t(found - m_edges.begin()) : -1;
}
