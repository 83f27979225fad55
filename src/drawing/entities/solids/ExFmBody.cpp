/*
 * Keeps a list of faceted bodies as a drawing entity, and hands them to the sink or to
 * explodeShell through BodyShell. A face has a colour of its own or takes the entity's.
 * m_knownColor remembers the entity colour that the bodies were last matched with, so afterModify
 * can tell a new colour from other changes. Each path that sets the colour or the bodies on
 * purpose must therefore refresh it.
 */
#include "drawing/entities/solids/ExFmBody.h"

#include "drawing/database/OdDbProxy.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/meshes/MeshFaces.h"

#include <set>

ODRX_DEFINE(ExFmBody, OdDbEntity,
            {.name = "ExFmBody",
             .dxfName = "EXFMBODY",
             .appName = "TessarIV",
             .proxyFlags = OdDb::kEraseAllowed | OdDb::kColorChangeAllowed | OdDb::kLayerChangeAllowed,
             .since = OdDb::kR13,
             .isCustom = true})

namespace {

using FacetModeler::Body;

/// A body as the sink takes it. Faces with holes are cut into triangles, which every consumer of a shell can take.
class BodyShell {
public:
    // The shell wants one colour per face that it holds, so a face cut into five triangles adds
    // its colour five times. The body is kept by reference and must outlive this object.
    BodyShell(const Body& body, const OdCmEntityColor& entityColor) : m_body(body)
    {
        for (const Body::Face& face : body.faces()) {
            const size_t count = face.loops.size() == 1 ? addOutline(face) : addTriangles(face);
            const bool isOwn = face.color != Body::kEntityColor;
            m_colors.insert(m_colors.end(), count, isOwn ? OdCmColor::fromIndex(face.color) : entityColor);
        }
    }

    OdGiShell shell() const
    {
        return {.vertices = m_body.vertices(), .faces = m_faces, .edgeVisibility = m_edges, .faceColors = m_colors};
    }

private:
    size_t addOutline(const Body::Face& face)
    {
        const Body::Loop& loop = face.loops.front();
        // A face is its number of corners followed by their indices, such as 4, a, b, c, d. Every
        // edge of a whole outline is visible.
        m_faces.push_back(int(loop.size()));
        m_faces.insert(m_faces.end(), loop.begin(), loop.end());
        m_edges.insert(m_edges.end(), loop.size(), 1);
        return 1;
    }

    size_t addTriangles(const Body::Face& face)
    {
        // Holds the edges of the outline and the holes, so that the cuts between triangles can be
        // hidden. The pairs have a direction: an edge is found only if the triangle runs along it
        // the same way as the loop.
        std::set<std::pair<int, int>> border;
        for (const Body::Loop& loop : face.loops) {
            // The remainder closes the loop: with four corners, the last pair leads from corner 3
            // back to corner 0.
            for (size_t i = 0; i < loop.size(); ++i)
                border.emplace(loop[i], loop[(i + 1) % loop.size()]);
        }
        const std::vector<OdGeTriangleIndices> triangles = m_body.trianglesOf(face);
        for (const auto& [a, b, c] : triangles) {
            m_faces.insert(m_faces.end(), {3, a, b, c});
            m_edges.insert(m_edges.end(), {border.contains({a, b}), border.contains({b, c}), border.contains({c, a})});
        }
        return triangles.size();
    }

    const Body& m_body;
    std::vector<std::int32_t> m_faces;
    std::vector<std::uint8_t> m_edges;
    std::vector<OdCmEntityColor> m_colors;
};

} // namespace

void ExFmBody::setBody(Body body)
{
    change(m_bodies, {std::move(body)});
    // Without this, a colour that had changed since the last match would make afterModify override
    // the colours that the new body brought along.
    m_knownColor = color();
}

void ExFmBody::setColorIndex(int index)
{
    OdDbEntity::setColorIndex(index);
    // Noted before the bodies are coloured, so afterModify finds no difference and leaves them the
    // index given here.
    m_knownColor = color();
    for (Body& body : m_bodies)
        body.setColor(index);
}

void ExFmBody::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.dataVersion(1);
    file.list(m_bodies, [&](Body& body) { body.fileFields(file); });
    // Files do without it, as afterLoad takes it from the entity's colour. Other filers carry it
    // along with the bodies that it belongs to.
    if (!file.isFile())
        file(m_knownColor);
}

void ExFmBody::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    if (!file.subclass("ExFmBody") && file.isReading())
        throw OdError(eBadDxfSequence);
    file.constant(70, 1);
    file.counted(91, m_bodies, [&](Body& body) { body.fileFields(file); });
}

void ExFmBody::afterLoad()
{
    m_knownColor = color();
}

void ExFmBody::afterAppend()
{
    m_knownColor = color();
}

// Reached with a new colour when something other than setColorIndex changed it. The bodies then
// give up their own colours for kEntityColor, which BodyShell replaces with the entity's. Moving a
// body leaves the colour equal and returns at once.
void ExFmBody::afterModify()
{
    if (color() == m_knownColor)
        return;
    change(m_knownColor, color());
    for (Body& body : m_bodies)
        body.setColor(Body::kEntityColor);
}

bool ExFmBody::subWorldDraw(OdGiWorldDraw& sink) const
{
    for (const Body& body : m_bodies) {
        // Faces without a colour of their own take the one the sink has in force, whereas
        // subExplode uses the entity's.
        if (!body.isEmpty())
            sink.shell(BodyShell(body, sink.traits().color).shell());
    }
    return true;
}

OdResult ExFmBody::subTransformBy(const OdGeMatrix3d& matrix)
{
    // Tested before the loop, so a refused matrix leaves all the bodies as they were.
    if (matrix.isSingular())
        return eDegenerateGeometry;
    for (Body& body : m_bodies)
        body.transformBy(matrix);
    return eOk;
}

OdResult ExFmBody::subExplode(OdDbEntityPtrArray& parts) const
{
    for (const Body& body : m_bodies)
        explodeShell(BodyShell(body, color()).shell(), *this, parts);
    return eOk;
}

OdGePoint3dArray ExFmBody::subGetGripPoints() const
{
    // The only grip is the middle of the box, and an entity without valid extents has none.
    const OdGeExtents3d box = getGeomExtents();
    return box.isValid() ? OdGePoint3dArray{box.center()} : OdGePoint3dArray{};
}

void ExFmBody::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    // Goes face by face, so an edge that two faces share is offered once for each.
    for (const Body& body : m_bodies) {
        for (const Body::Face& face : body.faces()) {
            for (const Body::Loop& loop : face.loops)
                addOutlineSnapPoints(mode, body.pointsOf(loop), points);
        }
    }
}
