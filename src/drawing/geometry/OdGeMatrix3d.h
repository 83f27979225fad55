// An affine transform of space. `a * b` applies `b` first; `matrix * point` and `matrix * vector` transform.
// Perspective is the camera's business and has no place here.
#pragma once

#include "drawing/geometry/OdGePlane.h"

struct OdGeMatrix3d {
    /// entry[row][column]; the last column is the translation.
    double entry[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static const OdGeMatrix3d kIdentity;

    /// From the coordinates of that system to the world's.
    static OdGeMatrix3d coordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                                    const OdGeVector3d& zAxis);
    static OdGeMatrix3d translation(const OdGeVector3d& offset);
    static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& centre = {});
    static OdGeMatrix3d scaling(double factor, const OdGePoint3d& centre = {});
    static OdGeMatrix3d scaling(const OdGeVector3d& factors, const OdGePoint3d& centre = {});
    static OdGeMatrix3d mirroring(const OdGePlane& plane);
    /// From the object coordinates of an entity with that normal to the world's, by the arbitrary-axis rule.
    static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
    static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);

    bool operator==(const OdGeMatrix3d&) const = default;
    OdGeMatrix3d operator*(const OdGeMatrix3d& first) const;
    OdGeVector3d operator*(const OdGeVector3d& v) const
    {
        return {entry[0][0] * v.x + entry[0][1] * v.y + entry[0][2] * v.z,
                entry[1][0] * v.x + entry[1][1] * v.y + entry[1][2] * v.z,
                entry[2][0] * v.x + entry[2][1] * v.y + entry[2][2] * v.z};
    }
    OdGePoint3d operator*(const OdGePoint3d& p) const { return origin() + *this * p.asVector(); }

    OdGePoint3d origin() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
    OdGeVector3d xAxis() const { return {entry[0][0], entry[1][0], entry[2][0]}; }
    OdGeVector3d yAxis() const { return {entry[0][1], entry[1][1], entry[2][1]}; }
    OdGeVector3d zAxis() const { return {entry[0][2], entry[1][2], entry[2][2]}; }

    /// Negative for a mirror.
    double det() const;
    /// Whether it flattens space, whatever its size.
    bool isSingular() const;
    /// The identity for a singular matrix.
    OdGeMatrix3d inverse() const;
    /// The length of the longest axis.
    double scale() const;
    /// Whether it keeps shapes: circles stay circles. Mirrors do.
    bool isUniScaledOrtho() const;
    /// The same for the shapes of one plane.
    bool isConformalInPlane(const OdGeVector3d& normal) const;
    bool isEqualTo(const OdGeMatrix3d& other, const OdGeTol& tol = OdGeTol::global) const;
};

inline constexpr OdGeMatrix3d OdGeMatrix3d::kIdentity{};
