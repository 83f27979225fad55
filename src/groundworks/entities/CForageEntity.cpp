/*
 * Holds a borehole as a line from top to bottom, with sleeve records and jet points beside it in
 * the drawing's coordinates. A transform, or a drag of the middle or rig grip, moves these along
 * with the line; every such edit ends in resetStoredPoints, which copies the line's ends into the
 * stored points. The axes are worked out from the line and from the fan, which is found by its
 * handle.
 */
#include "groundworks/entities/CForageEntity.h"

#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/StoredAngles.h"
#include "groundworks/model/GroundworksClass.h"

namespace {

OdRxClassInfo forageClass()
{
    // Its proxies may change colour, linetype, visibility, weight, plot style and material, without a warning, but
    // may not be erased, moved, put on another layer or copied.
    constexpr int kProxyFlags = 3956;
    OdRxClassInfo info = groundworksClass("CForageEntity", "FORAGEENTITY",
                                          "BRENVIKVIEW | Description: BRENVIK View - Application created with the "
                                          "kernel Tessar(C) owned by Orvanel");
    info.proxyFlags = kProxyFlags;
    return info;
}

// These numbers are positions in the list that subGetGripPoints returns; change the two together.
enum Grip { kTopGrip, kBottomGrip, kMiddleGrip, kRigGrip };

} // namespace

ODRX_DEFINE(CForageEntity, OdDbLine, forageClass())

void CForageEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbLine::fileDwg(file);
    // The version decides which blocks the record holds: a version 105 record has the as-built
    // data (101) but no jet data (106), so on reading the jet fields keep their values.
    const std::int32_t version = file.dataVersion(kVersion, kOldestVersion);
    file(m_shortName, m_longName, m_description, m_category, m_spareText1, m_strong, m_spareByte);
    file(m_spareValues[0], m_spareValues[1], m_spareValues[2], m_spareValues[3]);
    file(m_diameter, m_drilled, m_spareInteger, m_sleevesHeight, m_frozen, m_distanceBetweenBoreholes);
    file(m_drillPoint, m_storedStartPoint, m_status, m_fanHandle, m_parentHandle, m_spareVector, m_spareFlag);
    file(m_rigPoint, m_showLabel);
    file.since(104, m_labelShortName);
    file.since(105, m_labelCategory);
    file(m_labelHeight);
    file.since(103, m_labelOffsetX, m_labelOffsetY, m_labelRotation);
    for (std::int32_t& value : m_storedIntegers)
        file(value);
    file(m_anchorLength, m_showSpacingCircle);
    if (version >= 101) {
        file(m_asBuilt.lineColour, m_asBuilt.isShown, m_asBuilt.showsDots, m_asBuilt.extentColour);
        file(m_asBuilt.showsExtents, m_asBuilt.showsExtentDots, m_asBuiltText);
        file.list(m_sleeves, [&](SleeveRecord& record) {
            file(record.point, record.depth);
            for (double& extent : record.extents)
                file(extent);
        });
    }
    file.since(102, m_spareText2);
    if (version >= 106) {
        file(m_jet.isPresent, m_jet.evenDiameter, m_jet.oddDiameter);
        file.list(m_jet.points);
    }
    file.since(107, m_labelNameAndCategory);
    file.since(108, m_isActive);
}

void CForageEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbLine::fileDxf(file);
}

int CForageEntity::subSetAttributes(OdGiTraits& traits) const
{
    return OdDbLine::subSetAttributes(traits) | kDrawableRegenDraw;
}

OdSmartPtr<const CAureoleEntity> CForageEntity::fan() const
{
    return openHandle<CAureoleEntity>(database(), m_fanHandle);
}

OdGeVector3d CForageEntity::axis() const
{
    const OdGeVector3d direction = (endPoint() - startPoint()).normal();
    // A borehole of no length counts as pointing straight down, so callers get a unit vector in
    // either case.
    return direction.isZeroLength() ? -OdGeVector3d::kZAxis : direction;
}

OdGePoint3d CForageEntity::getBottomPoint() const
{
    // The anchor counts only while the fan can be opened. With the end at (0,0,-20), an anchor of
    // 1.5 and a borehole straight down, the bottom is (0,0,-21.5).
    if (m_anchorLength > 0 && fan())
        return endPoint() + axis() * m_anchorLength;
    return endPoint();
}

