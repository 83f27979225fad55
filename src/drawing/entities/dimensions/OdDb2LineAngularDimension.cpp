/*
 * Measures, drafts and files the angle between two lines that are given by two points each.
 * sector() brings the points into the dimension's plane, finds where the lines cross and picks the
 * sector that holds the arc point. The measurement, the drawing and the dragging of the text all
 * start from that sector, so they agree with each other.
 */
#include "drawing/entities/dimensions/OdDb2LineAngularDimension.h"

#include "drawing/entities/dimensions/picture/DimensionSector.h"

ODRX_DEFINE(OdDb2LineAngularDimension, OdDbDimension,
            {.name = "AcDb2LineAngularDimension",
             .dxfName = "DIMENSION",
             .dwgType = 24,
             .matchesDxf = isDxfKind<kTwoLineAngular>})

DimensionSector OdDb2LineAngularDimension::sector() const
{
    const OdGePoint2d arcPoint = inPlane(m_arcPoint);
    const OdGePoint2d starts[] = {inPlane(m_xLine1Start), inPlane(m_xLine2Start)};
    const OdGePoint2d ends[] = {inPlane(m_xLine1End), inPlane(m_definitionPoint)};
    const OdGeVector2d along[] = {(ends[0] - starts[0]).normal(), (ends[1] - starts[1]).normal()};
    const double sine = along[0].crossProduct(along[1]);
    // For directions of unit length this is the sine of the angle between them. Near zero the
    // lines are parallel and do not cross, and the division below would fail, so both sides get
    // the same angle about the first line's start.
    if (std::abs(sine) <= OdGeTol::global.equalVector)
        return {starts[0], {along[0].angle()}, {along[0].angle()}, arcPoint};

    // Lines from (0, 0) along X and from (2, -1) along Y give 2 / 1, so the centre is (2, 0).
    const OdGePoint2d centre = starts[0] + along[0] * ((starts[1] - starts[0]).crossProduct(along[1]) / sine);
    const auto side = [&](int line) {
        // The half of the line that lies on the arc point's side of the other line.
        const OdGeVector2d& other = along[1 - line];
        // Equal signs mean that the line already points to the arc point's side. With lines along
        // X and Y and an arc point at (-1, 1) from the centre, the first spoke turns to -X and the
        // second stays +Y.
        const bool isForwards = other.crossProduct(along[line]) * other.crossProduct(arcPoint - centre) >= 0;
        const OdGeVector2d spoke = isForwards ? along[line] : -along[line];
        const auto [nearEnd, farEnd] =
            std::minmax({spoke.dotProduct(starts[line] - centre), spoke.dotProduct(ends[line] - centre)});
        return DimensionSector::Side{spoke.angle(), nearEnd, farEnd};
    };
    return {centre, side(0), side(1), arcPoint};
}

double OdDb2LineAngularDimension::measurement() const
{
    return sector().sweep;
}

void OdDb2LineAngularDimension::draft(DimensionDrafter& drafter) const
{
    sector().draft(drafter);
}

void OdDb2LineAngularDimension::followText(const OdGeVector3d& offset)
{
    m_arcPoint = inWorld(sector().arcPointAfter(inPlane(textPosition()), inPlane(OdGePoint3d() + offset).asVector()));
}

void OdDb2LineAngularDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    OdGePoint2d arcPoint = inPlane(m_arcPoint);
    file.rawPoint(arcPoint);
    file(m_xLine1Start, m_xLine1End, m_xLine2Start, m_definitionPoint);
    // This must wait until m_definitionPoint is read, because inWorld() takes the elevation from
    // it.
    if (file.isReading())
        m_arcPoint = inWorld(arcPoint);
    // The plane point above loses any height off the plane, so filers that are not files also
    // carry the full point.
    if (!file.isFile())
        file(m_arcPoint);
}

void OdDb2LineAngularDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    file.subclass("AcDb2LineAngularDimension");
    file(13, m_xLine1Start);
    file(14, m_xLine1End);
    file(15, m_xLine2Start);
    // Unlike the others, this point is filed in the coordinates of the plane.
    OdGePoint3d arcPoint = OdGeMatrix3d::worldToPlane(normal()) * m_arcPoint;
    if (file(16, arcPoint) && file.isReading())
        m_arcPoint = OdGeMatrix3d::planeToWorld(normal()) * arcPoint;
}
