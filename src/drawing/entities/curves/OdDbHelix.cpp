/*
 * Files, transforms and explodes a helix, which is kept twice: as the inherited spline and as the
 * measures beside it. Both must change together, so a transform that the measures cannot express
 * is refused, and a copy made with such a matrix becomes a plain spline.
 */
#include "drawing/entities/curves/OdDbHelix.h"

ODRX_DEFINE(OdDbHelix, OdDbSpline, {.name = "AcDbHelix", .dxfName = "HELIX", .proxyFlags = 4095, .since = OdDb::kR13})

void OdDbHelix::fileDwg(OdDbDwgFiler& file)
{
    OdDbSpline::fileDwg(file);
    file(m_majorRelease, m_maintenanceRelease, m_axisPoint, m_startPoint, m_axis, m_topRadius, m_turns, m_turnHeight,
         m_isRightHanded, m_constraint);
}

void OdDbHelix::fileDxf(OdDbDxfFiler& file)
{
    OdDbSpline::fileDxf(file);
    file.subclass("AcDbHelix");
    file(90, m_majorRelease);
    file(91, m_maintenanceRelease);
    file(10, m_axisPoint);
    file(11, m_startPoint);
    file(12, m_axis);
    file(40, m_topRadius);
    file(41, m_turns);
    file(42, m_turnHeight);
    file(290, m_isRightHanded);
    file(280, m_constraint);
}

OdResult OdDbHelix::subTransformBy(const OdGeMatrix3d& matrix)
{
    // Tested before anything is changed, so a refusal leaves spline and measures in step.
    if (!matrix.isUniScaledOrtho())
        return eCannotScaleNonUniformly;
    m_axisPoint = matrix * m_axisPoint;
    m_startPoint = matrix * m_startPoint;
    m_axis = (matrix * m_axis).normal();
    m_topRadius *= matrix.scale();
    m_turnHeight *= matrix.scale();
    // A mirror swaps left and right. The number of turns needs no change under any matrix that
    // gets this far.
    m_isRightHanded ^= matrix.det() < 0;
    return OdDbSpline::subTransformBy(matrix);
}

OdDbEntityPtr OdDbHelix::asSpline() const
{
    const auto spline = createPart<OdDbSpline>();
    spline->setNurbs(nurbs());
    return spline;
}

OdDbEntityPtr OdDbHelix::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    // Unequal scaling would fail on a helix, so it is applied to a spline of the same shape.
    return matrix.isUniScaledOrtho() ? OdDbSpline::subGetTransformedCopy(matrix)
                                     : asSpline()->getTransformedCopy(matrix);
}

OdResult OdDbHelix::subExplode(OdDbEntityPtrArray& parts) const
{
    parts.push_back(asSpline());
    return eOk;
}

void OdDbHelix::subMoveGripPointsAt(const std::vector<int>&, const OdGeVector3d& offset)
{
    // The only grip is the axis point, so the indexes do not matter and the whole helix moves,
    // spline and measures alike.
    transformBy(OdGeMatrix3d::translation(offset));
}
