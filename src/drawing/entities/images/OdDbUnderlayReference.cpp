/*
 * Places a page of an underlay definition in the drawing and draws its outline. One matrix, built
 * from scale, rotation, position and normal, serves the frame, the grip and the snap points, so
 * they stay together. The frame comes from the clip boundary when clipping is in force, and
 * otherwise from the page size that the definition reports.
 */
#include "drawing/entities/images/OdDbUnderlayReference.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/images/ClipFrame.h"
#include "drawing/entities/images/OdDbUnderlayDefinition.h"

ODRX_DEFINE(OdDbUnderlayReference, OdDbEntity, {.name = "AcDbUnderlayReference"})
ODRX_DEFINE(OdDbPdfReference, OdDbUnderlayReference,
            {.name = "AcDbPdfReference", .dxfName = "PDFUNDERLAY", .proxyFlags = 4095, .since = OdDb::kR13})
ODRX_DEFINE(OdDbDwfReference, OdDbUnderlayReference,
            {.name = "AcDbDwfReference", .dxfName = "DWFUNDERLAY", .proxyFlags = 4095, .since = OdDb::kR13})
ODRX_DEFINE(OdDbDgnReference, OdDbUnderlayReference,
            {.name = "AcDbDgnReference", .dxfName = "DGNUNDERLAY", .proxyFlags = 4095, .since = OdDb::kR13})

OdGeMatrix3d OdDbUnderlayReference::pageToWorld() const
{
    // Applied from right to left: scale, rotate, move, then leave the plane. The position is in
    // plane coordinates, so it must come before the step to world. With scale 2, a quarter turn
    // and position (10, 0), page point (1, 0) becomes (2, 0), (0, 2) and then (10, 2) in the
    // plane.
    return OdGeMatrix3d::planeToWorld(m_data.normal) * OdGeMatrix3d::translation(m_data.position.asVector()) *
           OdGeMatrix3d::rotation(m_data.rotation, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(m_data.scale);
}

OdGePoint3dArray OdDbUnderlayReference::frame() const
{
    // A clip flag with fewer than two points cannot give a polygon, so the whole page is used.
    if ((m_data.flags & kClipped) && m_data.clipBoundary.size() >= 2)
        return placedPolygon(clipPolygon(m_data.clipBoundary), pageToWorld());
    const auto definition = m_data.definition.open<OdDbUnderlayDefinition>();
    // A missing definition and an unknown size both give a page of 1 by 1, so the underlay still
    // has a frame to show and snap to.
    const OdGeVector2d size = (definition ? definition->pageSize() : std::nullopt).value_or(OdGeVector2d{1, 1});
    return placedPolygon(clipPolygon({{}, {size.x, size.y}}), pageToWorld());
}

void OdDbUnderlayReference::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    const auto filePoint = [&](OdGePoint2d& point) { file.rawPoint(point); };
    // The flags must be filed before the test below: on reading, the value just read decides
    // whether an inverted boundary follows.
    file(m_data.normal, m_data.position, m_data.rotation, m_data.scale, m_data.flags, m_data.contrast, m_data.fade);
    file.hardPointer(m_data.definition);
    file.list(m_data.clipBoundary, filePoint);
    if ((m_data.flags & kClipInverted) && file.since(OdDb::kR2010))
        file.list<std::uint16_t>(m_data.invertedBoundary, filePoint);
}

void OdDbUnderlayReference::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbUnderlayReference");
    file(340, m_data.definition);
    file(10, m_data.position);
    file.optional(41, m_data.scale.x, 1);
    file.optional(42, m_data.scale.y, 1);
    file.optional(43, m_data.scale.z, 1);
    file.optionalAngle(50, m_data.rotation);
    file.extrusion(m_data.normal);
    file(280, m_data.flags);
    file(281, m_data.contrast);
    file(282, m_data.fade);
    file.list(11, m_data.clipBoundary);
    if ((m_data.flags & kClipInverted) && file.since(OdDb::kR2010))
        file.counted(170, m_data.invertedBoundary, [&](OdGePoint2d& point) { file(12, point); });
}

bool OdDbUnderlayReference::subWorldDraw(OdGiWorldDraw& sink) const
{
    // The frame is an aid on screen and is left out of plots.
    if (!sink.isPlotting())
        sink.polyline(frame(), true);
    return true;
}

OdResult OdDbUnderlayReference::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping mapping(matrix, m_data.normal);
    // One rotation angle cannot express a skewed page. Refusing before the first assignment leaves
    // the underlay unchanged on failure.
    if (mapping.isDegenerate() || !mapping.isConformal)
        return eCannotScaleNonUniformly;
    m_data.normal = mapping.normal;
    m_data.position = mapping.matrix * m_data.position;
    m_data.rotation = mapping.mapAngle(m_data.rotation);
    m_data.scale *= mapping.scale;
    // A normal and an angle cannot hold a reflection, so the sign of the y scale carries it: (2,
    // 2, 2) becomes (2, -2, 2), and a second mirroring restores it.
    if (mapping.isMirrored)
        m_data.scale.y = -m_data.scale.y;
    return eOk;
}

void OdDbUnderlayReference::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    appendFrameSnapPoints(frame(), mode, points);
    if (mode == OdDb::kOsModeIns)
        points.push_back(pageToWorld().origin());
}
