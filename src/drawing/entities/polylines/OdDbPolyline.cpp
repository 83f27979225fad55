/*
 * Edits, files and draws a planar polyline whose whole state is one FlatPolyline. Index checks
 * meet in vertexAt, and editVertex adds the write check for the setters that change a single
 * vertex. Filing is two-way: the same statements write the current values or replace them with
 * what is read, so flags are worked out first, filed, and then stored back. A width lives either
 * in the shape's constant width or in the vertices, and the width methods move it between the two.
 * Geometry, drawing, exploding and grips are left to the shape.
 */
#include "drawing/entities/polylines/OdDbPolyline.h"

#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(OdDbPolyline, OdDbCurve,
            {.name = "AcDbPolyline", .dxfName = "LWPOLYLINE", .dwgType = 77, .since = OdDb::kR14})

namespace {

// The kHas bits announce fields that follow in the record, while the two kDwg bits are themselves
// the value. DXF numbers the same two properties differently, hence the separate enum below.
enum DwgFlag {
    kHasNormal = 1,
    kHasThickness = 2,
    kHasConstantWidth = 4,
    kHasElevation = 8,
    kHasBulges = 16,
    kHasWidths = 32,
    kDwgPlinegen = 256,
    kDwgClosed = 512,
    kHasVertexIds = 1024,
};
enum DxfFlag { kDxfClosed = 1, kDxfPlinegen = 128 };

// Sets a bit only for what differs from its default, so a closed polyline with bulges and nothing
// else gives 512 + 16 = 528. Without `mayHaveIds` the id bit stays clear even when vertices have
// ids.
std::uint16_t dwgFlags(const FlatPolyline& shape, bool mayHaveIds)
{
    const bool hasIds = mayHaveIds && std::ranges::any_of(shape.vertices, &FlatPolyline::Vertex::id);
    return (shape.normal != OdGeVector3d::kZAxis ? kHasNormal : 0) | (shape.thickness != 0 ? kHasThickness : 0) |
           (shape.constantWidth != 0 ? kHasConstantWidth : 0) | (shape.elevation != 0 ? kHasElevation : 0) |
           (shape.hasBulges() ? kHasBulges : 0) | (shape.hasVertexWidths() ? kHasWidths : 0) |
           (shape.hasPlinegen ? kDwgPlinegen : 0) | (shape.isClosed ? kDwgClosed : 0) | (hasIds ? kHasVertexIds : 0);
}

// The first point is whole; from R2000 on, each later coordinate is filed against the one before
// it as its default. The loop must run upwards, because on reading vertex i - 1 has to be filled
// in before vertex i refers to it.
void filePointsDwg(OdDbDwgFiler& file, std::vector<FlatPolyline::Vertex>& vertices)
{
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i == 0 || file.before(OdDb::kR2000)) {
            file.rawPoint(vertices[i].point);
        } else {
            file.defaultDouble(vertices[i].point.x, vertices[i - 1].point.x);
            file.defaultDouble(vertices[i].point.y, vertices[i - 1].point.y);
        }
    }
}

} // namespace

const OdDbPolyline::Vertex& OdDbPolyline::vertexAt(int index) const
{
    if (index < 0 || index >= numVerts())
        throw OdError(eInvalidIndex);
    return m_shape.vertices[index];
}

// The cast is sound because this method is not const, so the vertex belongs to an object that may
// be changed. The reference lasts only until vertices are inserted or removed.
OdDbPolyline::Vertex& OdDbPolyline::editVertex(int index)
{
    assertWriteEnabled();
    return const_cast<Vertex&>(vertexAt(index));
}

OdGePoint3dArray OdDbPolyline::points() const
{
    const OdGeMatrix3d toWorld = m_shape.planeToWorld();
    OdGePoint3dArray points;
    for (const Vertex& vertex : m_shape.vertices)
        points.push_back(toWorld * vertex.point.atHeight());
    return points;
}

void OdDbPolyline::addVertexAt(int index, const OdGePoint2d& point, double bulge, double startWidth, double endWidth)
{
    // An index equal to the number of vertices is allowed here and appends, which vertexAt would
    // refuse, so the range is checked separately.
    if (index < 0 || index > numVerts())
        throw OdError(eInvalidIndex);
    assertWriteEnabled();
    m_shape.vertices.insert(m_shape.vertices.begin() + index, {point, bulge});
    // With the default widths of -1 this is skipped, which keeps a constant width in force.
    // Calling setWidthsAt regardless would break it up into widths for each vertex.
    if (startWidth > 0 || endWidth > 0)
        setWidthsAt(index, startWidth, endWidth);
}

void OdDbPolyline::removeVertexAt(int index)
{
    // Called for its checks alone: it throws on a bad index or a missing write permission before
    // anything is erased.
    editVertex(index);
    m_shape.vertices.erase(m_shape.vertices.begin() + index);
}

void OdDbPolyline::setWidthsAt(int index, double startWidth, double endWidth)
{
    Vertex& edited = editVertex(index);
    // A constant width outranks those of the vertices, so it is first handed down to them and
    // cleared. With a constant width of 2 and three vertices, setWidthsAt(1, 0, 3) leaves 2/2, 0/3
    // and 2/2.
    if (const double common = std::exchange(m_shape.constantWidth, 0); common != 0) {
        for (Vertex& vertex : m_shape.vertices)
            vertex.startWidth = vertex.endWidth = common;
    }
    edited.startWidth = std::max(startWidth, 0.);
    edited.endWidth = std::max(endWidth, 0.);
}

