// Catmull-Clark subdivision: each face of n corners becomes n quadrilaterals, and the surface grows smoother. Borders
// and creases are smoothed along themselves only, so an open mesh such as a terrain keeps its outline.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <QRgb>
#include <cstdint>

struct SubdivisionMesh {
    struct Crease {
        int32_t from = 0;
        int32_t to = 0;
        /// For how many levels the edge stays sharp; negative for ever.
        double sharpness = 0;
    };

    OdGePoint3dArray vertices;
    /// A valid face list (MeshEdges.h).
    std::vector<int32_t> faces;
    std::vector<Crease> creases;
    /// None, or one for each vertex.
    std::vector<QRgb> vertexColors;
};

/// One level. The old vertices keep their indices, and the faces that come from one face follow each other in the
/// order of the old faces.
SubdivisionMesh subdivide(const SubdivisionMesh& mesh);
