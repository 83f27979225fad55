// The picture of a shape: triangles for its faces, of whose edges only the shape's own show.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/geometry/OdGePoint.h"

struct Brep;

struct BrepMesh {
    explicit BrepMesh(const Brep& brep);

    // As an OdGiShell lists them. The guide lines that make a curved face seen in wireframe are triangles without
    // area, so that they come and go with the edges.
    OdGePoint3dArray vertices;
    std::vector<OdGeVector3d> normals;
    std::vector<std::int32_t> faces;
    std::vector<std::uint8_t> edgeVisibility;
    /// For each triangle.
    std::vector<std::optional<OdCmEntityColor>> colors;

    /// The edges that no triangle shows: those of free-form faces, and loose ones.
    std::vector<OdGePoint3dArray> wires;
    /// Those that the triangles show. A free-form face, or one that its edges do not bound, shows only its edges.
    int drawnFaces = 0;
};
