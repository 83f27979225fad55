// An outline in space, with the few questions that the workbenches ask of one.
#pragma once

#include "drawing/geometry/OdGePoint.h"

class CPolygon {
public:
    CPolygon() = default;
    explicit CPolygon(OdGePoint3dArray points) : m_points(std::move(points)) {}

    const OdGePoint3dArray& points() const { return m_points; }
    void AddPoint(const OdGePoint3d& point) { m_points.push_back(point); }
    void Offset(const OdGeVector3d& offset);

    /// Whether the last point repeats the first, within 0.001.
    bool IsClosed() const;
    /// The centre of the area of a counter-clockwise outline; for any other, the mean of its points.
    OdGePoint3d GetCentroid() const;
    /// The largest double in each coordinate when there is no point.
    OdGePoint3d GetMinPoint() const;
    /// In plan, by the even-odd rule.
    bool IsPointInside(const OdGePoint3d& point) const;

private:
    OdGePoint3dArray m_points;
};

/// Twice the area; negative when the triangle runs clockwise in plan.
double TriangleDoubleArea(const OdGePoint3d& apex, const OdGePoint3d& a, const OdGePoint3d& b);
