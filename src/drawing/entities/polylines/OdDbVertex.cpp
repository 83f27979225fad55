/*
 * Files the vertices of the older polylines and meshes, and the faces of polyface meshes. In DXF
 * all of them are VERTEX records, so hasKind picks the class from the flags before the object is
 * read. A 2D vertex whose width is missing from DXF holds a negative one until afterLoad takes the
 * default from the polyline that owns it.
 */
#include "drawing/entities/polylines/OdDbVertex.h"

#include "drawing/entities/polylines/OdDb2dPolyline.h"

namespace {

// If either mesh bit is set, only those two are compared; otherwise only the 3D bit is. So 192 is
// a polyface mesh vertex, 128 a face record, 64 a polygon mesh vertex and 32 a 3D one. Other bits
// do not matter, and a record without code 70 counts as 2D.
template <int kKind>
bool hasKind(const OdDbDxfFiler& file)
{
    constexpr int kOfMeshes = OdDbVertex::kOfMesh | OdDbVertex::kOfPolyFace;
    const OdResBuf* tag = file.peek(70);
    const auto flags = tag ? tag->integer() : 0;
    return (flags & (flags & kOfMeshes ? kOfMeshes : OdDbVertex::kOf3dPolyline)) == kKind;
}

constexpr double kDefaultWidth = -1;

} // namespace

ODRX_DEFINE(OdDbVertex, OdDbEntity, {.name = "AcDbVertex"})
ODRX_DEFINE(OdDb2dVertex, OdDbVertex,
            {.name = "AcDb2dVertex", .dxfName = "VERTEX", .dwgType = 10, .matchesDxf = hasKind<0>})
ODRX_DEFINE(OdDb3dPolylineVertex, OdDbVertex,
            {.name = "AcDb3dPolylineVertex", .dxfName = "VERTEX", .dwgType = 11, .matchesDxf = hasKind<kOf3dPolyline>})
ODRX_DEFINE(OdDbPolygonMeshVertex, OdDbVertex,
            {.name = "AcDbPolygonMeshVertex", .dxfName = "VERTEX", .dwgType = 12, .matchesDxf = hasKind<kOfMesh>})
ODRX_DEFINE(OdDbPolyFaceMeshVertex, OdDbVertex,
            {.name = "AcDbPolyFaceMeshVertex",
             .dxfName = "VERTEX",
             .dwgType = 13,
             .matchesDxf = hasKind<kOfMesh | kOfPolyFace>})
ODRX_DEFINE(
    OdDbFaceRecord, OdDbEntity,
    {.name = "AcDbFaceRecord", .dxfName = "VERTEX", .dwgType = 14, .matchesDxf = hasKind<OdDbVertex::kOfPolyFace>})

void OdDbVertex::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_flags, m_position);
}

void OdDbVertex::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbVertex");
    file.subclass(dxfSubclass());
    file(10, m_position);
    file(70, m_flags);
}

OdResult OdDbVertex::subTransformBy(const OdGeMatrix3d& matrix)
{
    m_position = matrix * m_position;
    return eOk;
}

void OdDb2dVertex::fileDwg(OdDbDwgFiler& file)
{
    OdDbVertex::fileDwg(file);
    // A negative start width stands for both. Writing leaves the widths alone: while a DXF file is read they may
    // still stand for the polyline's defaults, and a recovery images every object before those are known.
    double start = m_startWidth > 0 && m_startWidth == m_endWidth ? -m_startWidth : startWidth();
    double end = endWidth();
    file(start);
    // Widths of 3/3 are filed as -3 alone, and 3/5 as 3 and then 5. On reading, `start` already
    // holds the file's value here, so its sign tells whether an end width follows.
    if (start >= 0)
        file(end);
    if (file.isReading()) {
        m_startWidth = std::abs(start);
        m_endWidth = start < 0 ? m_startWidth : end;
    }
    file(m_bulge);
    if (file.since(OdDb::kR2010))
        file(m_id);
    file(m_tangent);
}

std::pair<double, double> OdDb2dVertex::defaultWidths() const
{
    // A vertex whose owner does not open as a 2D polyline falls back on widths of 0.
    const auto owner = ownerId().open<OdDb2dPolyline>();
    return owner ? std::pair{owner->defaultStartWidth(), owner->defaultEndWidth()} : std::pair{0., 0.};
}

void OdDb2dVertex::fileDxf(OdDbDxfFiler& file)
{
    OdDbVertex::fileDxf(file);
    // When reading, -1 marks a width that the record does not give, which a plain 0 could not be
    // told from. When writing, the owner's own defaults take that place.
    const auto [start, end] = file.isReading() ? std::pair{kDefaultWidth, kDefaultWidth} : defaultWidths();
    file.optional(40, m_startWidth, start);
    file.optional(41, m_endWidth, end);
    file.optional(42, m_bulge);
    file.optionalAngle(50, m_tangent);
    if (file.since(OdDb::kR2010))
        file.optional(91, m_id);
}

// Each end is settled by itself. With a polyline default of 2, a vertex that gave only an end
// width of 0 becomes 2/0, since a 0 from the file is not negative.
void OdDb2dVertex::afterLoad()
{
    const auto [start, end] = defaultWidths();
    if (m_startWidth < 0)
        m_startWidth = start;
    if (m_endWidth < 0)
        m_endWidth = end;
}

void OdDbFaceRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    for (std::int32_t& corner : m_corners) {
        // Outside files a corner keeps its 32 bits. A DWG file has 16, so 32767 and -5 pass, while
        // 40000 would turn into -25536 and is refused.
        if (!file.isFile())
            file(corner);
        else if (corner == std::int16_t(corner))
            file.bitShort(corner);
        else
            throw OdError(eNotApplicable, "Un maillage polyface a trop de sommets pour le format DWG");
    }
}

void OdDbFaceRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbFaceRecord");
    // A face is not an OdDbVertex, so it files the point and the flags of a VERTEX record itself.
    // The flag is what hasKind recognises it by. The four corners follow under codes 71 to 74.
    file.constant(10, OdGePoint3d{});
    file.constant(70, OdDbVertex::kOfPolyFace);
    for (int i = 0; i < int(m_corners.size()); ++i)
        file.optional(71 + i, m_corners[i]);
}
