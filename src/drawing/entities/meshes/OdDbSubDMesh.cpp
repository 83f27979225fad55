/*
 * Holds a coarse mesh and derives the smoothed one whenever it is needed, without storing it.
 * Drawing, exploding and snapping get their shell from withShownShell(), which subdivides as far
 * as the level and the size of the mesh allow; subdRefine() makes such a result the new coarse
 * mesh. Grips and transforms act on the coarse vertices. Vertex colours reach files through a
 * separate record, read in afterLoad() and written in afterModify().
 */
#include "drawing/entities/meshes/OdDbSubDMesh.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/meshes/MeshFaces.h"
#include "drawing/entities/meshes/VertexColorRecord.h"
#include "drawing/geometry/polygons/Polygon.h"
#include "drawing/modeler/mesh/MeshEdges.h"
#include "drawing/modeler/mesh/Subdivision.h"

ODRX_DEFINE(OdDbSubDMesh, OdDbEntity,
            {.name = "AcDbSubDMesh", .dxfName = "MESH", .proxyFlags = 4095, .since = OdDb::kR13})

namespace {

std::vector<OdCmEntityColor> trueColors(const std::vector<QRgb>& colors)
{
    std::vector<OdCmEntityColor> result;
    result.reserve(colors.size());
    for (const QRgb color : colors)
        result.push_back(OdCmEntityColor::fromRgb(color));
    return result;
}

/// Other programs write faces of fewer than three corners, and damaged files wrong indexes.
void dropUnsoundFaces(std::vector<std::int32_t>& faces, size_t vertexCount)
{
    // A sound list, the usual case, is left as it is without a copy.
    if (isValidFaceList(faces, vertexCount))
        return;
    std::vector<std::int32_t> sound;
    // A negative count turns into a huge size_t and ends the walk, as does one that reaches past
    // the end, since the start of the next face is then unknown. With 4 vertices, 3,0,1,2, 2,0,1,
    // 3,1,2,9 keeps just its first four entries: the second face has two corners and the third a
    // wrong index.
    for (size_t at = 0; at < faces.size() && size_t(faces[at]) < faces.size() - at; at += faces[at] + 1) {
        const std::span face = std::span(faces).subspan(at, faces[at] + 1);
        if (isValidFaceList(face, vertexCount))
            sound.insert(sound.end(), face.begin(), face.end());
    }
    faces = std::move(sound);
}

} // namespace

OdResult OdDbSubDMesh::setSubDMesh(OdGePoint3dArray vertices, std::vector<std::int32_t> faces, int level)
{
    // All checks come before the first change, so a refused call leaves the mesh as it was.
    if (vertices.empty() || faces.empty())
        return eDegenerateGeometry;
    if (level < 0 || level > kMaxLevel || !isValidFaceList(faces, vertices.size()))
        return eInvalidInput;
    change(m_level, level);
    m_vertices = std::move(vertices);
    m_faces = std::move(faces);
    // Edges, creases, colours and overrides belong to the old vertices and faces and would mean
    // nothing for the new ones.
    m_edges.clear();
    m_creases.clear();
    m_vertexColors.clear();
    m_overrides = {};
    return eOk;
}

// Counted by walking the list, because faces may differ in their number of corners. These are the
// faces of level 0, not the smoothed ones shown.
int OdDbSubDMesh::numOfFaces() const
{
    int count = 0;
    forEachFace(m_faces, [&count](auto, auto) { ++count; });
    return count;
}

OdResult OdDbSubDMesh::setVertexColorArray(std::vector<OdCmEntityColor> colors)
{
    if (m_vertices.empty() || colors.size() != m_vertices.size())
        return eInvalidInput;
    change(m_vertexColors, std::move(colors));
    return eOk;
}

OdResult OdDbSubDMesh::subdDivideUp()
{
    if (m_vertices.empty() || m_level >= kMaxLevel)
        return eNotApplicable;
    change(m_level, m_level + 1);
    return eOk;
}

void OdDbSubDMesh::subdRefine()
{
    if (m_level <= 0)
        return;
    // The level may come from a file, where its range is not checked, hence the limit.
    SubdivisionMesh mesh = subdivided(std::min(m_level, kMaxLevel));
    if (setSubDMesh(std::move(mesh.vertices), std::move(mesh.faces)) != eOk)
        return;
    // Colours and creases have to follow setSubDMesh(), which clears both and resets the level to
    // 0. Its arguments took just the vertices and faces out of the mesh, so these lists are still
    // whole.
    m_vertexColors = trueColors(mesh.vertexColors);
    for (const SubdivisionMesh::Crease& crease : mesh.creases) {
        m_edges.push_back({crease.from, crease.to});
        m_creases.push_back(crease.sharpness);
    }
}

SubdivisionMesh OdDbSubDMesh::subdivided(int levels) const
{
    SubdivisionMesh mesh{m_vertices, m_faces, {}, {}};
    // Edges and creases are separate lists in a file and may differ in length; an entry without a
    // partner is ignored.
    for (size_t i = 0; i < std::min(m_edges.size(), m_creases.size()); ++i)
        mesh.creases.push_back({m_edges[i][0], m_edges[i][1], m_creases[i]});
    for (const OdCmEntityColor& vertexColor : m_vertexColors)
        mesh.vertexColors.push_back(vertexColor.rgb());
    for (int level = 0; level < levels; ++level)
        mesh = subdivide(mesh);
    return mesh;
}