void OdDbPolyline::setCenterLine(const OdGePolyline2d& line)
{
    setClosed(line.closed);
    m_shape.vertices.clear();
    // Only point and bulge are taken over, so the vertices lose their own widths and ids. The
    // constant width, elevation and normal stay.
    for (const auto& [point, bulge] : line.vertices)
        m_shape.vertices.push_back({point, bulge});
}

double OdDbPolyline::getConstantWidth() const
{
    // An empty polyline has to leave here, since front() below needs a vertex. After that, widths
    // of 2/2 and 2/2 give 2, while 2/2 and 2/3 give 0.
    if (m_shape.constantWidth != 0 || m_shape.vertices.empty())
        return m_shape.constantWidth;
    const double width = m_shape.vertices.front().startWidth;
    const auto matches = [width](const Vertex& vertex) {
        return vertex.startWidth == width && vertex.endWidth == width;
    };
    return std::ranges::all_of(m_shape.vertices, matches) ? width : 0;
}

void OdDbPolyline::setConstantWidth(double width)
{
    change(m_shape.constantWidth, std::max(width, 0.));
    for (Vertex& vertex : m_shape.vertices)
        vertex.startWidth = vertex.endWidth = 0;
}

OdGeCurve3d OdDbPolyline::geometry() const
{
    return m_shape.geometry();
}

void OdDbPolyline::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    fileShapeDwg(file, m_shape);
}

void OdDbPolyline::fileShapeDwg(OdDbDwgFiler& file, FlatPolyline& shape)
{
    // On writing, these flags describe the shape; on reading, the next line replaces them with the
    // file's. A field whose bit is clear is not touched, so a read relies on the shape starting
    // out with its defaults.
    std::uint16_t flags = dwgFlags(shape, file.since(OdDb::kR2010));
    file(flags);
    shape.isClosed = flags & kDwgClosed;
    shape.hasPlinegen = flags & kDwgPlinegen;
    if (flags & kHasConstantWidth)
        file(shape.constantWidth);
    if (flags & kHasElevation)
        file(shape.elevation);
    if (flags & kHasThickness)
        file(shape.thickness);
    if (flags & kHasNormal)
        file(shape.normal);

    file.count(shape.vertices, 4);
    // Gives the leading vertices that have a certain field, or none when it is not filed. All the
    // counts come before the points and the values after them, so the three calls below must keep
    // their order.
    const auto verticesWith = [&](bool isFiled) {
        auto count = std::uint32_t(isFiled ? shape.vertices.size() : 0);
        if (isFiled)
            file(count);
        // A count read from a file may be smaller than the number of vertices, but five bulges for
        // four vertices would take the span past the end.
        if (count > shape.vertices.size())
            throw OdError(eDamagedFile, "Une polyligne a plus de courbures ou de largeurs que de sommets");
        return std::span(shape.vertices).first(count);
    };
    const std::span bulged = verticesWith(flags & kHasBulges);
    // The version is tested again because on reading the bit comes from the file and not from
    // dwgFlags.
    const std::span named = verticesWith((flags & kHasVertexIds) && file.since(OdDb::kR2010));
    const std::span wide = verticesWith(flags & kHasWidths);
    filePointsDwg(file, shape.vertices);
    for (Vertex& vertex : bulged)
        file(vertex.bulge);
    for (Vertex& vertex : named)
        file(vertex.id);
    for (Vertex& vertex : wide)
        file(vertex.startWidth, vertex.endWidth);
}

void OdDbPolyline::fileDxf(OdDbDxfFiler& file)
{
    OdDbCurve::fileDxf(file);
    file.subclass("AcDbPolyline");
    file.constant(90, numVerts());
    int flags = (m_shape.isClosed ? kDxfClosed : 0) | (m_shape.hasPlinegen ? kDxfPlinegen : 0);
    file(70, flags);
    m_shape.isClosed = flags & kDxfClosed;
    m_shape.hasPlinegen = flags & kDxfPlinegen;
    // Reading accepts widths in either form. Writing chooses: vertices with widths of their own
    // get codes 40 and 41, and code 43 is then left out unless the constant width is not 0.
    const bool filesWidths = file.isReading() || m_shape.hasVertexWidths();
    if (file.isReading() || !filesWidths || m_shape.constantWidth != 0)
        file(43, m_shape.constantWidth);
    file.optional(38, m_shape.elevation);
    file.optional(39, m_shape.thickness);
    file.list(10, m_shape.vertices, [&](Vertex& vertex) {
        file(10, vertex.point);
        if (filesWidths) {
            file(40, vertex.startWidth);
            file(41, vertex.endWidth);
        }
        file.optional(42, vertex.bulge);
        if (file.since(OdDb::kR2010))
            file.optional(91, vertex.id);
    });
    file.extrusion(m_shape.normal);
}

bool OdDbPolyline::subWorldDraw(OdGiWorldDraw& sink) const
{
    m_shape.draw(sink);
    return true;
}

OdDbEntityPtr OdDbPolyline::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    // An empty result means that the shape made no copy of its own, and the base class then
    // handles the matrix.
    const OdDbEntityPtr squashed = m_shape.squashedCopy(*this, matrix);
    return squashed ? squashed : OdDbCurve::subGetTransformedCopy(matrix);
}

OdResult OdDbPolyline::subExplode(OdDbEntityPtrArray& parts) const
{
    m_shape.explode(*this, parts);
    return eOk;
}

void OdDbPolyline::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    m_shape.moveGripPoints(indexes, offset);
}
