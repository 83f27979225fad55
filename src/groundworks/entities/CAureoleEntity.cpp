/*
 * Stores, draws, explodes and moves a fan whose shape depends on a second object, the fan array,
 * found by its handle. The array's normal sets the direction in which the outline and the slab
 * spread. World drawing does the line and the shape, and its return value decides whether the
 * per-view pass follows to draw the label. That pass also records where the label stood, which
 * exploding later needs for its text.
 */
#include "groundworks/entities/CAureoleEntity.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/text/OdDbText.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/entities/HandleList.h"
#include "groundworks/entities/PartLayers.h"
#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CAureoleEntity, OdDbLine,
            groundworksClass("CAureoleEntity", "AUREOLEENTITY",
                             "RIZEZAVUZAVORAZEDID|Adavuzizovi: Zoraza Vod-oziz Ezizorudo Darudad"))

namespace {
/// Below this, two axes count as parallel when the fan's own axes are chosen.
constexpr double kAxisTolerance = 0.1;
} // namespace

void CAureoleEntity::fileDwg(OdDbDwgFiler& file)
{
    // The order of these calls is the record's layout, so a new field needs a higher kVersion and
    // a since of its own. A version 104 record holds m_labelShortName and the label offsets (103),
    // but not the category setting (105), the circle (106) or the neighbours (107).
    OdDbLine::fileDwg(file);
    file.dataVersion(kVersion, kOldestVersion);
    file(m_shortName, m_longName, m_description, m_category);
    file(m_startThicknessFront, m_startThicknessBack, m_endThicknessFront, m_endThicknessBack);
    file(m_maxRadiusEffect, m_anchorLength, m_anchorSleevesNumber, m_sleevesHeight, m_overlapSleevesNumber);
    file(m_sleevesNumbering, m_sleevesPosition, m_strong, m_fanArrayHandle, m_rectangleSizeX, m_rectangleSizeY);
    file(m_distanceBetweenFans, m_targetFarPoint, m_targetNearPoint, m_spareHandle, m_displayMode);
    fileHandleList(file, m_handleList);
    file(m_showLabel);
    file.since(104, m_labelShortName);
    file.since(105, m_labelWithCategory);
    file(m_labelHeight);
    file.since(103, m_labelOffsetX, m_labelOffsetY, m_labelRotation);
    file.since(106, m_showSpacingCircle);
    file(m_rotateViewZ, m_rotateViewX, m_rotateViewY, m_thicknessAutomatic, m_spareInteger);
    // Reading fills a new fan, so older records leave it equipped with its neighbours.
    file.since(107, m_equipWithNeighbours);
}

void CAureoleEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbLine::fileDxf(file);
}

int CAureoleEntity::subSetAttributes(OdGiTraits& traits) const
{
    // The shape follows the array's normal, which can change without this fan being touched; the
    // added flag has it drawn anew at regeneration.
    return OdDbLine::subSetAttributes(traits) | kDrawableRegenDraw;
}

OdSmartPtr<const CReseauAureolesEntity> CAureoleEntity::fanArray() const
{
    return openHandle<CReseauAureolesEntity>(database(), m_fanArrayHandle);
}

OdGeVector3d CAureoleEntity::fanArrayNormal() const
{
    const auto array = fanArray();
    const OdGeVector3d normal = array ? array->normal().normal() : OdGeVector3d();
    return normal.isZeroLength() ? OdGeVector3d::kZAxis : normal;
}

OdGeMatrix3d CAureoleEntity::getFanCoordSystem() const
{
    const OdGePoint3d origin = startPoint();
    OdGeVector3d xAxis = (startPoint() - endPoint()).normal();
    // A fan of no length still needs axes that span a plane.
    if (xAxis.isZeroLength())
        xAxis = OdGeVector3d::kXAxis;
    const OdGeTol loose{kAxisTolerance, kAxisTolerance};
    // With the pivot at the origin and the far end at (0,0,-10), X is (0,0,1). An array normal of
    // (0,1,0) stays as Y and Z becomes (-1,0,0); a normal of (0,0,1) runs along X, so Y becomes
    // the world X axis and Z (0,1,0).
    OdGeVector3d yAxis = fanArrayNormal();
    if (yAxis.isParallelTo(xAxis, loose))
        yAxis = OdGeVector3d::kXAxis;
    if (yAxis.isParallelTo(xAxis, loose))
        yAxis = OdGeVector3d::kYAxis;
    return OdGeMatrix3d::coordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis).normal());
}

void CAureoleEntity::drawOutline(OdGiWorldDraw& sink, const OdGeVector3d& normal) const
{
    const OdGeVector3d side = normal * m_rectangleSizeY;
    const OdGePoint3d corners[] = {startPoint() + side, startPoint() - side, endPoint() - side, endPoint() + side};
    sink.polyline(corners, true);
}

