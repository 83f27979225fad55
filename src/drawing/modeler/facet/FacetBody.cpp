/*
 * Builds solid bodies from flat profiles and measures, moves, intersects and files them.
 * `extrusion` gets clean corner lists from `cornersOf`, which asks `chordCount` how finely to cut
 * each arc, and stitches them into side faces and two ends. Faces refer to the shared vertex list
 * by index, and the direction of their loops tells outside from inside, so whatever mirrors a body
 * must also reverse its loops. `volume` and `triangleMesh` both go through `trianglesOf` and
 * depend on that direction.
 */
#include "drawing/modeler/facet/FacetBody.h"

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/geometry/polygons/Polygon.h"

namespace FacetModeler {

namespace {

// At least one chord for any segment; only arcs get more.
int chordCount(const OdGeSegment2d& segment, const DeviationParams& params)
{
    if (!segment.isArc())
        return 1;
    constexpr double kRoundingSlack = 1e-9;
    // A chord that strays from its arc by d spans 2 * acos(1 - d / r). The clamp covers a
    // deviation larger than the circle, which gives a full turn and leaves the count to
    // `minPerCircle`.
    const double chordAngle = 2 * std::acos(std::clamp(1 - params.deviation / segment.radius(), -1., 1.));
    // Kept in doubles because a deviation of zero makes the quotient infinite, which
    // `maxPerCircle` must cap before the conversion to int.
    const double perCircle =
        std::min<double>(std::max<double>(kTwoPi / chordAngle, params.minPerCircle), params.maxPerCircle);
    // With deviation 0.5 and radius 10 a circle takes 9.89 chords, so a quarter takes 2.47,
    // rounded up to 3. The slack keeps a quotient that is whole but for rounding from gaining a
    // chord.
    return std::max(1, int(std::ceil(perCircle * std::abs(segment.sweep()) / kTwoPi - kRoundingSlack)));
}

/// Without repeated corners; empty when it encloses nothing.
OdGePoint2dArray cornersOf(Contour2D contour, bool isHole, const DeviationParams& params)
{
    // `contour` is a copy, so closing it leaves the caller's profile as it was.
    contour.closed = true;
    OdGePoint2dArray corners;
    for (size_t i = 0; i < contour.numSegments(); ++i) {
        const OdGeSegment2d segment = contour.segmentAt(i);
        if (segment.start.isEqualTo(segment.end))
            continue;
        // Only the start and the inner points are added, since the end is the start of the next
        // segment.
        corners.push_back(segment.start);
        for (int count = chordCount(segment, params), step = 1; step < count; ++step)
            corners.push_back(segment.evalPoint(double(step) / count));
    }
    constexpr double kLeastRelativeArea = 1e-12;
    const double area = polygonArea(corners);
    // The limit grows with the square of the size, so the scale of the drawing does not matter.
    // Written as a negated comparison, it also rejects an area that is not a number.
    if (corners.size() < 3 || !(std::abs(area) > extentsOf(corners).diagonal().lengthSqrd() * kLeastRelativeArea))
        return {};
    // Outlines come out counter-clockwise and holes clockwise, the order on which the side faces
    // of `extrusion` rely.
    if ((area < 0) != isHole)
        std::ranges::reverse(corners);
    return corners;
}

void turnInsideOut(std::vector<Body::Face>& faces)
{
    for (Body::Face& face : faces) {
        for (Body::Loop& loop : face.loops)
            std::ranges::reverse(loop);
    }
}

} // namespace

Body::Body(OdGePoint3dArray vertices, std::vector<Face> faces)
    : m_vertices(std::move(vertices)), m_faces(std::move(faces))
{}

Body Body::extrusion(const Profile2D& profile, const OdGeVector3d& rise, const DeviationParams& params)
{
    if (!(std::abs(rise.z) > OdGeTol::global.equalPoint))
        return {};
    OdGePoint3dArray vertices;
    std::vector<Face> faces;
    Face bottom, top;
    for (const Contour2D& contour : profile) {
        // Told by address: the first contour is the outline. Without area it empties the whole
        // body, whereas such a hole is merely left out.
        const bool isHole = &contour != &profile.front();
        const OdGePoint2dArray corners = cornersOf(contour, isHole, params);
        if (corners.empty() && !isHole)
            return {};
        // Each corner gives a vertex below and, right after it, one above.
        Loop below, above;
        for (const OdGePoint2d& corner : corners) {
            // Four corners give 0, 2, 4, 6 below and 1, 3, 5, 7 above.
            below.push_back(int(vertices.size()));
            above.push_back(below.back() + 1);
            vertices.insert(vertices.end(), {corner.atHeight(), corner.atHeight() + rise});
        }
        for (size_t i = 0; i < corners.size(); ++i) {
            const size_t next = (i + 1) % corners.size();
            // Counter-clockwise from outside for an outline. A hole runs the other way, so the
            // same order makes its walls face into the hole.
            faces.push_back({{{below[i], below[next], above[next], above[i]}}});
        }
        if (!corners.empty()) {
            // Reversed, because the bottom is seen from below.
            bottom.loops.emplace_back(below.rbegin(), below.rend());
            top.loops.push_back(above);
        }
    }
    if (faces.empty())
        return {};
    faces.insert(faces.end(), {bottom, top});
    // With a downward rise the "bottom" lies on top and every face looks inwards, so all are
    // reversed together.
    if (rise.z < 0)
        turnInsideOut(faces);
    return {std::move(vertices), std::move(faces)};
}

// Adds signed tetrahedra from one vertex to each triangle; each product is six times a volume, and
// those facing the apex subtract what lies outside. An empty body has no triangles, so its missing
// first vertex is never read.
double Body::volume() const
{
    double sum = 0;
    for (const auto& [a, b, c] : triangleMesh().triangles) {
        const OdGePoint3d& apex = m_vertices.front();
        sum += (m_vertices[a] - apex).dotProduct((m_vertices[b] - apex).crossProduct(m_vertices[c] - apex));
    }
    return sum / 6;
}

TriangleMesh Body::triangleMesh() const
{
    TriangleMesh mesh{m_vertices};
    for (const Face& face : m_faces)
        std::ranges::copy(trianglesOf(face), std::back_inserter(mesh.triangles));
    return mesh;
}

std::vector<OdGeTriangleIndices> Body::trianglesOf(const Face& face) const
{
    Loop corners;
    std::vector<int> holeStarts;
    for (const Loop& loop : face.loops) {
        // Each loop after the first is a hole: an outline of 4 corners and a hole of 3 give {4}.
        if (!corners.empty())
            holeStarts.push_back(int(corners.size()));
        corners.insert(corners.end(), loop.begin(), loop.end());
    }
    std::vector<OdGeTriangleIndices> triangles = triangulatePolygon(pointsOf(corners), holeStarts);
    // The triangulation numbers the corners of the joined list; here they become vertices of the
    // body again.
    for (OdGeTriangleIndices& triangle : triangles)
        triangle = {corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]};
    return triangles;
}

