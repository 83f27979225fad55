/*
 * Keeps a shared, constant shape apart from its placement, and derives from the two what is drawn,
 * measured, snapped to, exploded or filed. A transform only multiplies the placement, so the
 * payload and its mesh stay as they are until payloadFor joins the two for a file format. Filing
 * goes both ways through the same functions: on writing, the payload is fetched first and handed
 * to the filer; on reading, the filer fills the same variable, which ends in setLoadedPayload. A
 * payload that gives no brep can be kept, but not moved.
 */
#include "drawing/entities/solids/OdDbModelerGeometry.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
#include "drawing/entities/solids/OdDbBody.h"
#include "drawing/entities/solids/OdDbRegion.h"
#include "drawing/entities/solids/PayloadFiling.h"
#include "drawing/modeler/SolidShape.h"
#include "drawing/modeler/mesh/MeshEdges.h"
#include "drawing/modeler/payload/Payload.h"

ODRX_DEFINE(OdDbModelerGeometry, OdDbEntity, {.name = "AcDbModelerGeometry"})

Brep OdDbModelerGeometry::brep() const
{
    return m_shape && m_shape->brep() ? m_shape->brep()->transformedBy(m_placement) : Brep();
}

void OdDbModelerGeometry::setShape(const Brep& brep)
{
    // An empty brep becomes a null shape, which is what isNull tests. The new brep is already in
    // world coordinates, so the old placement must go, and the face materials and the revision
    // belonged to the old shape.
    change(m_shape, brep.lumps.empty() ? nullptr : std::make_shared<SolidShape>(brep));
    m_placement = {};
    m_materials.clear();
    m_hasRevision = false;
    m_revision = {};
}

QByteArray OdDbModelerGeometry::payloadFor(OdDbFileFormat format, PayloadFit* fit) const
{
    return m_shape ? m_shape->payloadFor(format, m_placement, fit) : QByteArray();
}

namespace {

/// Tells the filer what the payload written keeps.
template <class Filer>
void sayFit(Filer& file, PayloadFit fit)
{
    if (fit == PayloadFit::kSimplified)
        file.loseDetail();
    else if (fit == PayloadFit::kNewer)
        file.keepNewerData();
}

} // namespace

// Leaves the placement alone, because fileShapeDwg may have read it just before this call.
void OdDbModelerGeometry::setLoadedPayload(const QByteArray& payload)
{
    m_shape = payload.isEmpty() ? nullptr : std::make_shared<SolidShape>(payload);
}

void OdDbModelerGeometry::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    fileShapeDwg(file);
    if (file.since(OdDb::kR2007)) {
        file.list(m_materials, [&](FaceMaterial& face) {
            file(face.index, face.key);
            file.hardPointer(face.material);
        });
    }
    if (file.since(OdDb::kR2013))
        fileRevisionDwg(file);
}

void OdDbModelerGeometry::fileShapeDwg(OdDbDwgFiler& file)
{
    PayloadFit fit = PayloadFit::kWhole;
    // A file gets the payload rewritten for its version with the placement worked in. Any other
    // filer gets the payload as it stands, and the placement apart from it, so nothing is
    // converted.
    QByteArray payload = !m_shape        ? QByteArray()
                         : file.isFile() ? payloadFor({OdDb::kDwg, file.version()}, &fit)
                                         : m_shape->payload();
    if (file.isFile()) {
        sayFit(file, fit);
        if (file.since(OdDb::kR2013))
            file.solidPayload(payload);
        // From R2013 on, the inline form is filed only if the payload is still empty after
        // solidPayload; before that, it is the main place for the shape.
        if (file.before(OdDb::kR2013) || payload.isEmpty())
            fileInlinePayload(file, payload);
        const Brep* known = m_shape ? m_shape->brep() : nullptr;
        // The first vertex, or the shape's own origin when none is known, is put in world
        // coordinates for writing. On reading, the point is dropped.
        if (!payload.isEmpty())
            fileWireframe(file, m_placement * (known && !known->vertices.empty() ? known->vertices[0] : OdGePoint3d()));
        // A file of an old version may hold the shape a second time, as a newer modeller has it, with no
        // wireframe of its own.
        QByteArray twin;
        // Written as an empty mark, and read only to get past it: what it holds never reaches the
        // shape.
        fileInlinePayload(file, twin);
    } else {
        file.sizedBytes(payload);
        for (auto& row : m_placement.entry)
            file(row[0], row[1], row[2], row[3]);
    }
    if (file.isReading())
        setLoadedPayload(payload);
}