void CAureoleEntity::drawSlab(OdGiWorldDraw& sink, const OdGeVector3d& normal) const
{
    const OdGeVector3d direction = (endPoint() - startPoint()).normal();
    // Both thickness offsets run along this one direction, so a front of 0.5 and a back of -0.5
    // give a slab one unit thick.
    const OdGeVector3d across = normal.crossProduct(direction);
    const OdGeVector3d side = normal * m_rectangleSizeY;
    const OdGePoint3d q0 = startPoint() + side;
    const OdGePoint3d q1 = startPoint() - side;
    const OdGePoint3d q2 = m_targetFarPoint - side;
    const OdGePoint3d q3 = m_targetFarPoint + side;
    // A0 to A3 on the side of -N, B0 to B3 on the side of +N; front and back are the thickness offsets.
    const OdGePoint3d corners[] = {
        q1 + across * m_startThicknessFront, q1 + across * m_startThicknessBack,  q2 + across * m_endThicknessBack,
        q2 + across * m_endThicknessFront,   q0 + across * m_startThicknessFront, q0 + across * m_startThicknessBack,
        q3 + across * m_endThicknessBack,    q3 + across * m_endThicknessFront,
    };
    enum { A0, A1, A2, A3, B0, B1, B2, B3 };
    // Each face is its corner count, 4, then its corners. Two faces that share an edge run it in
    // opposite directions, so the six are wound alike; keep this when reordering corners.
    static constexpr std::int32_t kFaces[] = {4, A0, A1, A2, A3, 4, B3, B2, B1, B0, 4, B0, B1, A1, A0,
                                              4, A3, A2, B2, B3, 4, B0, A0, A3, B3, 4, B2, A2, A1, B1};
    sink.shell({.vertices = corners, .faces = kFaces});
}

bool CAureoleEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    // True means that no per-view pass is needed, so hiding the fan hides its label too.
    if (m_displayMode == kHidden)
        return true;
    // Only a label follows the view.
    if (!(m_distanceBetweenFans > 0)) {
        OdDbLine::subWorldDraw(sink);
        return !m_showLabel;
    }
    const auto array = fanArray();
    if (!array)
        return OdDbLine::subWorldDraw(sink);
    const OdGeVector3d normal = fanArrayNormal();
    if (m_displayMode == kOutline)
        drawOutline(sink, normal);
    else if (m_displayMode == kSlab)
        drawSlab(sink, normal);
    const OdGeVector3d towardsPivot = (startPoint() - endPoint()).normal();
    // A circle needs an axis, so a fan of no length gets none. The radius is half the spacing:
    // circles of fans 3 apart have a radius of 1.5 and touch.
    if (m_showSpacingCircle && !towardsPivot.isZeroLength())
        sink.circle(m_targetFarPoint, m_distanceBetweenFans * 0.5, towardsPivot);
    OdDbLine::subWorldDraw(sink);
    return !m_showLabel;
}

QString CAureoleEntity::shownLabel() const
{
    return labelText(m_shortName, m_longName, m_labelShortName, m_category, m_labelWithCategory);
}

void CAureoleEntity::subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const
{
    if (!m_showLabel)
        return;
    ScreenAxes axes = ScreenAxes::of(viewport);
    // The offset uses the unturned screen axes: with an offset of (5, 0) and a turn of 90 degrees
    // the label still stands 5 to the right of the pivot, but its text is turned.
    const OdGePoint3d point = startPoint() + axes.x * m_labelOffsetX + axes.y * m_labelOffsetY;
    axes = axes.turnedBy(m_labelRotation);
    m_lastLabel = drawScreenText(sink, shownLabel(), point, axes, m_labelHeight);
}

OdResult CAureoleEntity::subExplode(OdDbEntityPtrArray& parts) const
{
    const PartLayers layers = m_showLabel ? PartLayers(*this, {"_L", "_T"}) : PartLayers(*this, {"_L"});
    const auto line = newPart<OdDbLine>(*this, layers("_L"));
    line->setStartPoint(startPoint());
    line->setEndPoint(endPoint());
    parts.push_back(line);
    if (!m_showLabel)
        return eOk;
    // The text stands where a view showed the label; one that was never shown has no place.
    if (!m_lastLabel.wasDrawn())
        return eCannotExplodeEntity;
    parts.push_back(labelTextPart(*this, layers("_T"), m_lastLabel, shownLabel(), m_labelHeight));
    return eOk;
}

OdResult CAureoleEntity::subTransformBy(const OdGeMatrix3d& matrix)
{
    // The target points are kept apart from the line's ends, so the line's own transform would
    // leave them, and the slab's far end with them, where they were.
    m_targetFarPoint = matrix * m_targetFarPoint;
    m_targetNearPoint = matrix * m_targetNearPoint;
    return OdDbLine::subTransformBy(matrix);
}