void OdDbSubDMesh::withShownShell(const std::function<void(const OdGiShell&)>& use) const
{
    // Each level makes the face list four times as long. Smoothing stops short of exhausting the memory.
    constexpr size_t kLongestFaceList = 50'000'000;
    int levels = std::clamp(m_level, 0, kMaxLevel);
    // Two bits for each level are a factor of four. A list of 1,000,000 entries would grow to 256
    // million at level 4 and 64 million at level 3, so it is shown at level 2 with 16 million.
    while (levels > 0 && m_faces.size() << 2 * levels > kLongestFaceList)
        --levels;
    if (levels == 0)
        return use({.vertices = m_vertices, .faces = m_faces, .vertexColors = m_vertexColors});
    const SubdivisionMesh mesh = subdivided(levels);
    // The mesh and the converted colours end with this call, so a callback has to finish its work
    // with the shell and not keep it.
    use({.vertices = mesh.vertices, .faces = mesh.faces, .vertexColors = trueColors(mesh.vertexColors)});
}

void OdDbSubDMesh::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_version, m_blendsCreases, m_level);
    file.list(m_vertices);
    file.list(m_faces);
    file.list(m_edges, [&](auto& edge) { file(edge[0], edge[1]); });
    file.list(m_creases);
    // Has to wait until both lists are read, as the indexes are checked against the number of
    // vertices.
    if (file.isReading())
        dropUnsoundFaces(m_faces, m_vertices.size());

    // The overrides are kept as raw data of one DWG version and can go back only into a file of
    // that version. For others a count of zero is written. When reading, the count from the file
    // replaces this value.
    const bool suitsFormat = !m_overrides.dwg.isEmpty() && m_overrides.dwg.version == file.version();
    std::int32_t overrideCount = suitsFormat ? m_overrides.count : 0;
    file(overrideCount);
    if (file.isReading())
        m_overrides.count = overrideCount;
    if (overrideCount != 0 && file.isFile())
        file.remainder(m_overrides.dwg);
    // Files hold the colours in the extension dictionary instead, so only other filers carry them
    // here.
    if (!file.isFile()) {
        file.list(m_vertexColors, [&](OdCmEntityColor& vertexColor) {
            std::uint32_t packed = vertexColor.packed();
            file(packed);
            vertexColor = OdCmEntityColor::fromPacked(packed);
        });
    }
}

void OdDbSubDMesh::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbSubDMesh");
    file(71, m_version);
    file(72, m_blendsCreases);
    file(91, m_level);
    file.counted(92, m_vertices, [&](OdGePoint3d& vertex) { file(10, vertex); });
    file.counted(93, m_faces, [&](std::int32_t& entry) { file(90, entry); });
    file.counted(94, m_edges, [&](auto& edge) {
        file(90, edge[0]);
        file(90, edge[1]);
    });
    file.counted(95, m_creases, [&](double& crease) { file(140, crease); });
    if (file.isReading())
        dropUnsoundFaces(m_faces, m_vertices.size());

    // Only overrides that came as DXF items can be written as such; without them the count is
    // zero, so that it agrees with what follows.
    std::int32_t overrideCount = m_overrides.dxf.empty() ? 0 : m_overrides.count;
    file(90, overrideCount);
    if (file.isReading())
        m_overrides.count = overrideCount;
    if (overrideCount != 0)
        file.items(m_overrides.dxf);
}

// Without a record the list is empty and is refused as well, which leaves the mesh without
// colours.
void OdDbSubDMesh::afterLoad()
{
    // They are refused if another program has changed the number of vertices.
    setVertexColorArray(readVertexColors(*this));
}

// Runs after any change, but the record is rewritten only when the colours differ from those
// stored.
void OdDbSubDMesh::afterModify()
{
    storeVertexColors(*this, m_vertexColors);
}

bool OdDbSubDMesh::subWorldDraw(OdGiWorldDraw& sink) const
{
    withShownShell([&sink](const OdGiShell& shell) { sink.shell(shell); });
    return true;
}

OdResult OdDbSubDMesh::subTransformBy(const OdGeMatrix3d& matrix)
{
    // Faces and edges refer to vertices by index, so moving the vertices is enough.
    for (OdGePoint3d& vertex : m_vertices)
        vertex = matrix * vertex;
    return eOk;
}

OdResult OdDbSubDMesh::subExplode(OdDbEntityPtrArray& parts) const
{
    withShownShell([&](const OdGiShell& shell) { explodeShell(shell, *this, parts); });
    return eOk;
}

bool OdDbSubDMesh::hasVertexGrips() const
{
    // Beyond this number a single grip in the middle stands for the whole mesh. Getting and moving
    // grips both ask here, so that an index means the same to each.
    constexpr size_t kMostGrips = 500;
    return m_vertices.size() <= kMostGrips;
}

OdGePoint3dArray OdDbSubDMesh::subGetGripPoints() const
{
    return hasVertexGrips() ? m_vertices : OdGePoint3dArray{extentsOf(m_vertices).center()};
}

void OdDbSubDMesh::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    if (!hasVertexGrips())
        return OdDbEntity::subMoveGripPointsAt(indexes, offset);
    for (const int index : indexes)
        m_vertices[index] += offset;
}

void OdDbSubDMesh::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    // The mode is tested first so that other modes do not pay for a subdivision.
    if (mode == OdDb::kOsModeEnd || mode == OdDb::kOsModeMid)
        withShownShell([&](const OdGiShell& shell) { addShellSnapPoints(mode, shell, points); });
}
