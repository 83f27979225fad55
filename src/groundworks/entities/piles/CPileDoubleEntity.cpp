/*
 * Draws and files a pile of two parallel columns made from one record. Reading, a new record and a
 * newly chosen attribute each end in a rebuild of the path, from which drawing works. The axis and
 * disc modes put each offset through columnPoint, once for each side; the solid mode merges two
 * circles at each level and hands over finished sections. Both routes must shift and turn the
 * columns alike, or the pile would move when its mode changes.
 */
#include "groundworks/entities/piles/CPileDoubleEntity.h"

#include "groundworks/entities/StoredAngles.h"
#include "groundworks/entities/piles/PileDrawing.h"
#include "groundworks/model/GroundworksClass.h"

#include <clipper.hpp>

ODRX_DEFINE(CPileDoubleEntity, OdDbEntity,
            groundworksClass("CPileDoubleEntity", "PILEDOUBLEENTITY",
                             "BRENVIKVIEW | Description: BRENVIK View - Application created with the kernel Tessar(C) "
                             "owned by Orvanel"))

namespace {

/// Clipper works on integers: ten millionths of a drawing unit.
constexpr double kClipperScale = 1e7;

void rebuildKeepingPath(PileRecord& pile)
{
    // The error ends here, so that a read or an edit still completes when the walk fails;
    // exceptions of other types pass through.
    try {
        rebuild(pile, doublePilePath);
    } catch (const OdError&) {
    }
}

ClipperLib::Path clockwise(const OdGePoint3dArray& ring)
{
    ClipperLib::Path path;
    // 1.25 becomes 12500000. The cast drops what is finer, and z is left out: the caller gives it
    // back as the level.
    for (const OdGePoint3d& corner : ring)
        path.emplace_back(ClipperLib::cInt(corner.x * kClipperScale), ClipperLib::cInt(corner.y * kClipperScale));
    // pileRing runs counterclockwise, which Clipper counts as a positive area, so its rings are
    // reversed here.
    if (ClipperLib::Area(path) > 0)
        ClipperLib::ReversePath(path);
    return path;
}

/// The outline of the two circles together, at the level of their centres.
std::vector<OdGePoint3dArray> unionOf(const OdGePoint3dArray& first, const OdGePoint3dArray& second, double level)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(clockwise(first), ClipperLib::ptSubject, true);
    clipper.AddPath(clockwise(second), ClipperLib::ptClip, true);
    ClipperLib::Paths paths;
    // Circles of diameter 20 give two rings at a spacing of 30 and one merged ring at 15.
    clipper.Execute(ClipperLib::ctUnion, paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    std::vector<OdGePoint3dArray> rings;
    for (const ClipperLib::Path& path : paths) {
        OdGePoint3dArray& ring = rings.emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            ring.push_back({double(point.X) / kClipperScale, double(point.Y) / kClipperScale, level});
    }
    return rings;
}

} // namespace

void CPileDoubleEntity::setRecord(const PileRecord& pile, double spacing, double rotation, OdDbHandle parent)
{
    change(m_pile, pile);
    m_spacing = spacing;
    m_rotation = rotation;
    m_parentHandle = parent;
    rebuildKeepingPath(m_pile);
}

void CPileDoubleEntity::selectAttribute(const QString& name)
{
    if (!m_pile.columns.contains(name))
        return;
    // The record is edited in place below, not through change(), so write access is checked here
    // first.
    assertWriteEnabled();
    selectColumn(m_pile, name);
    rebuildKeepingPath(m_pile);
}

void CPileDoubleEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.dataVersion(kVersion);
    m_pile.fileSettings(file);
    // These lie between the settings and the records in the file, so the three steps must keep
    // their order.
    file(m_spacing, m_rotation, m_parentHandle);
    m_pile.fileRecords(file);
    if (file.isReading())
        rebuildKeepingPath(m_pile);
}

void CPileDoubleEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    fileDxfMarker(file, "CPileDoubleEntity");
}

OdGeMatrix3d CPileDoubleEntity::turn() const
{
    return OdGeMatrix3d::rotation(m_rotation * kStoredDegree, OdGeVector3d::kZAxis, m_pile.basePoint);
}

OdGePoint3d CPileDoubleEntity::columnPoint(const OdGePoint3d& offset, int side, bool upright) const
{
    // The recorded axis is neither shifted by the spacing nor turned.
    if (side == 0)
        return m_pile.placed(offset, upright);
    // Shift first, then turn about the base point: with a spacing of 30 and 90 degrees, the second
    // column at the base point goes 15 along x and ends 15 along y.
    return turn() * (m_pile.placed(offset, upright) + OdGeVector3d{side * m_spacing / 2, 0, 0});
}

bool CPileDoubleEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    switch (m_pile.drawMode) {
    case PileRecord::kAxis:
        for (const int side : {0, -1, 1})
            drawPileAxis(sink, m_pile, [&](const OdGePoint3d& offset) { return columnPoint(offset, side, false); });
        break;
    case PileRecord::kDiscs:
        for (const int side : {-1, 1})
            drawPileDiscs(sink, m_pile, [&](const OdGePoint3d& offset) { return columnPoint(offset, side, true); });
        break;
    default: {
        // Sections are made about the origin, then turned and placed, as the columns of the discs are.
        const OdGeMatrix3d placement = OdGeMatrix3d::translation(m_pile.basePoint.asVector()) *
                                       OdGeMatrix3d::rotation(m_rotation * kStoredDegree, OdGeVector3d::kZAxis);
        const OdGeVector3d half{m_spacing / 2, 0, 0};
        const double radius = m_pile.diameter / 2;
        PileSections sections;
        for (const OdGePoint3d& offset : m_pile.path) {
            // About the origin the integers for Clipper stay small, however far out the base point
            // lies.
            const OdGePoint3d centre = OdGePoint3d() + m_pile.scaledOffset(offset);
            PileSection& section = sections.emplace_back();
            section.centre = placement * centre;
            section.rings = unionOf(pileRing(centre - half, radius, m_pile.facets()),
                                    pileRing(centre + half, radius, m_pile.facets()), centre.z);
            for (OdGePoint3dArray& ring : section.rings)
                for (OdGePoint3d& corner : ring)
                    corner = placement * corner;
        }
        // No fan caps: a merged ring need not be convex, and the centre lies outside both rings
        // when the circles are apart.
        drawPileSolid(sink, m_pile, sections, false);
    }
    }
    return true;
}

OdResult CPileDoubleEntity::subTransformBy(const OdGeMatrix3d& matrix)
{
    m_pile.basePoint = matrix * m_pile.basePoint;
    return eOk;
}
