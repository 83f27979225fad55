// Directions and displacements in the plane and in space. `==` is exact; `isEqualTo` allows a tolerance.
#pragma once

#include "drawing/geometry/OdGeTol.h"

// Carries the plain component arithmetic for vectors in the plane and in space as small values
// that operators return anew. Lengths, unit vectors and angles all derive from the dot product or
// the components, so nothing is cached that could go stale. The space vector drops to the plane
// through `convert2d`. Tolerance tests fall back on `OdGeTol::global`, which is read at the time
// of the call, so a changed setting affects the next comparison.
struct OdGeVector2d {
    double x = 0;
    double y = 0;

    // The inverse of `angle()` up to length: the result has length 1, and pi / 2 gives (0, 1)
    // within rounding.
    static OdGeVector2d fromAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

    constexpr bool operator==(const OdGeVector2d&) const = default;
    constexpr OdGeVector2d operator-() const { return {-x, -y}; }
    constexpr OdGeVector2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr OdGeVector2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr OdGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr OdGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    // Lets the factor stand first, as in `2 * v`; the result is the same as `v * 2`.
    friend constexpr OdGeVector2d operator*(double factor, const OdGeVector2d& v) { return v * factor; }
    constexpr OdGeVector2d& operator+=(const OdGeVector2d& v) { return *this = *this + v; }
    constexpr OdGeVector2d& operator-=(const OdGeVector2d& v) { return *this = *this - v; }
    constexpr OdGeVector2d& operator*=(double factor) { return *this = *this * factor; }

    constexpr double dotProduct(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
    /// Positive when `v` lies to the left.
    constexpr double crossProduct(const OdGeVector2d& v) const { return x * v.y - y * v.x; }
    // Needs no square root, so it suits comparisons and can be evaluated at compile time.
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    /// The unit vector; a zero vector stays zero.
    OdGeVector2d normal() const { return lengthSqrd() > 0 ? *this / length() : *this; }
    /// A quarter turn to the left.
    constexpr OdGeVector2d perpVector() const { return {-y, x}; }
    /// Counter-clockwise from the X axis, 0 to 2 pi.
    double angle() const { return normalizedAngle(std::atan2(y, x)); }
    // Mixes the vector with its quarter turn: (2, 0) turned by pi / 2 becomes (2, 0) * 0 + (0, 2)
    // * 1 = (0, 2), within rounding.
    OdGeVector2d rotatedBy(double angle) const { return *this * std::cos(angle) + perpVector() * std::sin(angle); }
    bool isZeroLength(const OdGeTol& tol = OdGeTol::global) const { return length() <= tol.equalVector; }
};

// A plain aggregate in the order x, y, z, so `{1, 0, 0}` builds one, and a default one is the zero
// vector.
struct OdGeVector3d {
    double x = 0;
    double y = 0;
    double z = 0;

    // Declared here and defined below the struct, because a constant of the struct's own type
    // needs the type to be complete.
    static const OdGeVector3d kXAxis, kYAxis, kZAxis;

    constexpr bool operator==(const OdGeVector3d&) const = default;
    // 0 is x and 1 is y; any other index gives z, with no range check.
    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr OdGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr OdGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr OdGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr OdGeVector3d operator*(double factor, const OdGeVector3d& v) { return v * factor; }
    constexpr OdGeVector3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
    constexpr OdGeVector3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }
    constexpr OdGeVector3d& operator*=(double factor) { return *this = *this * factor; }

    constexpr double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: X cross Y gives Z. Swapping the operands flips the sign, so their order
    // decides which way a normal points.
    constexpr OdGeVector3d crossProduct(const OdGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    /// The unit vector; a zero vector stays zero.
    OdGeVector3d normal() const { return lengthSqrd() > 0 ? *this / length() : *this; }
    constexpr OdGeVector2d convert2d() const { return {x, y}; }

    /// The X axis of the plane that has this normal, by the arbitrary-axis rule of DWG and DXF.
    OdGeVector3d perpVector() const;
    /// 0 to pi.
    double angleTo(const OdGeVector3d& v) const;
    /// Counter-clockwise about `axis`, 0 to 2 pi.
    double angleTo(const OdGeVector3d& v, const OdGeVector3d& axis) const;
    // Right-handed about `axis`, whose length does not matter. About Z, a quarter turn takes X to
    // Y.
    OdGeVector3d rotatedBy(double angle, const OdGeVector3d& axis) const;

    bool isZeroLength(const OdGeTol& tol = OdGeTol::global) const { return length() <= tol.equalVector; }
    bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeTol::global) const;
    bool isParallelTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeTol::global) const;
    // Parallel alone also accepts opposite directions; this one further asks for a positive dot
    // product, so a zero vector fails.
    bool isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeTol::global) const;
    bool isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeTol::global) const;
};

inline constexpr OdGeVector3d OdGeVector3d::kXAxis{1, 0, 0};
inline constexpr OdGeVector3d OdGeVector3d::kYAxis{0, 1, 0};
inline constexpr OdGeVector3d OdGeVector3d::kZAxis{0, 0, 1};
