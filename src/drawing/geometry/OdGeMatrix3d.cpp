/*
 * Builds and combines affine transforms, mostly by finding where the origin and the unit vectors
 * go and setting these as columns through coordSystem. Rotation, scaling and mirroring share
 * linearAbout, which keeps a centre fixed, while products, inverses and shape tests read the
 * columns back. Input without a usable answer, such as a zero normal or a singular matrix to
 * invert, gives the identity.
 */
#include "drawing/geometry/OdGeMatrix3d.h"

#include <algorithm>

namespace {

constexpr double kRelativeTolerance = 1e-9;

bool areOrthogonalAndEqual(const OdGeVector3d& a, const OdGeVector3d& b)
{
    // Relative to the squared length, so the size of the transform does not matter. A zero or NaN
    // vector fails the test above zero.
    const double tolerance = kRelativeTolerance * a.lengthSqrd();
    return tolerance > 0 && std::abs(a.lengthSqrd() - b.lengthSqrd()) <= tolerance &&
           std::abs(a.dotProduct(b)) <= tolerance;
}

/// The transform that maps the unit vectors by `map` and leaves `centre` in place.
template <class Map>
OdGeMatrix3d linearAbout(const OdGePoint3d& centre, Map map)
{
    // Scaling by 2 about (1, 0, 0) puts the origin at 1 - 2 = -1, so the centre goes to 2 * 1 - 1
    // = 1, where it was.
    return OdGeMatrix3d::coordSystem(centre - map(centre.asVector()), map(OdGeVector3d::kXAxis),
                                     map(OdGeVector3d::kYAxis), map(OdGeVector3d::kZAxis));
}

} // namespace

OdGeMatrix3d OdGeMatrix3d::coordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                                       const OdGeVector3d& zAxis)
{
    return {{{xAxis.x, yAxis.x, zAxis.x, origin.x},
             {xAxis.y, yAxis.y, zAxis.y, origin.y},
             {xAxis.z, yAxis.z, zAxis.z, origin.z}}};
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& offset)
{
    return {{{1, 0, 0, offset.x}, {0, 1, 0, offset.y}, {0, 0, 1, offset.z}}};
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& centre)
{
    return linearAbout(centre, [&](const OdGeVector3d& v) { return v.rotatedBy(angle, axis); });
}

OdGeMatrix3d OdGeMatrix3d::scaling(double factor, const OdGePoint3d& centre)
{
    return scaling({factor, factor, factor}, centre);
}

OdGeMatrix3d OdGeMatrix3d::scaling(const OdGeVector3d& factors, const OdGePoint3d& centre)
{
    return linearAbout(centre, [&](const OdGeVector3d& v) {
        return OdGeVector3d{v.x * factors.x, v.y * factors.y, v.z * factors.z};
    });
}

OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePlane& plane)
{
    const OdGeVector3d normal = plane.normal.normal();
    // Takes away twice the part along the normal, which must have unit length for this to be a
    // reflection.
    return linearAbout(plane.origin, [&](const OdGeVector3d& v) { return v - normal * (2 * normal.dotProduct(v)); });
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
    // Written as a negation so that a NaN normal also gives the identity.
    if (normal == OdGeVector3d::kZAxis || !(normal.lengthSqrd() > 0))
        return {};
    const OdGeVector3d z = normal.normal();
    const OdGeVector3d x = z.perpVector();
    // z cross x, in that order, keeps the system right-handed.
    return coordSystem({}, x, z.crossProduct(x), z);
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal)
{
    // The axes are perpendicular unit vectors and the origin is zero, so swapping rows and columns
    // inverts the matrix.
    OdGeMatrix3d matrix = planeToWorld(normal);
    std::swap(matrix.entry[0][1], matrix.entry[1][0]);
    std::swap(matrix.entry[0][2], matrix.entry[2][0]);
    std::swap(matrix.entry[1][2], matrix.entry[2][1]);
    return matrix;
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& first) const
{
    // The origin is moved as a point and so takes up this matrix's translation; the axes are
    // vectors and do not.
    return coordSystem(*this * first.origin(), *this * first.xAxis(), *this * first.yAxis(), *this * first.zAxis());
}

double OdGeMatrix3d::det() const
{
    return xAxis().dotProduct(yAxis().crossProduct(zAxis()));
}

bool OdGeMatrix3d::isSingular() const
{
    constexpr double kFlat = 1e-12;
    // Measured against the axis lengths: an even scale of 1e-5 has a determinant of 1e-15 but is
    // not singular. A zero axis or a NaN is.
    return !(std::abs(det()) > kFlat * xAxis().length() * yAxis().length() * zAxis().length());
}

OdGeMatrix3d OdGeMatrix3d::inverse() const
{
    if (isSingular())
        return {};
    const double determinant = det();
    const OdGeVector3d rows[] = {yAxis().crossProduct(zAxis()) / determinant,
                                 zAxis().crossProduct(xAxis()) / determinant,
                                 xAxis().crossProduct(yAxis()) / determinant};
    OdGeMatrix3d result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            result.entry[row][column] = rows[row][column];
        // Chosen so that the inverse brings the old origin back to zero.
        result.entry[row][3] = -rows[row].dotProduct(origin().asVector());
    }
    return result;
}

double OdGeMatrix3d::scale() const
{
    return std::sqrt(std::max({xAxis().lengthSqrd(), yAxis().lengthSqrd(), zAxis().lengthSqrd()}));
}

bool OdGeMatrix3d::isUniScaledOrtho() const
{
    return areOrthogonalAndEqual(xAxis(), yAxis()) && areOrthogonalAndEqual(yAxis(), zAxis()) &&
           areOrthogonalAndEqual(zAxis(), xAxis());
}

bool OdGeMatrix3d::isConformalInPlane(const OdGeVector3d& normal) const
{
    const OdGeMatrix3d plane = planeToWorld(normal);
    // Stretching along the normal is ignored: factors (2, 2, 5) pass for the xy plane, though
    // isUniScaledOrtho refuses them.
    return areOrthogonalAndEqual(*this * plane.xAxis(), *this * plane.yAxis());
}

bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& other, const OdGeTol& tol) const
{
    return origin().isEqualTo(other.origin(), tol) && xAxis().isEqualTo(other.xAxis(), tol) &&
           yAxis().isEqualTo(other.yAxis(), tol) && zAxis().isEqualTo(other.zAxis(), tol);
}
