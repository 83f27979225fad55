// The straight line or the arc that a dimension line follows from one arrow to the other, and beyond.
// Places on it are given by their distance from its start.
#pragma once

#include "drawing/geometry/OdGePoint.h"

class DimensionTrack {
public:
    /// `direction` is a unit vector, needed because the length may be zero.
    static DimensionTrack straight(const OdGePoint2d& start, const OdGeVector2d& direction, double length)
    {
        return {start, direction.angle(), 0, length};
    }
    /// Counter-clockwise.
    static DimensionTrack curved(const OdGePoint2d& centre, double radius, double startAngle, double sweep)
    {
        return {centre, startAngle, radius, radius * sweep};
    }

    bool isCurved() const { return m_radius > 0; }
    double length() const { return m_length; }
    OdGePoint2d centre() const { return m_origin; }
    double radius() const { return m_radius; }
    double angleAt(double distance) const { return m_angle + distance / m_radius; }

    OdGePoint2d pointAt(double distance) const
    {
        return m_origin +
               (isCurved() ? OdGeVector2d::fromAngle(angleAt(distance)) * m_radius : tangentAt(0) * distance);
    }
    OdGeVector2d tangentAt(double distance) const
    {
        return OdGeVector2d::fromAngle(isCurved() ? angleAt(distance) + kHalfPi : m_angle);
    }
    /// Of the nearest point.
    double distanceOf(const OdGePoint2d& point) const
    {
        if (!isCurved())
            return (point - m_origin).dotProduct(tangentAt(0));
        return m_length / 2 + m_radius * std::remainder((point - m_origin).angle() - angleAt(m_length / 2), kTwoPi);
    }

private:
    DimensionTrack(const OdGePoint2d& origin, double angle, double radius, double length)
        : m_origin(origin), m_angle(angle), m_radius(radius), m_length(length)
    {}

    OdGePoint2d m_origin;
    double m_angle;
    double m_radius;
    double m_length;
};
