/*
 * Evaluates a rational spline surface and answers questions about it: points with derivatives,
 * normals, the parameters of a point, and how many chords its bends need. Evaluation finds the
 * knot span in each direction, computes the basis functions that act there and blends the control
 * points under them. The normal and the search for parameters are built on that evaluation. None
 * of these methods checks the data, so isValid has to hold before they are called.
 */
#include "drawing/modeler/brep/SplineSurface.h"

#include "drawing/geometry/OdGeTol.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes the fixed arrays below. Since isValid refuses a higher degree, the loops stay within them.
constexpr int kMaxDegree = 25;

/// The values and the rates of the basis functions that are not zero at `param`, which lies in the span that
/// `span` opens: the basis functions from span - degree to span.
struct Basis {
    std::array<double, kMaxDegree + 1> values{};
    std::array<double, kMaxDegree + 1> rates{};
};

/// The knot that opens the span of `param`, which is never empty.
size_t spanOf(const std::vector<double>& knots, int degree, size_t count, double param)
{
    const auto first = knots.begin() + degree;
    const auto last = knots.begin() + ptrdiff_t(count);
    // With degree 2, 4 control points and knots 0 0 0 1 2 2 2, a parameter of 1 gives knot 3. The
    // end, 2, gives knot 3 as well, because the second search steps back over knots equal to the
    // last. Parameters outside the range use the first or last span.
    const auto next =
        param < *last ? std::upper_bound(first, last, std::max(param, *first)) : std::lower_bound(first, last, *last);
    return size_t(next - knots.begin()) - 1;
}

/// The triangle of Cox and de Boor: each row the functions of one degree more, with the knot widths beside them.
Basis basisAt(const std::vector<double>& knots, int degree, size_t span, double param)
{
    std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1> table{};
    std::array<double, kMaxDegree + 1> left{}, right{};
    table[0][0] = 1;
    for (int j = 1; j <= degree; ++j) {
        left[j] = param - knots[span + 1 - j];
        right[j] = knots[span + j] - param;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            // This width reaches across the span of the parameter, which is not empty, so the
            // division below is never by zero.
            table[j][r] = right[r + 1] + left[j - r];
            // For degree 1 on a span from 0 to 1, a parameter of 0.25 has left 0.25, right 0.75
            // and share 1, which gives the values 0.75 and 0.25.
            const double share = table[r][j - 1] / table[j][r];
            table[r][j] = saved + right[r + 1] * share;
            saved = left[j - r] * share;
        }
        table[j][j] = saved;
    }
    Basis basis;
    for (int r = 0; r <= degree; ++r) {
        basis.values[r] = table[r][degree];
        // A rate is the difference of two functions of one degree less, each over its knot width,
        // times the degree. The first and last function have just one such neighbour. In the
        // example above the rates are -1 and 1.
        double rate = 0;
        if (r > 0)
            rate += table[r - 1][degree - 1] / table[degree][r - 1];
        if (r < degree)
            rate -= table[r][degree - 1] / table[degree][r];
        basis.rates[r] = rate * degree;
    }
    return basis;
}

} // namespace

bool SplineSurface::isValid() const
{
    size_t points = 1;
    for (const Direction direction : {kU, kV}) {
        const int degree = degrees[direction];
        const std::vector<double>& along = knots[direction];
        // The order matters: the number of knots is checked before the ends of the range are used.
        // Equal knots are allowed, but the range itself must have a length.
        if (degree < 1 || degree > kMaxDegree || along.size() < size_t(2 * degree + 2) ||
            !std::ranges::all_of(along, [](double knot) { return std::isfinite(knot); }) ||
            !std::ranges::is_sorted(along) || !(startParam(direction) < endParam(direction)) ||
            !std::isfinite(endParam(direction) - startParam(direction)))
            return false;
        points *= count(direction);
    }
    // Squaring refuses huge coordinates as well: 1e200 is finite, but its square is not.
    const auto isFinite = [](const OdGePoint3d& point) { return std::isfinite(point.asVector().lengthSqrd()); };
    // Weights are either absent or complete and above zero. Inside the range this keeps the sum
    // that evaluate divides by above zero, and the comparison turns down a weight that is not a
    // number.
    return controlPoints.size() == points && std::ranges::all_of(controlPoints, isFinite) &&
           (weights.empty() ||
            (weights.size() == points && std::ranges::all_of(weights, [](double weight) { return weight > 0; })));
}

SplineSurface::Evaluation SplineSurface::evaluate(double u, double v) const
{
    // A parameter that is not a number would defeat the search for a span, so it falls back to the
    // start.
    u = std::isfinite(u) ? u : startParam(kU);
    v = std::isfinite(v) ? v : startParam(kV);
    const size_t spanU = spanOf(knots[kU], degrees[kU], count(kU), u);
    const size_t spanV = spanOf(knots[kV], degrees[kV], count(kV), v);
    const Basis alongU = basisAt(knots[kU], degrees[kU], spanU, u);
    const Basis alongV = basisAt(knots[kV], degrees[kV], spanV, v);
    // Control points lie row by row with U running fastest. With rows of 4, firstU 1 and firstV 2,
    // the first index is 2 * 4 + 1 = 9.
    const size_t firstU = spanU - degrees[kU], firstV = spanV - degrees[kV], rowLength = count(kU);
    // Relative to a nearby control point, in homogeneous coordinates.
    const OdGePoint3d& origin = controlPoints[firstV * rowLength + firstU];
    OdGeVector3d sum, sumU, sumV;
    double weight = 0, weightU = 0, weightV = 0;
    for (int i = 0; i <= degrees[kU]; ++i) {
        for (int j = 0; j <= degrees[kV]; ++j) {
            const size_t index = (firstV + j) * rowLength + firstU + i;
            const double w = weights.empty() ? 1 : weights[index];
            const OdGeVector3d point = (controlPoints[index] - origin) * w;
            const double value = alongU.values[i] * alongV.values[j];
            const double rateU = alongU.rates[i] * alongV.values[j], rateV = alongU.values[i] * alongV.rates[j];
            sum += point * value;
            sumU += point * rateU;
            sumV += point * rateV;
            weight += w * value;
            weightU += w * rateU;
            weightV += w * rateV;
        }
    }
    // Small offsets keep their digits when the surface lies far from the origin. The derivatives
    // follow from the quotient rule; without weights the total is 1 and its rates are 0, up to
    // rounding, so the same formula serves both cases.
    const OdGeVector3d offset = sum / weight;
    return {origin + offset, {(sumU - offset * weightU) / weight, (sumV - offset * weightV) / weight}};
}

