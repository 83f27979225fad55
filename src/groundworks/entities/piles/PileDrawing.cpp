/*
 * Turns a pile's display path into what the sink draws: one polyline, a stack of slabs, or the
 * shells of a faceted solid. The first two take each offset through a placement given by the
 * caller, so one routine serves single and double piles; the solid takes sections already placed.
 * It is made of two end caps and the walls between neighbouring sections. Colours are looked up by
 * path index, so sections must come in the order of the path, one for each point.
 */
#include "groundworks/entities/piles/PileDrawing.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/geometry/polygons/Triangulation.h"
#include "groundworks/entities/StoredAngles.h"

namespace {

/// The rim of a disc, which the drawing does not give a count of corners.
constexpr int kDiscCorners = 48;
// Edge visibilities of a shell, given for each edge of each face in turn.
constexpr std::uint8_t kHidden = 0;
constexpr std::uint8_t kSilhouette = 2;

const OdCmEntityColor* colourOf(const PileRecord& pile, std::size_t point)
{
    // Null when the record has fewer colours than points; a cap then goes without vertex colours.
    return point < pile.colours.size() ? &pile.colours[point] : nullptr;
}

void drawShell(OdGiWorldDraw& sink, std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faces,
               std::span<const std::uint8_t> edges, std::span<const OdCmEntityColor> colours)
{
    sink.shell({.vertices = vertices, .faces = faces, .edgeVisibility = edges, .vertexColors = colours});
}

void drawFanCap(OdGiWorldDraw& sink, const OdGePoint3d& centre, const OdGePoint3dArray& ring,
                const OdCmEntityColor* colour)
{
    const int count = int(ring.size());
    OdGePoint3dArray vertices{centre};
    vertices.insert(vertices.end(), ring.begin(), ring.end());
    std::vector<std::int32_t> faces;
    std::vector<std::uint8_t> edges;
    for (int j = 1; j <= count; ++j) {
        // The centre is vertex 0 and the rim 1 to count; with 4 corners the last triangle is 0, 4,
        // 1. Its middle edge is the rim, the one edge shown.
        faces.insert(faces.end(), {3, 0, j, j == count ? 1 : j + 1});
        edges.insert(edges.end(), {kHidden, kSilhouette, kHidden});
    }
    const std::vector<OdCmEntityColor> colours(colour ? vertices.size() : 0, colour ? *colour : OdCmEntityColor());
    drawShell(sink, vertices, faces, edges, colours);
}

void drawCutCap(OdGiWorldDraw& sink, const OdGePoint3dArray& ring, const OdCmEntityColor* colour)
{
    std::vector<std::int32_t> faces;
    for (const OdGeTriangleIndices& triangle : triangulatePolygon(std::span<const OdGePoint3d>(ring)))
        faces.insert(faces.end(), {3, triangle[0], triangle[1], triangle[2]});
    // Four entries a triangle, its corner count and three indices, so 8 entries make 2 triangles
    // with 6 edges.
    const std::vector<std::uint8_t> edges(faces.size() / 4 * 3, kSilhouette);
    const std::vector<OdCmEntityColor> colours(colour ? ring.size() : 0, colour ? *colour : OdCmEntityColor());
    drawShell(sink, ring, faces, edges, colours);
}

/// The ring and the same ring moved, joined by quads of which only the edge along the move shows.
void drawSide(OdGiWorldDraw& sink, const OdGePoint3dArray& ring, const OdGeVector3d& move,
              const OdCmEntityColor* bottom, const OdCmEntityColor* top)
{
    const int count = int(ring.size());
    OdGePoint3dArray vertices = ring;
    for (const OdGePoint3d& corner : ring)
        vertices.push_back(corner + move);
    std::vector<std::int32_t> faces;
    std::vector<std::uint8_t> edges;
    for (int j = 0; j < count; ++j) {
        const int next = j + 1 < count ? j + 1 : 0;
        // The moved ring starts at index count: with 4 corners, j = 3 joins 3, 7, 4 and 0.
        faces.insert(faces.end(), {4, j, j + count, next + count, next});
        edges.insert(edges.end(), {kSilhouette, kHidden, kHidden, kHidden});
    }
    std::vector<OdCmEntityColor> colours;
    // Vertex colours must cover both rings, so one missing end leaves the wall without any.
    if (bottom && top) {
        colours.assign(count, *bottom);
        colours.insert(colours.end(), count, *top);
    }
    drawShell(sink, vertices, faces, edges, colours);
}

} // namespace

void drawPileAxis(OdGiWorldDraw& sink, const PileRecord& pile, const PilePlacement& place)
{
    if (pile.path.size() < 2)
        return;
    OdGePoint3dArray points;
    for (const OdGePoint3d& offset : pile.path)
        points.push_back(place(offset));
    sink.polyline(points);
}

void drawPileDiscs(OdGiWorldDraw& sink, const PileRecord& pile, const PilePlacement& place)
{
    if (pile.path.size() < 2)
        return;
    for (std::size_t i = 0; i < pile.path.size(); ++i) {
        if (const OdCmEntityColor* colour = colourOf(pile, i))
            sink.traits().color = OdCmEntityColor::fromIndex(colour->colorIndex());
        // Each disc reaches to the level of the next point, downwards when that is lower; the last
        // is flat.
        const double rise = i + 1 < pile.path.size() ? pile.zScale * (pile.path[i + 1].z - pile.path[i].z) : 0;
        drawSlab(sink, pileRing(place(pile.path[i]), pile.diameter / 2, kDiscCorners), {0, 0, rise});
    }
}

OdGePoint3dArray pileRing(const OdGePoint3d& centre, double radius, int facets)
{
    OdGePoint3dArray ring;
    ring.reserve(facets);
    for (int j = 0; j < facets; ++j) {
        // Stops one step short of the full turn, so the first corner is not repeated: 4 facets
        // give 0, 90, 180 and 270 degrees.
        const double angle = j * kStoredFullTurn / facets;
        ring.push_back(centre + OdGeVector3d{radius * std::cos(angle), radius * std::sin(angle), 0});
    }
    return ring;
}

void drawPileSolid(OdGiWorldDraw& sink, const PileRecord& pile, const PileSections& sections, bool fanCaps)
{
    // Without this, sections.size() - 1 below would wrap round to a huge index.
    if (sections.empty())
        return;
    const auto cap = [&](std::size_t point) {
        for (const OdGePoint3dArray& ring : sections[point].rings) {
            if (ring.size() < 3)
                continue;
            if (fanCaps)
                drawFanCap(sink, sections[point].centre, ring, colourOf(pile, point));
            else
                drawCutCap(sink, ring, colourOf(pile, point));
        }
    };
    cap(0);
    cap(sections.size() - 1);
    for (std::size_t k = 0; k + 1 < sections.size(); ++k) {
        // The wall is this section's ring extruded to the next centre; the next section's own
        // rings are not used, so the two meet when both have the same shape.
        const OdGeVector3d move = sections[k + 1].centre - sections[k].centre;
        for (const OdGePoint3dArray& ring : sections[k].rings)
            if (ring.size() >= 3)
                drawSide(sink, ring, move, colourOf(pile, k), colourOf(pile, k + 1));
    }
}