void OdDbModelerGeometry::fileRevisionDwg(OdDbDwgFiler& file)
{
    // These fields are filed even without a revision, so that the flag does not change what
    // follows it.
    file(m_hasRevision, m_revision.data1, m_revision.data2, m_revision.data3);
    for (uchar& byte : m_revision.data4)
        file(byte);
    file.constant(std::int32_t(0));
}

void OdDbModelerGeometry::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbModelerGeometry");
    if (file.since(OdDb::kR2013)) {
        QString revision = m_revision.toString();
        file(290, m_hasRevision);
        file(2, revision);
        // On writing, this only parses back the text made above. On reading, a text that is no
        // valid identifier gives a null one.
        m_revision = QUuid(revision);
    }
    // Reading does not stop here, so a payload that stands in the entity itself is taken in
    // whatever the version.
    if (file.isWriting() && file.since(OdDb::kR2013))
        return;
    PayloadFit fit = PayloadFit::kWhole;
    QByteArray payload = payloadFor({OdDb::kDxf, file.version()}, &fit);
    if (file.isWriting())
        sayFit(file, fit);
    // The groups below carry lines of text only, so a payload that is still in another encoding is
    // stopped before its first line is written.
    if (encodingOf(payload) != PayloadEncoding::kText)
        throw OdError(eFileWriteError, "Un solide illisible ne peut pas être converti dans cette version");
    file.constant(70, 1);
    fileTextPayload(file, payload);
    if (file.isReading())
        setLoadedPayload(payload);
}

bool OdDbModelerGeometry::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (!m_shape)
        return true;
    const BrepMesh& mesh = m_shape->mesh();
    std::vector<OdCmEntityColor> colors;
    // Colours are passed on only when at least one face has its own. The other faces then need an
    // entry too, to keep the list in step with the faces, and take the entity's colour.
    if (std::ranges::any_of(mesh.colors, [](const auto& color) { return color.has_value(); })) {
        for (const std::optional<OdCmEntityColor>& color : mesh.colors)
            colors.push_back(color.value_or(sink.traits().color));
    }
    // The mesh is in the shape's own coordinates. The scope must last until the wires are drawn,
    // or they would miss the placement.
    const OdGiTransformScope scope(sink, m_placement);
    if (!mesh.faces.empty()) {
        sink.shell({.vertices = mesh.vertices,
                    .faces = mesh.faces,
                    .edgeVisibility = mesh.edgeVisibility,
                    .faceColors = colors,
                    .vertexNormals = mesh.normals});
    }
    for (const OdGePoint3dArray& wire : mesh.wires)
        sink.polyline(wire);
    return true;
}

OdResult OdDbModelerGeometry::subTransformBy(const OdGeMatrix3d& matrix)
{
    if (matrix.isSingular())
        return eDegenerateGeometry;
    if (!matrix.isUniScaledOrtho())
        return eCannotScaleNonUniformly;
    // Without a brep, the payload cannot be rewritten for a new placement, so the move is refused.
    if (m_shape && !m_shape->brep())
        return eNotApplicable;
    // The new matrix goes on the left, to act after the earlier ones: a move by 10 along X, then a
    // quarter turn about Z, takes the shape's origin to (0, 10, 0).
    m_placement = matrix * m_placement;
    m_hasRevision = false;
    m_revision = {};
    return eOk;
}

OdDbEntityPtr OdDbModelerGeometry::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    if (matrix.isUniScaledOrtho() || !m_shape)
        return OdDbEntity::subGetTransformedCopy(matrix);
    const BrepMesh& mesh = m_shape->mesh();
    // With no faces there is nothing to build a mesh from, and with too many vertices its corners
    // could not be numbered; either way there is no copy.
    if (mesh.faces.empty() || mesh.vertices.size() > OdDbPolyFaceMesh::kMaxVertices)
        return nullptr;
    const auto copy = createPart<OdDbPolyFaceMesh>();
    for (const OdGePoint3d& vertex : mesh.vertices)
        copy->appendVertex(matrix * (m_placement * vertex));
    auto isVisible = mesh.edgeVisibility.begin();
    forEachFace(mesh.faces, [&](std::span<const std::int32_t> corners, size_t) {
        OdDbFaceRecord::Corners numbers{};
        // Corners count from 1, and a minus sign hides the edge that starts there: index 4 becomes
        // 5, or -5 when hidden. The iterator moves on once for each corner and runs through all
        // the faces, so none may be skipped. Unused corners stay 0.
        for (size_t i = 0; i < corners.size(); ++i)
            numbers[i] = (corners[i] + 1) * (*isVisible++ ? 1 : -1);
        copy->appendFace(numbers);
    });
    return copy;
}

