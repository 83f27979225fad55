/*
 * Turns the face records of a mesh into shells and bare edges, and draws, explodes and snaps to
 * these. Facets::add does the conversion from signed corner numbers that start at one to plain
 * indexes that start at zero. Drawing collects the facets by layer, exploding takes one record at
 * a time, and snapping puts all records into one shell. The filers write the counts and leave the
 * vertices and faces to the vertex owner.
 */
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbPoint.h"
#include "drawing/entities/meshes/MeshFaces.h"
#include "drawing/geometry/curves/OdGeLineSeg3d.h"

ODRX_DEFINE(OdDbPolyFaceMesh, OdDbEntity,
            {.name = "AcDbPolyFaceMesh",
             .dxfName = "POLYLINE",
             .dwgType = 29,
             .matchesDxf = isPolylineOfKind<OdDb::kPolyFaceMesh>})

namespace {

/// Face records as a shell. A record with two corners is a bare edge.
struct Facets {
    // For each face, the number of its corners and then their indexes from zero. There is one
    // visibility entry for each corner and one colour for each face, so add() has to extend the
    // three lists together.
    std::vector<std::int32_t> faces;
    std::vector<std::uint8_t> edgeVisibility;
    std::vector<OdCmEntityColor> colors;
    std::vector<std::pair<OdGeLineSeg3d, OdCmEntityColor>> wires;

    // The sign of a corner number tells whether the edge that leaves the corner is visible. With
    // enough vertices, 1, -2, 3, 0 becomes the face 3, 0, 1, 2 with visibilities true, false,
    // true.
    void add(const OdDbFaceRecord& record, const OdGePoint3dArray& vertices)
    {
        std::vector<std::int32_t> corners;
        for (const std::int32_t corner : record.corners()) {
            // Zero marks an unused corner, and a number beyond the vertices is passed over.
            // Widening to 64 bits first keeps std::abs defined for the lowest 32-bit value.
            if (corner == 0 || size_t(std::abs(std::int64_t(corner))) > vertices.size())
                continue;
            // Of two equal neighbours the later one stays, because its sign belongs to the edge
            // that goes on to the next corner: 1, 2, 3, -3 becomes 1, 2, -3, with the closing edge
            // hidden.
            if (!corners.empty() && std::abs(corners.back()) == std::abs(corner))
                corners.pop_back();
            corners.push_back(corner);
        }
        // A bare edge has just the sign of its first corner to go by, and a hidden one leaves
        // nothing to draw.
        if (corners.size() == 2 && corners[0] > 0)
            wires.push_back({{vertices[corners[0] - 1], vertices[std::abs(corners[1]) - 1]}, record.color()});
        if (corners.size() < 3)
            return;
        faces.push_back(std::int32_t(corners.size()));
        colors.push_back(record.color());
        for (const std::int32_t corner : corners) {
            faces.push_back(std::abs(corner) - 1);
            edgeVisibility.push_back(corner > 0);
        }
    }

    OdGiShell shell(const OdGePoint3dArray& vertices) const { return {vertices, faces, edgeVisibility, colors}; }
};

// Every group indexes the same full vertex array, so no renumbering is needed when the faces are
// split up.
std::map<OdDbObjectId, Facets> facetsByLayer(const OdDbPolyFaceMesh& mesh, const OdGePoint3dArray& vertices)
{
    std::map<OdDbObjectId, Facets> layers;
    for (const auto& record : mesh.faceRecords())
        layers[record->layerId()].add(*record, vertices);
    return layers;
}

/// A face of one vertex is a point.
OdDbEntityPtr entityAlong(const OdGeLineSeg3d& wire)
{
    if (wire.start == wire.end) {
        const auto point = OdDbPoint::createObject();
        point->setPosition(wire.start);
        return point;
    }
    const auto line = OdDbLine::createObject();
    line->setStartPoint(wire.start);
    line->setEndPoint(wire.end);
    return line;
}

} // namespace

// The corners are numbers as Facets::add reads them: from one, negative to hide the edge that
// follows, zero for none.
OdSmartPtr<OdDbFaceRecord> OdDbPolyFaceMesh::appendFace(const OdDbFaceRecord::Corners& corners)
{
    const auto face = createPart<OdDbFaceRecord>();
    face->setCorners(corners);
    appendSubEntity(face);
    return face;
}

std::pair<std::uint16_t, std::uint16_t> OdDbPolyFaceMesh::counts(bool isWanted) const
{
    if (!isWanted)
        return {};
    // The limit applies before the narrowing to 16 bits, so 40000 vertices are written as 32767
    // rather than wrapping round.
    return {std::min<size_t>(vertexPositions().size(), kMaxVertices),
            std::min<size_t>(faceRecords().size(), kMaxVertices)};
}

void OdDbPolyFaceMesh::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    // Copies that are not files get zeros. Counts that are read are not used afterwards.
    auto [vertexCount, faceCount] = counts(file.isWriting() && file.isFile());
    file(vertexCount, faceCount);
    m_vertices.fileDwg(file);
}

void OdDbPolyFaceMesh::fileDxf(OdDbDxfFiler& file)
{
    fileOpeningDxf(file, "AcDbPolyFaceMesh");
    const auto [vertexCount, faceCount] = counts(file.isWriting());
    file.constant(70, OdDb::kPolyFaceMesh);
    file.constant(71, vertexCount);
    file.constant(72, faceCount);
}

bool OdDbPolyFaceMesh::subWorldDraw(OdGiWorldDraw& sink) const
{
    const OdGePoint3dArray vertices = vertexPositions();
    const OdGiTraits own = sink.traits();
    for (auto& [layer, facets] : facetsByLayer(*this, vertices)) {
        // The previous round may have changed layer and colour, so each layer starts again from
        // the mesh's own traits.
        sink.traits() = own;
        if (layer != layerId())
            sink.traits().layer = layer;
        // When every face has the mesh's colour, the list is dropped and the shell takes its
        // colour from the traits.
        if (std::ranges::all_of(facets.colors, [this](const auto& faceColor) { return color() == faceColor; }))
            facets.colors.clear();
        if (!facets.faces.empty())
            sink.shell(facets.shell(vertices));
        // The edges come after the shell because they overwrite the colour in the traits.
        for (const auto& [wire, wireColor] : facets.wires) {
            sink.traits().color = wireColor;
            sink.line(wire.start, wire.end);
        }
    }
    return true;
}

OdResult OdDbPolyFaceMesh::subExplode(OdDbEntityPtrArray& parts) const
{
    const OdGePoint3dArray vertices = vertexPositions();
    for (const auto& record : faceRecords()) {
        // A fresh Facets for each record lets the parts take the colour and layer of their own
        // face, not those of the mesh.
        Facets facet;
        facet.add(*record, vertices);
        explodeShell(facet.shell(vertices), *record, parts);
        for (const auto& [wire, wireColor] : facet.wires) {
            parts.push_back(entityAlong(wire));
            parts.back()->setPropertiesFrom(*record);
        }
    }
    return eOk;
}

void OdDbPolyFaceMesh::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    const OdGePoint3dArray vertices = vertexPositions();
    Facets facets;
    for (const auto& record : faceRecords())
        facets.add(*record, vertices);
    addShellSnapPoints(mode, facets.shell(vertices), points);
}
