#include "terrain/engine/PlanePredicates.h"

#include <cmath>

namespace plane::detail {
namespace {

// Twice the precision errs by less than 1e-29 of that sum: what lies within this share of it is taken as 0.
constexpr double kDoubleDoubleZero = 1e-26;

/// A value as the unevaluated sum of two doubles, the second below half an ulp of the first.
struct Wide {
    double high = 0;
    double low = 0;
};

Wide sumOf(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

Wide renormalised(double high, double low)
{
    const double sum = high + low;
    return {sum, low - (sum - high)};
}

Wide operator+(Wide a, Wide b)
{
    Wide high = sumOf(a.high, b.high);
    const Wide low = sumOf(a.low, b.low);
    high = renormalised(high.high, high.low + low.high);
    return renormalised(high.high, high.low + low.low);
}

Wide operator-(Wide a)
{
    return {-a.high, -a.low};
}
Wide operator-(Wide a, Wide b)
{
    return a + -b;
}

Wide operator*(Wide a, Wide b)
{
    const double product = a.high * b.high;
    const double error = std::fma(a.high, b.high, -product);
    return renormalised(product, error + (a.high * b.low + a.low * b.high));
}

/// Exact, unlike the plain difference.
Wide differenceOf(double a, double b)
{
    return sumOf(a, -b);
}

int wideSignOf(Wide value, double magnitude)
{
    const double sum = value.high + value.low;
    return std::abs(sum) <= kDoubleDoubleZero * magnitude ? 0 : detail::signOf(sum);
}

} // namespace

int orientationWide(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, double magnitude)
{
    const Wide wide = differenceOf(b.x, a.x) * differenceOf(c.y, a.y) - differenceOf(b.y, a.y) * differenceOf(c.x, a.x);
    return wideSignOf(wide, magnitude);
}

int inCircleWide(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d,
                 double magnitude)
{
    const Wide ax = differenceOf(a.x, d.x), ay = differenceOf(a.y, d.y);
    const Wide bx = differenceOf(b.x, d.x), by = differenceOf(b.y, d.y);
    const Wide cx = differenceOf(c.x, d.x), cy = differenceOf(c.y, d.y);
    const Wide wide = (ax * ax + ay * ay) * (bx * cy - cx * by) + (bx * bx + by * by) * (cx * ay - ax * cy) +
                      (cx * cx + cy * cy) * (ax * by - bx * ay);
    return wideSignOf(wide, magnitude);
}

} // namespace plane::detail
