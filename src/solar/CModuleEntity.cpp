/*
 * Computes, stores and draws one photovoltaic module in two forms: a flat symbol for the plan and
 * a panel standing in space. Both start from the position, the axes and the sizes, with the
 * sloping side shortened by the cosine of the tilt. For the panel, stretchedCorners lengthens that
 * side again and raiseAndTilt then puts it in place, so the tilted panel lies above its footprint.
 * panelCorners gives the same placement as points instead of a drawing.
 */
#include "solar/CModuleEntity.h"

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/database/sink/OdGiWorldDraw.h"

ODRX_DEFINE(CModuleEntity, OdDbEntity,
            {.name = "CModuleEntity",
             .dxfName = "MODULEENTITY",
             .appName = "SUNPLOTDBXAPP | Product Desc : Module de Panneau Photo Voltaïque | Company : TessarIV"
                        " | WEB Address : none",
             .proxyFlags = 3071,
             .since = OdDb::kR2018,
             .maintenanceRelease = 55,
             .isCustom = true})

namespace {

using Corners = CModuleEntity::Corners;

// Must match the highest number used in fileDwg, and go up with each field added there.
constexpr int kDataVersion = 13;
constexpr double kAssumedPower = 410;

constexpr int kFrameColor = 8;
constexpr int kMarkColor = 0;
constexpr double kFrameWidth = 35;
constexpr double kMarkSize = 70;

// Each coat lies a little above the one before, so that a depth buffer keeps them apart.
constexpr OdGeVector3d kSymbolRise{0, 0, 50};
// Added to the frame's height: in the plan the frame lies at 50, the face at 50.5 and the marks at
// 51 above the position.
constexpr OdGeVector3d kFaceRise{0, 0, 0.5};
constexpr OdGeVector3d kMarkRise{0, 0, 1};

// The order is the corner itself, then along the width, the opposite corner, and along the length.
// innerFace and stretchedCorners pick corners by these indices.
Corners rectangle(const OdGePoint3d& corner, const OdGeVector3d& width, const OdGeVector3d& length)
{
    return {corner, corner + width, corner + width + length, corner + length};
}

Corners innerFace(const Corners& frame, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis)
{
    // The inset is 35 mm only along an axis of unit length; a longer axis widens it in proportion.
    const OdGeVector3d x = xAxis * kFrameWidth;
    const OdGeVector3d y = yAxis * kFrameWidth;
    return {frame[0] + x + y + kFaceRise, frame[1] - x + y + kFaceRise, frame[2] - x - y + kFaceRise,
            frame[3] + x - y + kFaceRise};
}

void fill(OdGiWorldDraw& sink, const Corners& corners, int colorIndex)
{
    sink.traits().color = OdCmEntityColor::fromIndex(colorIndex);
    sink.polygon({corners.begin(), corners.end()});
}

} // namespace

double CModuleEntity::GetEfficacite(double irradiance) const
{
    // The field is mutable, so the assumed power stays in the module, and GetPun returns it from
    // then on.
    if (m_pun == 0)
        m_pun = kAssumedPower;
    // Dividing by 1e6 turns mm² into m². A module of 1000 by 2000 mm has 2 m² and receives 2000 W
    // under 1000 W/m²; with 410 W its efficiency is 20.5 %.
    const double receivedPower = m_longueur * m_largeur / 1e6 * irradiance;
    return receivedPower == 0 ? 0 : m_pun / receivedPower * 100;
}

Corners CModuleEntity::footprint() const
{
    return rectangle(m_position, m_xAxis * planWidth(), m_yAxis * planLength());
}

// Moved away from the tilt axis, on either side of it, so that the tilt brings them back above the footprint.
Corners CModuleEntity::stretchedCorners() const
{
    Corners corners = footprint();
    const OdGeVector3d slope = (m_isPortrait ? m_yAxis : m_xAxis).normal();
    const OdGeVector3d axis = (m_secondPoint - m_basePoint).normal();
    const OdGeVector3d across = slope - axis * slope.dotProduct(axis);
    const double cosine = std::cos(m_inclinaison);
    // The footprint is returned unstretched when the two base points coincide, when the slope runs
    // along the tilt axis, or when the tilt is so near a right angle that the division below would
    // blow up.
    if (axis.isZeroLength() || across.isZeroLength() || std::abs(cosine) < OdGeTol::global.equalVector)
        return corners;

    // The distance is measured from the tilt axis along the slope, and is negative on the other
    // side. With the slope square to the axis and a tilt of 60°, a corner 1000 away moves out to
    // 2000, and the tilt brings it back over 1000.
    const auto shiftOf = [&](const OdGePoint3d& corner) {
        const double distance = (corner - m_secondPoint).dotProduct(across) / across.lengthSqrd();
        return slope * (distance / cosine - distance);
    };
    // One shift serves both corners of an edge, so the panel stays a parallelogram. In portrait
    // the lower edge is corners 0 and 1, the other 2 and 3; in landscape the pairs are 0 and 3,
    // then 1 and 2.
    const OdGeVector3d near = shiftOf(corners[m_isPortrait ? 1 : 0]);
    const OdGeVector3d far = shiftOf(corners[m_isPortrait ? 2 : 1]);
    corners[0] += near;
    corners[1] += m_isPortrait ? near : far;
    corners[2] += far;
    corners[3] += m_isPortrait ? far : near;
    return corners;
}

