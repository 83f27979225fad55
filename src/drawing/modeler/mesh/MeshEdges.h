// The edges of a mesh, found from its face list: for each face, the number of its corners and then their vertices.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// Whether every face is whole, has three corners or more, and names only vertices that exist.
bool isValidFaceList(std::span<const int32_t> faces, size_t vertexCount);

/// Calls `visit(corners, position)` for each face of a valid list; `position` is that of its first corner in the list.
template <typename Visitor>
void forEachFace(std::span<const int32_t> faces, Visitor visit)
{
    for (size_t at = 0; at < faces.size(); at += faces[at] + 1)
        visit(faces.subspan(at + 1, faces[at]), at + 1);
}

class MeshEdges {
public:
    using Edge = std::array<int32_t, 2>;

    /// The list must be valid.
    MeshEdges(std::span<const int32_t> faces, size_t vertexCount);

    /// Each edge once, its lower vertex first, in ascending order.
    const std::vector<Edge>& edges() const { return m_edges; }
    /// The place in `edges()` of the edge between two vertices, or -1.
    int32_t indexOf(int32_t a, int32_t b) const;

private:
    std::vector<Edge> m_edges;
    /// For each vertex, where its edges begin.
    std::vector<int32_t> m_firstEdge;
};
