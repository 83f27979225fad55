// An area of a plane, such as a roof or a safety zone, and how a footprint lies against it. The tests are exact, and
// have nothing to do with any view.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <span>

class PlaneArea {
public:
    /// What lies inside an odd number of the loops.
    explicit PlaneArea(std::vector<OdGePoint2dArray> loops);
    /// The polygon and one unit round it, so that what lies flush with its edge counts as inside.
    static PlaneArea withTolerance(const OdGePoint2dArray& polygon);

    /// Wholly inside, without touching the boundary.
    bool contains(std::span<const OdGePoint2d> polygon) const;
    /// Inside, across the boundary or against it.
    bool touches(std::span<const OdGePoint2d> polygon, const OdGeExtents2d& polygonBox) const;

private:
    bool containsPoint(const OdGePoint2d& point) const;
    bool boundaryReaches(std::span<const OdGePoint2d> polygon, const OdGeExtents2d& polygonBox) const;

    std::vector<OdGePoint2dArray> m_loops;
    OdGeExtents2d m_box;
};

bool anyContains(std::span<const PlaneArea> areas, std::span<const OdGePoint2d> polygon);
bool anyTouches(std::span<const PlaneArea> areas, std::span<const OdGePoint2d> polygon);
