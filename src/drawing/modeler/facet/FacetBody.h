// A closed body made of flat faces, each with a colour of its own. Bodies begin as extrusions of flat profiles, whose
// arcs become chords, and can then be moved and cut.
#pragma once

#include "drawing/geometry/curves/OdGePolyline2d.h"
#include "drawing/geometry/polygons/Triangulation.h"

#include <cstdint>

class OdDbDwgFiler;
class OdDbDxfFiler;

namespace FacetModeler {

/// Taken as closed, whichever way it runs.
using Contour2D = OdGePolyline2d;
/// An outline, and then its holes.
using Profile2D = std::vector<Contour2D>;

/// How finely arcs are cut into chords.
struct DeviationParams {
    double deviation = 0.5;
    int maxPerCircle = 128;
    int minPerCircle = 8;
};

struct TriangleMesh {
    OdGePoint3dArray vertices;
    /// Counter-clockwise seen from outside.
    std::vector<OdGeTriangleIndices> triangles;
};

class Body {
public:
    /// The colour of a face that looks like the entity that holds it.
    static constexpr int kEntityColor = 256;

    using Loop = std::vector<std::int32_t>;
    struct Face {
        /// The outline, counter-clockwise seen from outside, and then the holes, clockwise.
        std::vector<Loop> loops;
        /// A colour index.
        std::int16_t color = kEntityColor;
    };

    Body() = default;
    Body(OdGePoint3dArray vertices, std::vector<Face> faces);

    /// From the XY plane along `rise`. Empty when the profile has no area or `rise` stays in the plane.
    static Body extrusion(const Profile2D& profile, const OdGeVector3d& rise, const DeviationParams& params = {});

    bool isEmpty() const { return m_faces.empty(); }
    const OdGePoint3dArray& vertices() const { return m_vertices; }
    const std::vector<Face>& faces() const { return m_faces; }
    OdGePoint3dArray pointsOf(const Loop& loop) const;
    std::vector<OdGeTriangleIndices> trianglesOf(const Face& face) const;
    double volume() const;
    TriangleMesh triangleMesh() const;

    /// Of every face, with its edges.
    void setColor(int colorIndex);
    void transformBy(const OdGeMatrix3d& matrix);

    /// What lies behind the plane, closed by faces of the given colour.
    Body cutBy(const OdGePlane& plane, int cutColor = kEntityColor) const;
    /// What also lies in `convex`, such as a slab. Cut faces take the colours of its faces.
    Body intersectedWith(const Body& convex) const;

    void fileFields(OdDbDwgFiler& file);
    void fileFields(OdDbDxfFiler& file);

private:
    /// Throws eDamagedFile unless its loops run round vertices of the body.
    void checkFace(const Face& face) const;

    OdGePoint3dArray m_vertices;
    std::vector<Face> m_faces;
};

} // namespace FacetModeler
