/*
 * Draws a leader from its vertices and style, and files it in DWG and DXF. The formats differ
 * about the hook, the short level stretch before the note: fileDwgVertices drops its vertex when
 * writing DWG, and afterLoad puts it back after reading, once the note and the style can be
 * opened. Both ask needsHook, so the rule has to stay the same for the two. The side of the note,
 * from towardsNote, decides where the hook and the line beside the text run.
 */
#include "drawing/entities/annotation/OdDbLeader.h"

#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/entities/annotation/PartList.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/text/OdDbMText.h"

ODRX_DEFINE(OdDbLeader, OdDbEntity, {.name = "AcDbLeader", .dxfName = "LEADER", .dwgType = 45, .since = OdDb::kR13})

namespace {

// Comparing sines makes the direction along the horizontal irrelevant: legs at 10 and at 170
// degrees are both 10 degrees off level and need no hook, one at 90 does.
bool needsHook(const OdGeVector3d& lastLeg, const OdGeVector3d& horizontal)
{
    constexpr double kSteepestWithoutHook = toRadians(15);
    return std::sin(lastLeg.angleTo(horizontal)) > std::sin(kSteepestWithoutHook);
}

} // namespace

OdDbLeader::Data& OdDbLeader::edit()
{
    assertWriteEnabled();
    return m_data;
}

// Goes by where the middle of the note really lies, seen from the last vertex. The stored flag
// decides only when no MText can be opened. Needs at least one vertex if there is a note.
OdGeVector3d OdDbLeader::towardsNote() const
{
    const OdGeVector3d horizontal = m_data.horizontal.normal();
    if (const auto note = m_data.annotation.open<OdDbMText>()) {
        const auto corners = note->getBoundingPoints();
        const OdGeVector3d toMiddle = corners.front().midpointTo(corners.back()) - m_data.vertices.back();
        return toMiddle.dotProduct(horizontal) < 0 ? -horizontal : horizontal;
    }
    return m_data.isHookReversed ? -horizontal : horizontal;
}

PartList OdDbLeader::parts() const
{
    PartList list(contextDatabase());
    // Leaves before the code below, and towardsNote, ask for the last vertex.
    if (m_data.vertices.empty())
        return list;
    const OdDbDimVars style = scaledDimVars();
    const Pen pen{style.dimclrd, {}, OdDb::LineWeight(style.dimlwd)};
    const bool hasText = m_data.annotationType == kMText;
    OdGePoint3dArray path = m_data.vertices;
    // The hook of a splined leader stays straight: its last two points are drawn as a line, and
    // the curve ends where the hook starts.
    if (m_data.isSplined && m_data.hasHookLine && path.size() > 2) {
        list.addLines({path.end() - 2, path.end()}, pen);
        path.pop_back();
    }
    list.addLeader(path, m_data.isSplined, hasText ? towardsNote() : OdGeVector3d(), style.dimldrblk,
                   m_data.hasArrowhead ? style.dimasz : 0, m_data.normal, pen);
    // With dimtad set, a line runs on from the leader's end along the whole note. The gap counts
    // by its size, even if negative: a width of 20 and a gap of -1 give a line of 21.
    if (hasText && style.dimtad != 0) {
        const auto note = m_data.annotation.open<OdDbMText>();
        // The stored size stands in for a note that can't be opened.
        const double width = note ? note->actualWidth() : m_data.annotationSize.x;
        const OdGePoint3d end = m_data.vertices.back();
        if (width > 0)
            list.addLines({end, end + towardsNote() * (width + std::abs(style.dimgap))}, pen);
    }
    return list;
}

bool OdDbLeader::subWorldDraw(OdGiWorldDraw& sink) const
{
    parts().draw(sink);
    return true;
}

OdResult OdDbLeader::subExplode(OdDbEntityPtrArray& result) const
{
    return parts().explode(*this, result);
}

OdResult OdDbLeader::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_data.normal);
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    for (OdGePoint3d& vertex : m_data.vertices)
        vertex = matrix * vertex;
    m_data.normal = plane.normal;
    // Directions are brought back to unit length, while the two offsets below keep the scale of
    // the matrix.
    m_data.horizontal = (matrix * m_data.horizontal).normal();
    m_data.blockOffset = matrix * m_data.blockOffset;
    m_data.annotationOffset = matrix * m_data.annotationOffset;
    m_data.annotationSize *= plane.scale;
    return eOk;
}

void OdDbLeader::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // The grip points are the vertices themselves, in the same order, so a grip's index is a
    // vertex's index.
    for (const int index : indexes)
        m_data.vertices[index] += offset;
}

void OdDbLeader::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeEnd)
        points.insert(points.end(), m_data.vertices.begin(), m_data.vertices.end());
}