OdGeVector3d SplineSurface::normalAt(double u, double v) const
{
    const Evaluation at = evaluate(u, v);
    // The order of the factors sets the side: exchanging U and V would turn the normal round.
    return at.derivatives[kU].crossProduct(at.derivatives[kV]).normal();
}

OdGePoint2d SplineSurface::paramsOf(const OdGePoint3d& point) const
{
    // The nearest of a grid, then Gauss and Newton's steps, which end soon for a point that lies on the surface.
    constexpr int kIterations = 24;
    // Three steps for each control point, within limits: 2 points give 8 steps, 4 give 12 and 20
    // give 24. The grid must be fine enough for the steps below to begin near the right place.
    const std::array<int, 2> samples{int(std::clamp<size_t>(3 * count(kU), 8, 24)),
                                     int(std::clamp<size_t>(3 * count(kV), 8, 24))};
    const auto paramAt = [&](Direction direction, double share) {
        return startParam(direction) + (endParam(direction) - startParam(direction)) * share;
    };
    OdGePoint2d best;
    double nearest = HUGE_VAL;
    for (int i = 0; i <= samples[kU]; ++i) {
        for (int j = 0; j <= samples[kV]; ++j) {
            const OdGePoint2d params{paramAt(kU, double(i) / samples[kU]), paramAt(kV, double(j) / samples[kV])};
            const double distance = evaluate(params.x, params.y).point.distanceTo(point);
            if (distance < nearest)
                std::tie(nearest, best) = std::pair(distance, params);
        }
    }
    for (int step = 0; step < kIterations; ++step) {
        const Evaluation at = evaluate(best.x, best.y);
        const OdGeVector3d miss = at.point - point, &du = at.derivatives[kU], &dv = at.derivatives[kV];
        const double uu = du.dotProduct(du), uv = du.dotProduct(dv), vv = dv.dotProduct(dv);
        const double determinant = uu * vv - uv * uv;
        // The derivatives are parallel or zero here, or not numbers, so no step can be solved for.
        // The best parameters so far are kept.
        if (!(std::abs(determinant) > 0))
            break;
        const double mu = miss.dotProduct(du), mv = miss.dotProduct(dv);
        // Solves two equations for the step that cancels the miss along both derivatives. With du
        // = (2, 0, 0), dv = (0, 1, 0) and a miss of (0.4, 0.1, 0), u falls by 0.2 and v by 0.1.
        // Clamping keeps the search on the surface.
        const OdGePoint2d next{std::clamp(best.x - (vv * mu - uv * mv) / determinant, startParam(kU), endParam(kU)),
                               std::clamp(best.y - (uu * mv - uv * mu) / determinant, startParam(kV), endParam(kV))};
        const bool isSettled = next.distanceTo(best) < 1e-12 * (1 + std::abs(best.x) + std::abs(best.y));
        best = next;
        if (isSettled)
            break;
    }
    return best;
}

// Takes the larger of two needs: one chord for each knot span that is not empty, and enough chords
// for the turning of the control polygon in its most bent row.
int SplineSurface::chordsAlong(Direction direction) const
{
    const size_t along = count(direction), across = count(direction == kU ? kV : kU);
    const auto pointAt = [&](size_t at, size_t row) {
        return controlPoints[direction == kU ? row * along + at : at * across + row];
    };
    double turning = 0;
    for (size_t row = 0; row < across; ++row) {
        double sum = 0;
        OdGeVector3d previous;
        for (size_t at = 1; at < along; ++at) {
            const OdGeVector3d leg = pointAt(at, row) - pointAt(at - 1, row);
            // Control points that coincide give no direction. Skipping them keeps the previous
            // leg, so the turn across them still counts.
            if (leg.isZeroLength())
                continue;
            if (!previous.isZeroLength())
                sum += previous.angleTo(leg);
            previous = leg;
        }
        turning = std::max(turning, sum);
    }
    std::vector<double> spans(knots[direction].begin() + degrees[direction],
                              knots[direction].begin() + ptrdiff_t(along) + 1);
    // Repeated knots open no span. Knots 0 0 0 1 2 2 2 with degree 2 leave 0, 1, 2 and so 2 spans.
    const int spanCount = int(std::ranges::unique(spans).begin() - spans.begin()) - 1;
    constexpr double kChordAngle = kTwoPi / 48;
    // A quarter turn needs 12 chords, and the small slack keeps rounding from making it 13.
    return std::max({1, spanCount, int(std::ceil(turning / kChordAngle - 1e-9))});
}

SplineSurface SplineSurface::transformedBy(const OdGeMatrix3d& matrix) const
{
    // Moving the control points moves the whole surface, as long as the matrix is affine. Knots
    // and weights are kept, so the same parameters lead to the moved points.
    SplineSurface moved = *this;
    for (OdGePoint3d& point : moved.controlPoints)
        point = matrix * point;
    return moved;
}