OdResult OdDbModelerGeometry::subExplode(OdDbEntityPtrArray& parts) const
{
    // A single face would only give back itself, so it is refused before anything is added to the
    // parts. OdDbRegion relies on that to go on with its edges.
    const Brep whole = brep();
    if (!whole.isExact() || whole.faces().size() < 2)
        return eCannotExplodeEntity;
    // Coedges find their edges by index, so the full lists of vertices and edges go with each
    // face; only the lumps change from part to part.
    Brep single{whole.vertices, whole.edges};
    for (const Brep::Face* face : whole.faces()) {
        Brep::Face sheet = *face;
        sheet.isSheet = true;
        single.lumps = {Brep::Lump{Brep::Shell{sheet}}};
        OdSmartPtr<OdDbModelerGeometry> part = createPart<OdDbBody>();
        if (face->surface.kind == BrepSurface::kPlane)
            part = createPart<OdDbRegion>();
        part->setShape(single);
        parts.push_back(part);
    }
    return eOk;
}

std::pair<int, int> OdDbModelerGeometry::drawnFaces() const
{
    if (!m_shape)
        return {0, 0};
    // Six listed faces of which four are drawn give {6, 4}; a payload with no brep, no listed face
    // and none drawn gives {1, 0}.
    const int drawn = m_shape->mesh().drawnFaces;
    // A payload that cannot be understood counts as one face at least.
    return {std::max({m_shape->faceCount(), drawn, m_shape->brep() ? 0 : 1}), drawn};
}

OdGeExtents3d OdDbModelerGeometry::subGetGeomExtents() const
{
    const OdGeExtents3d drawn = OdDbEntity::subGetGeomExtents();
    if (drawn.isValid() || !m_shape)
        return drawn;
    // These points are in the shape's own coordinates and still need the placement. Invalid
    // extents are returned untransformed.
    const OdGeExtents3d points = m_shape->pointExtents();
    return points.isValid() ? points.transformedBy(m_placement) : points;
}

QStringList undrawnShapesOf(const OdDbDatabase& database)
{
    int shapes = 0, faces = 0;
    for (OdDbObjectId id : database.liveObjects()) {
        const auto shape = id.open<OdDbModelerGeometry>();
        if (!shape)
            continue;
        const auto [listed, drawn] = shape->drawnFaces();
        // Shapes with {6, 4} and {1, 0} add up to 3 faces of 2 shapes. The listed count is never
        // below the drawn one, so the difference cannot be negative.
        if (listed > drawn) {
            ++shapes;
            faces += listed - drawn;
        }
    }
    if (shapes == 0)
        return {};
    return {QString("%1 face(s) de %2 solide(s), région(s) ou surface(s) n'ont pas pu être dessinée(s).")
                .arg(faces)
                .arg(shapes)};
}

OdGePoint3dArray OdDbModelerGeometry::subGetGripPoints() const
{
    const OdGeExtents3d box = getGeomExtents();
    return box.isValid() ? OdGePoint3dArray{box.center()} : OdGePoint3dArray{};
}

void OdDbModelerGeometry::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    const Brep* shape = m_shape ? m_shape->brep() : nullptr;
    if (!shape)
        return;
    const auto add = [&](const OdGePoint3d& point) { points.push_back(m_placement * point); };
    if (mode == OdDb::kOsModeEnd)
        std::ranges::for_each(shape->vertices, add);
    for (int index = 0; index < int(shape->edges.size()); ++index) {
        const Brep::Edge& edge = shape->edges[index];
        if (mode == OdDb::kOsModeCen && edge.arc)
            add(edge.arc->center);
        // An edge that ends where it starts, such as a full circle, offers no midpoint.
        if (mode == OdDb::kOsModeMid && edge.start != edge.end) {
            const OdGeCurve3d curve = shape->curveOf({index});
            // Half the end parameter is the middle only because the curve's parameter is taken to
            // start at 0.
            add(curve.evalPoint(curve.endParam() / 2));
        }
    }
    // A sphere's centre comes from its surface, as no edge need be centred there.
    for (const Brep::Face* face : shape->faces()) {
        if (mode == OdDb::kOsModeCen && face->surface.kind == BrepSurface::kSphere)
            add(face->surface.origin);
    }
}
