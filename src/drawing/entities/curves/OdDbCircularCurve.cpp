/*
 * Stores the centre in plane coordinates and converts it with the normal whenever world
 * coordinates are asked for or given. Drawing, geometry and uneven scaling go through the virtual
 * circArc(), so a derived class with angles has them handled here too.
 */
#include "drawing/entities/curves/OdDbCircularCurve.h"

#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/curves/OdDbEllipse.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

OdGePoint3d OdDbCircularCurve::center() const
{
    return m_normal == OdGeVector3d::kZAxis ? m_center : OdGeMatrix3d::planeToWorld(m_normal) * m_center;
}

void OdDbCircularCurve::setCenter(const OdGePoint3d& center)
{
    change(m_center, OdGeMatrix3d::worldToPlane(m_normal) * center);
}

void OdDbCircularCurve::setNormal(const OdGeVector3d& normal)
{
    // Read before the normal changes, because the stored centre would mean another place in the
    // new plane.
    const OdGePoint3d place = center();
    change(m_normal, normal.normal());
    setCenter(place);
}

OdGeCircArc3d OdDbCircularCurve::circArc() const
{
    return {center(), m_normal, m_radius};
}

void OdDbCircularCurve::setCircArc(const OdGeCircArc3d& arc)
{
    setNormal(arc.normal);
    setCenter(arc.center);
    setRadius(arc.radius);
}

OdGeCurve3d OdDbCircularCurve::geometry() const
{
    return OdGeCurve3d(circArc().asEllipArc());
}

OdGeInterval OdDbCircularCurve::paramRange() const
{
    const OdGeCircArc3d arc = circArc();
    // Counted on from the start, so an arc from 350 to 10 degrees ends at 370, in radians.
    return {arc.startAngle, arc.startAngle + arc.sweep()};
}

void OdDbCircularCurve::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    file(m_center, m_radius);
    file.thickness(m_thickness);
    file.extrusion(m_normal);
}

void OdDbCircularCurve::fileDxf(OdDbDxfFiler& file)
{
    OdDbCurve::fileDxf(file);
    file.subclass("AcDbCircle");
    file.optional(39, m_thickness);
    file(10, m_center);
    file(40, m_radius);
    file.extrusion(m_normal);
}

bool OdDbCircularCurve::subWorldDraw(OdGiWorldDraw& sink) const
{
    drawArc(sink, circArc().asEllipArc(), m_normal * m_thickness);
    return true;
}

OdResult OdDbCircularCurve::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_normal);
    // Both checks come before the first change, so a failure leaves the curve untouched.
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    if (!plane.isConformal)
        return eCannotScaleNonUniformly;
    m_center = plane.matrix * m_center;
    m_normal = plane.normal;
    m_radius *= plane.scale;
    m_thickness *= plane.thicknessScale;
    transformAngles(plane);
    return eOk;
}

OdDbEntityPtr OdDbCircularCurve::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    if (matrix.isConformalInPlane(m_normal))
        return OdDbCurve::subGetTransformedCopy(matrix);
    // An uneven scale needs another class: a circle of radius 5 stretched to twice its width
    // becomes an ellipse with half axes of 10 and 5. If the ellipse refuses the result, the copy
    // is null.
    const auto ellipse = createPart<OdDbEllipse>();
    return ellipse->setEllipArc(circArc().asEllipArc().transformedBy(matrix)) == eOk ? ellipse : nullptr;
}