OdGeMatrix3d CModuleEntity::raiseAndTilt() const
{
    const OdGeMatrix3d raise = OdGeMatrix3d::translation({0, 0, m_hauteur});
    const OdGeVector3d axis = m_secondPoint - m_basePoint;
    // The right-hand matrix acts first: the panel turns about the axis at its stored height, and
    // is then raised. The other way round, it would turn about an axis lying m_hauteur below it.
    // Without an axis it is only raised.
    return axis.isZeroLength() ? raise : raise * OdGeMatrix3d::rotation(m_inclinaison, axis.normal(), m_secondPoint);
}

Corners CModuleEntity::panelCorners() const
{
    Corners corners = stretchedCorners();
    const OdGeMatrix3d placement = raiseAndTilt();
    for (OdGePoint3d& corner : corners)
        corner = placement * corner;
    return corners;
}

// The calls stand in the order of the data in the file, not in that of their version numbers.
// Sorting them would misread existing drawings, and the version has to come before the fields that
// depend on it.
void CModuleEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.dataVersion(kDataVersion);
    file.since(7, m_xAxis, m_yAxis, m_normal);
    file(m_position, m_largeur, m_longueur, m_gapX, m_gapY);
    file.since(12, m_flag4);
    file(m_rotation, m_inclinaison);
    file.since(2, m_pun, m_uoc, m_voc, m_extraValue, m_moduleName);
    file.since(3, m_largeurText, m_longueurText);
    file.since(4, m_faceColorIndex);
    file.since(5, m_numero);
    file.since(6, m_flag1);
    file.since(9, m_flag2);
    file.since(10, m_isPortrait);
    file.since(8, m_secondPoint, m_basePoint);
    file.since(11, m_reserved[0], m_reserved[1], m_reserved[2], m_flag3);
    file.since(13, m_hauteur);
}

void CModuleEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    // A missing subclass marker matters only while reading; when writing, the result of the call
    // is ignored.
    if (!file.subclass("CModuleEntity") && file.isReading())
        throw OdError(eBadDxfSequence);
    file.constant(70, kDataVersion);
}

int CModuleEntity::subSetAttributes(OdGiTraits& traits) const
{
    // The flag is added to those of the base class, which would be lost if it were returned alone.
    return OdDbEntity::subSetAttributes(traits) | kDrawableHasSpatialForm;
}

bool CModuleEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    const Corners frame = rectangle(m_position + kSymbolRise, m_xAxis * planWidth(), m_yAxis * planLength());
    const Corners face = innerFace(frame, m_xAxis, m_yAxis);
    fill(sink, frame, kFrameColor);
    fill(sink, face, m_faceColorIndex);
    sink.traits().color = OdCmEntityColor::fromIndex(kMarkColor);
    sink.polyline(face, true);
    drawMarks(sink, frame[0], m_yAxis, m_longueur);
    return true;
}

void CModuleEntity::drawSpatialForm(OdGiWorldDraw& sink) const
{
    // Holds for all that is drawn until the method ends. The shapes below are given untilted, so
    // the small rises of face and marks tilt with the panel and stay square to it.
    const OdGiTransformScope inPlace(sink, raiseAndTilt());
    const Corners frame = stretchedCorners();
    fill(sink, frame, kFrameColor);
    // The sides have no thickness. They are all that shows of a panel seen edge on.
    sink.polyline(frame, true);
    fill(sink, innerFace(frame, m_xAxis, m_yAxis.normal()), m_faceColorIndex);
    drawMarks(sink, frame[0], m_yAxis.normal(), planLength());
}

void CModuleEntity::drawMarks(OdGiWorldDraw& sink, const OdGePoint3d& corner, const OdGeVector3d& yAxis,
                              double length) const
{
    // The mark is 70 wide and 140 long, centred on the length: for a length of 2000 it runs from
    // 930 to 1070.
    const auto markAt = [&](double x) {
        return rectangle(corner + kMarkRise + m_xAxis * x + yAxis * (length / 2 - kMarkSize), m_xAxis * kMarkSize,
                         yAxis * (2 * kMarkSize));
    };
    fill(sink, markAt(kMarkSize), kMarkColor);
    // Starts after the first mark, so m_rotation turns only the second one, about the module's
    // position.
    const OdGiTransformScope turned(sink, OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis, m_position));
    // Leaves the same margin on the right as the first mark has on the left: for a plan width of
    // 1000 it runs from 860 to 930.
    fill(sink, markAt(planWidth() - 2 * kMarkSize), kMarkColor);
}

OdResult CModuleEntity::subTransformBy(const OdGeMatrix3d& matrix)
{
    // The base points move with the module, otherwise the tilt axis would stay behind and the
    // panel would swing about a distant line.
    for (OdGePoint3d* point : {&m_position, &m_basePoint, &m_secondPoint})
        *point = matrix * *point;
    for (OdGeVector3d* axis : {&m_xAxis, &m_yAxis, &m_normal})
        *axis = matrix * *axis;
    return eOk;
}
