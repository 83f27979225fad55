/*
 * Keeps a four-vertex polyline in step with the cursor: the constructor lays down the base, and
 * setValue rewrites only vertices 2 and 3.
 */
#include "commands/framework/RectangleInclineTracker.h"

namespace TsCmd {

RectangleInclineTracker::RectangleInclineTracker(OdSmartPtr<OdDbPolyline> polyline, const OdGePoint3d& first,
                                                 const OdGePoint3d& second)
    : m_polyline(std::move(polyline))
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_polyline->normal());
    m_polyline->setElevation((toPlane * first).z);
    // Vertices 2 and 3 start on top of 1 and 0, in that order, so that the sides run around the
    // rectangle.
    for (const OdGePoint3d& corner : {first, second, second, first})
        m_polyline->appendVertex((toPlane * corner).convert2d());
    m_polyline->setClosed(true);
    show(m_polyline);
}

void RectangleInclineTracker::setValue(const OdGePoint3d& cursor)
{
    const OdGePoint2d first = m_polyline->getPoint2dAt(0);
    const OdGePoint2d second = m_polyline->getPoint2dAt(1);
    // A base of no length has no direction to take a perpendicular from.
    if (first.isEqualTo(second))
        return;

    const OdGePoint2d cursorInPlane = (OdGeMatrix3d::worldToPlane(m_polyline->normal()) * cursor).convert2d();
    const OdGeVector2d left = (second - first).normal().perpVector();
    // For a base from (0,0) to (10,0), cursors at (4,3) and (4,-3) both give (0,3).
    const OdGeVector2d width = left * std::abs(left.dotProduct(cursorInPlane - first));
    m_polyline->setPointAt(2, second + width);
    m_polyline->setPointAt(3, first + width);
}

} // namespace TsCmd
