/*
 * Keeps an ellipse as centre, major axis, normal, ratio and two angles, and turns these into an
 * OdGeEllipArc3d for geometric work. ellipArc() builds that arc and setEllipArc() checks it,
 * brings it to principal axes and stores it back. Transforms, the repair after loading and the
 * axis grips of a whole ellipse go through this pair. Moving the centre, or an end of an arc,
 * changes the fields directly.
 */
#include "drawing/entities/curves/OdDbEllipse.h"

#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(OdDbEllipse, OdDbCurve, {.name = "AcDbEllipse", .dxfName = "ELLIPSE", .dwgType = 35, .since = OdDb::kR13})

namespace {

/// An arc has only the first three grips: its centre and its ends.
enum Grip { kCenterGrip, kStartGrip, kEndGrip };
/// A whole ellipse has one at each end of its axes instead.
enum AxisGrip { kMajorGrip = 1, kOppositeMajorGrip, kMinorGrip, kOppositeMinorGrip };

/// The flattest ellipse that drawing files allow.
constexpr double kLeastRatio = 1e-6;

} // namespace

// The minor axis is derived, not stored: normal (0, 0, 1), major axis (4, 0, 0) and ratio 0.5 give
// (0, 2, 0).
OdGeEllipArc3d OdDbEllipse::ellipArc() const
{
    const auto [start, end] = paramRange();
    return {m_center, m_majorAxis, m_normal.normal().crossProduct(m_majorAxis) * m_radiusRatio, start, end};
}

OdResult OdDbEllipse::setEllipArc(const OdGeEllipArc3d& arc)
{
    const OdGeEllipArc3d shape = arc.principal();
    const double ratio = shape.minorAxis.length() / shape.majorAxis.length();
    // The negated test also catches the NaN of 0 / 0, when both axes have no length. It stands
    // before any assignment, so a refused shape leaves the entity as it was.
    if (!(ratio >= kLeastRatio))
        return eDegenerateGeometry;
    assertWriteEnabled();
    m_center = shape.center;
    m_majorAxis = shape.majorAxis;
    m_normal = shape.normal();
    m_radiusRatio = std::min(ratio, 1.);
    // A whole ellipse starts at 0. An arc's end is its start plus its sweep and may pass a full
    // turn: start 6 and sweep 1 give 7.
    m_startParam = shape.isClosed() ? 0 : normalizedAngle(shape.startAngle);
    m_endParam = m_startParam + shape.sweep();
    return eOk;
}

OdGeCurve3d OdDbEllipse::geometry() const
{
    return OdGeCurve3d(ellipArc());
}

OdGeInterval OdDbEllipse::paramRange() const
{
    // Files often round a whole turn up, which must not leave a sliver of an arc.
    constexpr double kRoundedTurn = 1e-4;
    // Angles 0 and 6.2832 differ from a whole turn by about 0.000015, so they count as whole and
    // the range ends at exactly kTwoPi.
    const bool isWhole = std::abs(m_endParam - m_startParam - kTwoPi) < kRoundedTurn;
    return {m_startParam, m_startParam + (isWhole ? kTwoPi : sweepBetween(m_startParam, m_endParam))};
}

void OdDbEllipse::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    file(m_center, m_majorAxis, m_normal, m_radiusRatio, m_startParam, m_endParam);
}

void OdDbEllipse::fileDxf(OdDbDxfFiler& file)
{
    OdDbCurve::fileDxf(file);
    file.subclass("AcDbEllipse");
    file(10, m_center);
    file(11, m_majorAxis);
    file(210, m_normal);
    file(40, m_radiusRatio);
    file(41, m_startParam);
    file(42, m_endParam);
}

void OdDbEllipse::afterLoad()
{
    // Some programs write the shorter axis as the major one, which others then refuse.
    if (m_radiusRatio > 1)
        setEllipArc(ellipArc());
}

OdResult OdDbEllipse::subTransformBy(const OdGeMatrix3d& matrix)
{
    const OdGeEllipArc3d arc = ellipArc().transformedBy(matrix);
    // A mirroring matrix has a negative determinant and turns the running direction round, which
    // reversing the arc makes up for.
    return setEllipArc(matrix.det() < 0 ? arc.reversed() : arc);
}

// The order must match Grip for an arc and AxisGrip for a whole ellipse, since
// subMoveGripPointsAt() reads the indexes by those names.
OdGePoint3dArray OdDbEllipse::subGetGripPoints() const
{
    const OdGeEllipArc3d arc = ellipArc();
    if (!arc.isClosed())
        return {m_center, arc.startPoint(), arc.endPoint()};
    return {m_center, m_center + arc.majorAxis, m_center - arc.majorAxis, m_center + arc.minorAxis,
            m_center - arc.minorAxis};
}

void OdDbEllipse::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // Any selection other than one single grip moves the ellipse as a whole.
    if (indexes.size() != 1 || indexes.front() == kCenterGrip) {
        m_center += offset;
        return;
    }
    const int grip = indexes.front();
    const OdGePoint3d target = getGripPoints()[grip] + offset;
    OdGeEllipArc3d arc = ellipArc();
    if (arc.isClosed()) {
        OdGeVector3d& axis = grip < kMinorGrip ? arc.majorAxis : arc.minorAxis;
        // Only the part of the drag along the axis counts, and its sign is dropped so that the
        // opposite grip works alike. With major axis (4, 0, 0), moving the grip at (-4, 0, 0) by
        // (-1, 1, 0) gives -5, hence (5, 0, 0).
        axis = axis.normal() * std::abs(axis.normal().dotProduct(target - m_center));
        setEllipArc(arc);
    } else {
        (grip == kStartGrip ? m_startParam : m_endParam) = normalizedAngle(arc.paramOf(target));
    }
}