OdGePoint3dArray Body::pointsOf(const Loop& loop) const
{
    OdGePoint3dArray points;
    for (const std::int32_t index : loop)
        points.push_back(m_vertices[index]);
    return points;
}

void Body::setColor(int colorIndex)
{
    for (Face& face : m_faces)
        face.color = std::int16_t(colorIndex);
}

void Body::transformBy(const OdGeMatrix3d& matrix)
{
    for (OdGePoint3d& vertex : m_vertices)
        vertex = matrix * vertex;
    // A mirroring matrix turns counter-clockwise into clockwise, so the loops are reversed to keep
    // the faces outward.
    if (matrix.det() < 0)
        turnInsideOut(m_faces);
}

Body Body::intersectedWith(const Body& convex) const
{
    // An empty `convex` has no planes to cut with and would leave the body whole, so the result is
    // made empty beforehand.
    Body rest = convex.isEmpty() ? Body() : *this;
    for (const Face& face : convex.m_faces) {
        const OdGePoint3dArray outline = convex.pointsOf(face.loops.front());
        // The area vector of a counter-clockwise outline points out of `convex`, and `cutBy` keeps
        // what lies behind it. What is left after all its faces is the common part, which holds
        // only if `convex` has no dents.
        rest = rest.cutBy({outline.front(), polygonAreaVector(outline).normal()}, face.color);
    }
    return rest;
}

void Body::checkFace(const Face& face) const
{
    // A negative index becomes a huge `size_t`, so one comparison rejects both ends.
    const auto isVertex = [&](std::int32_t index) { return size_t(index) < m_vertices.size(); };
    const auto isLoop = [&](const Loop& loop) { return loop.size() >= 3 && std::ranges::all_of(loop, isVertex); };
    if (face.loops.empty() || !std::ranges::all_of(face.loops, isLoop))
        throw OdError(eDamagedFile, "Face de volume incorrecte");
}

void Body::fileFields(OdDbDwgFiler& file)
{
    // The vertices go first because `checkFace` compares the indices of each face with their
    // number.
    file.list(m_vertices);
    file.list(m_faces, [&](Face& face) {
        file(face.color);
        file.list(face.loops, [&](Loop& loop) { file.list(loop); });
        checkFace(face);
    });
}

void Body::fileFields(OdDbDxfFiler& file)
{
    file.counted(92, m_vertices, [&](OdGePoint3d& vertex) { file(10, vertex); });
    file.counted(93, m_faces, [&](Face& face) {
        file(62, face.color);
        file.counted(94, face.loops,
                     [&](Loop& loop) { file.counted(95, loop, [&](std::int32_t& index) { file(90, index); }); });
        checkFace(face);
    });
}

} // namespace FacetModeler