// One sequence serves for reading and writing, so the order of the calls is the layout of the
// record.
void OdDbLeader::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    Data& leader = m_data;
    file.constant(false);
    file(leader.annotationType);
    file.bitShort(leader.isSplined);
    fileDwgVertices(file);
    file.constant(leader.vertices.empty() ? OdGePoint3d() : leader.vertices.front()); // the origin of its plane
    file(leader.normal, leader.horizontal, leader.blockOffset);
    if (file.since(OdDb::kR14))
        file(leader.annotationOffset);
    fileDwgArrowAndHook(file);
    file.hardPointer(leader.annotation);
    fileStyle(file);
    // Filing in memory has to give back an exact copy, so it carries the values that some DWG
    // versions omit or leave to be worked out.
    if (!file.isFile())
        file(leader.annotationSize, leader.byBlockColor, leader.hasHookLine);
}

/// DXF lists the vertex of the hook; DWG leaves it to be worked out.
void OdDbLeader::fileDwgVertices(OdDbDwgFiler& file)
{
    // Works on a copy, so that saving doesn't take the hook out of the entity itself.
    OdGePoint3dArray vertices = m_data.vertices;
    const std::size_t count = vertices.size();
    // The vertex is dropped only if a reader would find it missing: the last leg is level, but
    // without the vertex it would be too steep. With (0,0), (8,10), (10,10) the last leg is level
    // and the leg from (0,0) to (10,10) rises at 45 degrees, so (8,10) goes.
    if (file.isFile() && m_data.hasHookLine && m_data.annotationType != kNoAnnotation && count > 2 &&
        !needsHook(vertices[count - 1] - vertices[count - 2], m_data.horizontal) &&
        needsHook(vertices[count - 1] - vertices[count - 3], m_data.horizontal))
        vertices.erase(vertices.end() - 2);
    file.list(vertices);
    if (file.isReading()) {
        m_data.vertices = std::move(vertices);
        m_isFromDwg = file.isFile();
    }
}

// Restores the hook that fileDwgVertices left out. Leaders from DXF or from memory already list it
// and are left alone.
void OdDbLeader::afterLoad()
{
    OdGePoint3dArray& vertices = m_data.vertices;
    // The flag is cleared as it is read, so a second call can't insert a second hook.
    if (!std::exchange(m_isFromDwg, false) || vertices.size() < 2)
        return;
    // Formats from 2010 on carry no size in the leader, so the note's own is taken.
    if (const auto note = m_data.annotation.open<OdDbMText>(); note && m_data.annotationSize == OdGeVector2d())
        m_data.annotationSize = note->data().storedSize;
    m_data.hasHookLine = m_data.annotationType != kNoAnnotation &&
                         needsHook(vertices.back() - vertices[vertices.size() - 2], m_data.horizontal);
    // The hook is one arrow length long. Ending at (10,10) with the note to the right and a dimasz
    // of 2, the new vertex is (8,10), placed before the last.
    if (m_data.hasHookLine)
        vertices.insert(vertices.end() - 1, vertices.back() - towardsNote() * scaledDimVars().dimasz);
}

void OdDbLeader::fileDwgArrowAndHook(OdDbDwgFiler& file)
{
    Data& leader = m_data;
    const bool isOld = file.before(OdDb::kR2000);
    // Worked out only for writing: when reading, the style comes later in the record.
    const OdDbDimVars style = isOld && file.isWriting() ? scaledDimVars() : OdDbDimVars();
    if (isOld)
        file.constant(style.dimgap);
    if (file.before(OdDb::kR2010)) {
        // Height comes before width.
        file(leader.annotationSize.y, leader.annotationSize.x);
    } else if (file.isFile() && file.isWriting()) {
        // From 2010 on a reader takes the size from the note: one that says none, or another, loses this one.
        const auto note = leader.annotation.open<OdDbMText>();
        if (leader.annotationSize != (note ? note->data().storedSize : OdGeVector2d()))
            file.loseDetail();
    }
    file(leader.isHookReversed, leader.hasArrowhead);
    file.constant<std::int16_t>(0); // the kind of arrowhead
    if (isOld) {
        file.constant(style.dimasz);
        file.constant(false);
        file.constant(false);
        file.constant<std::int16_t>(0);
        file(leader.byBlockColor);
    }
    file.constant(false);
    file.constant(false);
}

void OdDbLeader::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    Data& leader = m_data;
    file.subclass("AcDbLeader");
    fileStyle(file);
    file(71, leader.hasArrowhead);
    file(72, leader.isSplined);
    file(73, leader.annotationType);
    file(74, leader.isHookReversed);
    file(75, leader.hasHookLine);
    file(40, leader.annotationSize.y);
    file(41, leader.annotationSize.x);
    file.constant(76, leader.vertices.size());
    file.list(10, leader.vertices);
    file.optional(77, leader.byBlockColor, OdCmEntityColor::kIndexByLayer);
    // A leader without a note writes no handle, but a reader has to accept one.
    if (file.isReading() || leader.annotation.isValid())
        file(340, leader.annotation);
    file.extrusion(leader.normal);
    file.optional(211, leader.horizontal, OdGeVector3d::kXAxis);
    file.optional(212, leader.blockOffset);
    file.optional(213, leader.annotationOffset);
}
