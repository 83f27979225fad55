// A shell made ready to draw: triangles, and on demand their edges, each once. A large shell becomes many meshes, each
// a compact patch, so that a close view or a pick handles only the patches that it meets.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"

#include <memory>

class Mesh {
public:
    struct Triangle {
        std::array<uint32_t, 3> corners;
        /// By layer stands for the colour of the shell.
        OdCmEntityColor colour;
        /// Bit n: the edge from corner n shows.
        uint8_t visibleEdges = 0;
    };
    struct Edge {
        uint32_t from;
        uint32_t to;
        OdCmEntityColor colour;
    };
    /// A hidden edge between two faces, which shows where the surface turns away there.
    struct Fold : Edge {
        std::array<uint32_t, 2> wings;
    };

    /// Faces that name a vertex which is missing or not finite are left out.
    static std::vector<std::shared_ptr<const Mesh>> patchesOf(const OdGiShell& shell, const OdGeMatrix3d& transform);

    const std::vector<Edge>& edges() const;
    const std::vector<Fold>& folds() const;

    OdGeExtents3d bounds;
    OdGePoint3dArray vertices;
    std::vector<OdCmEntityColor> vertexColours;
    std::vector<OdGeVector3d> vertexNormals;
    std::vector<Triangle> triangles;
    bool isFlatFill = false;

private:
    void findEdges() const;

    mutable bool m_hasEdges = false;
    mutable std::vector<Edge> m_edges;
    mutable std::vector<Fold> m_folds;
};