OdGeVector3d CForageEntity::getFanPlaneNormal() const
{
    const auto fan = this->fan();
    if (!fan)
        return OdGeVector3d::kZAxis;
    const OdGeVector3d along = endPoint() - startPoint();
    if (along.isZeroLength())
        return fan->getFanCoordSystem().zAxis().normal();
    const OdGeVector3d direction = along.normal();
    OdGeVector3d fanLine = (fan->startPoint() - fan->endPoint()).normal();
    // Two parallel lines span no plane, so the array's normal steps in. A borehole along (0,0,-1),
    // a fan line of (0,0,1) and an array normal of (0,1,0) give (1,0,0).
    if (fanLine.isZeroLength() || direction.isParallelTo(fanLine))
        fanLine = fan->fanArrayNormal();
    const OdGeVector3d normal = direction.crossProduct(fanLine).normal();
    return normal.isZeroLength() ? OdGeVector3d::kZAxis : normal;
}

OdGeMatrix3d CForageEntity::getEcs() const
{
    const OdGeVector3d yAxis = -axis();
    // Turning the end a quarter round the top gives the side direction. With the top at the
    // origin, the end at (0,0,-10) and a plane normal of (1,0,0), the end turns to (0,-10,0), X is
    // (0,1,0), Y is (0,0,1) and Z comes back as the plane normal.
    const OdGeMatrix3d quarterTurn = OdGeMatrix3d::rotation(-kStoredQuarterTurn, getFanPlaneNormal(), startPoint());
    OdGeVector3d xAxis = (startPoint() - quarterTurn * endPoint()).normal();
    if (xAxis.isZeroLength() || xAxis.isParallelTo(yAxis))
        xAxis = yAxis.perpVector();
    return OdGeMatrix3d::coordSystem(startPoint(), xAxis, yAxis, xAxis.crossProduct(yAxis).normal());
}

void CForageEntity::resetStoredPoints()
{
    assertWriteEnabled();
    m_status = kEditedHere;
    m_drillPoint = endPoint();
    m_storedStartPoint = startPoint();
    m_rigPoint = startPoint();
}

OdResult CForageEntity::subTransformBy(const OdGeMatrix3d& matrix)
{
    for (SleeveRecord& record : m_sleeves)
        record.point = matrix * record.point;
    for (OdGePoint3d& point : m_jet.points)
        point = matrix * point;
    const OdResult result = OdDbLine::subTransformBy(matrix);
    // Comes after the line has moved, since it copies the new ends; the rig point thus goes to the
    // top, wherever it stood before.
    resetStoredPoints();
    return result;
}

OdGePoint3dArray CForageEntity::subGetGripPoints() const
{
    return {startPoint(), endPoint(), startPoint().midpointTo(endPoint()), m_rigPoint};
}

void CForageEntity::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // Only the first grip counts. The middle and the rig point carry the whole borehole, records and all.
    switch (indexes.front()) {
    // Moving one end leaves the sleeve records and the jet points where they are.
    case kTopGrip:
        setStartPoint(startPoint() + offset);
        break;
    case kBottomGrip:
        setEndPoint(endPoint() + offset);
        break;
    case kMiddleGrip:
    case kRigGrip:
        // The line's transform is called and not this class's own, so the records are moved once,
        // below, and the reset runs once, at the end.
        OdDbLine::subTransformBy(OdGeMatrix3d::translation(offset));
        for (SleeveRecord& record : m_sleeves)
            record.point += offset;
        for (OdGePoint3d& point : m_jet.points)
            point += offset;
        break;
    default:
        break;
    }
    resetStoredPoints();
}

void CForageEntity::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    // The line's own snap points are not asked for, so just these are offered; modes other than
    // end and middle add none.
    if (mode == OdDb::kOsModeEnd)
        points.insert(points.end(), {startPoint(), endPoint(), m_rigPoint});
    else if (mode == OdDb::kOsModeMid)
        points.push_back(startPoint().midpointTo(endPoint()));
}
