// Positions in the plane and in space. `==` is exact; `isEqualTo` allows a tolerance.
#pragma once

#include "drawing/geometry/OdGeVector.h"

#include <vector>

// Named early because atHeight returns it; the body of atHeight has to wait until this type is
// complete.
struct OdGePoint3d;

// Points and vectors are kept apart: a point plus a vector is a point, the difference of two
// points is a vector, and two points cannot be added.
struct OdGePoint2d {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const OdGePoint2d&) const = default;
    constexpr OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr OdGePoint2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr OdGeVector2d operator-(const OdGePoint2d& p) const { return {x - p.x, y - p.y}; }
    constexpr OdGePoint2d& operator+=(const OdGeVector2d& v) { return *this = *this + v; }
    constexpr OdGePoint2d& operator-=(const OdGeVector2d& v) { return *this = *this - v; }

    constexpr OdGeVector2d asVector() const { return {x, y}; }
    constexpr OdGePoint3d atHeight(double z = 0) const;
    // Goes half the way from this point to the other: (0, 0) and (4, 2) give (2, 1).
    constexpr OdGePoint2d midpointTo(const OdGePoint2d& p) const { return *this + (p - *this) / 2; }
    double distanceTo(const OdGePoint2d& p) const { return (p - *this).length(); }
    bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = OdGeTol::global) const
    {
        // A distance equal to the tolerance still counts as equal; a NaN coordinate makes the
        // points differ.
        return distanceTo(p) <= tol.equalPoint;
    }
    // False for the infinite corners of an empty box as well as for NaN.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct OdGePoint3d {
    double x = 0;
    double y = 0;
    double z = 0;

    // Only declared here, since a type cannot hold a constant of itself before it is complete.
    static const OdGePoint3d kOrigin;

    constexpr bool operator==(const OdGePoint3d&) const = default;
    // 0 is x and 1 is y; every other number gives z, without a range check.
    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr OdGePoint3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
    constexpr OdGePoint3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }

    constexpr OdGeVector3d asVector() const { return {x, y, z}; }
    // Drops z; atHeight goes back to space with a height that the caller gives.
    constexpr OdGePoint2d convert2d() const { return {x, y}; }
    constexpr OdGePoint3d midpointTo(const OdGePoint3d& p) const { return *this + (p - *this) / 2; }
    double distanceTo(const OdGePoint3d& p) const { return (p - *this).length(); }
    bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = OdGeTol::global) const
    {
        // Measured in a straight line, not for each coordinate: offsets of 3 and 4 count as 5.
        return distanceTo(p) <= tol.equalPoint;
    }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr OdGePoint3d OdGePoint3d::kOrigin{};

// The default height of 0 stands in the declaration and must not be repeated here.
constexpr OdGePoint3d OdGePoint2d::atHeight(double z) const
{
    return {x, y, z};
}

using OdGePoint2dArray = std::vector<OdGePoint2d>;
using OdGePoint3dArray = std::vector<OdGePoint3d>;
