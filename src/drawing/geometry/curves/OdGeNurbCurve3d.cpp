/*
 * Builds, checks, evaluates and samples B-splines. Points and derivatives both come from
 * evaluate(), which finds the knot span with spanOf() and relies on what isValid() checks.
 * Interpolation first solves for a derivative at each fit point and then turns these into control
 * points with a single knot at each joint. Sampling goes span by span and halves each stretch
 * until its chord is close enough.
 */
#include "drawing/geometry/curves/OdGeNurbCurve3d.h"

#include "drawing/geometry/curves/OdGeLineSeg3d.h"
#include "drawing/geometry/polygons/Polygon.h"

#include <algorithm>
#include <array>

namespace {

struct Evaluation {
    OdGePoint3d point;
    OdGeVector3d derivative;
};

/// The index of the knot that opens the span of `param`. That span is never empty.
size_t spanOf(const OdGeNurbCurve3d& curve, double param)
{
    const auto first = curve.knots.begin() + curve.degree;
    const auto last = curve.knots.begin() + curve.controlPoints.size();
    // At or past the end, the search takes the last span that has any width instead of the empty
    // ones among the repeated end knots. With degree 3 and knots 0 0 0 0 1 2 2 2 2, both 1 and 2
    // give index 4.
    const auto next =
        param < *last ? std::upper_bound(first, last, std::max(param, *first)) : std::lower_bound(first, last, *last);
    return next - curve.knots.begin() - 1;
}

/// De Boor's algorithm in homogeneous coordinates, relative to a nearby control point to spare precision.
Evaluation evaluate(const OdGeNurbCurve3d& curve, double param)
{
    const int degree = curve.degree;
    const size_t first = spanOf(curve, param) - degree;
    const OdGePoint3d& origin = curve.controlPoints[first];
    std::array<OdGeVector3d, OdGeNurbCurve3d::kMaxDegree + 1> points;
    std::array<double, OdGeNurbCurve3d::kMaxDegree + 1> weights{};
    for (int i = 0; i <= degree; ++i) {
        weights[i] = curve.weights.empty() ? 1 : curve.weights[first + i];
        // Points are stored multiplied by their weights, so that the rounds below stay linear; the
        // division comes at the end.
        points[i] = (curve.controlPoints[first + i] - origin) * weights[i];
    }
    OdGeVector3d pointRate;
    double weightRate = 0;
    for (int round = 1; round <= degree; ++round) {
        // Downwards, because each entry needs its lower neighbour as the previous round left it.
        for (int i = degree; i >= round; --i) {
            const double from = curve.knots[first + i];
            // This range of knots always contains the span of the parameter, so the width is not
            // 0.
            const double width = curve.knots[first + i + degree + 1 - round] - from;
            pointRate = (points[i] - points[i - 1]) / width;
            weightRate = (weights[i] - weights[i - 1]) / width;
            points[i] = points[i - 1] + pointRate * (param - from);
            weights[i] = weights[i - 1] + weightRate * (param - from);
        }
    }
    const OdGeVector3d offset = points[degree] / weights[degree];
    // The rates left over are those of the last round; times the degree they are the derivatives
    // of the weighted point and of the weight. The quotient rule then gives that of the curve
    // itself.
    return {origin + offset, (pointRate - offset * weightRate) * (degree / weights[degree])};
}

// The last of `points` must already be the curve's point at `from`, since the chord starts there.
// Only what follows it is appended. At depth 0 the chord is taken however far the curve strays.
void appendRefined(const OdGeNurbCurve3d& curve, double from, double to, const OdGePoint3d& end, double deviation,
                   int depth, OdGePoint3dArray& points)
{
    const double half = (from + to) / 2;
    const OdGePoint3d middle = curve.evalPoint(half);
    const OdGeLineSeg3d chord{points.back(), end};
    const auto strays = [&](const OdGePoint3d& p) { return chord.closestPointTo(p).distanceTo(p) > deviation; };
    // An S-shaped stretch crosses its chord in the middle, so a quarter point is asked too.
    if (depth > 0 && (strays(middle) || strays(curve.evalPoint((from + half) / 2)))) {
        // The first half must come first: it leaves `middle` as the last point, where the second
        // half starts.
        appendRefined(curve, from, half, middle, deviation, depth - 1, points);
        appendRefined(curve, half, to, end, deviation, depth - 1, points);
    } else {
        points.push_back(end);
    }
}

/// One equation of a tridiagonal system in the derivatives at the fit points.
struct Row {
    double before;
    double own;
    double after;
    OdGeVector3d value;
};

// Eliminates downwards, then substitutes back up. There is no pivoting, so `own` must outweigh its
// two neighbours, as it does in the rows built below. The rows are taken by value because they are
// overwritten.
std::vector<OdGeVector3d> solve(std::vector<Row> rows)
{
    for (size_t i = 1; i < rows.size(); ++i) {
        const double factor = rows[i].before / rows[i - 1].own;
        rows[i].own -= factor * rows[i - 1].after;
        rows[i].value -= rows[i - 1].value * factor;
    }
    std::vector<OdGeVector3d> solution(rows.size());
    OdGeVector3d next;
    for (size_t i = rows.size(); i-- > 0;)
        solution[i] = next = (rows[i].value - next * rows[i].after) / rows[i].own;
    return solution;
}

/// The derivatives that give the cubic through the points a continuous curvature.
std::vector<OdGeVector3d> fitDerivatives(const OdGePoint3dArray& points, const std::vector<double>& steps,
                                         const OdGeVector3d& startTangent, const OdGeVector3d& endTangent)
{
    const size_t last = steps.size();
    const auto slope = [&](size_t i) { return (points[i + 1] - points[i]) / steps[i]; };
    // Equates the second derivatives on both sides of a fit point. It takes the two spans and not
    // the point, so that the seam of a ring can pair the last span with the first. With both steps
    // 1 the row is d0 + 4 d1 + d2 = 3 (slope0 + slope1).
    const auto joint = [&](size_t in, size_t out) {
        return Row{steps[out], 2 * (steps[in] + steps[out]), steps[in],
                   (slope(in) * steps[out] + slope(out) * steps[in]) * 3};
    };
    std::vector<Row> rows(last + 1);
    for (size_t i = 1; i < last; ++i)
        rows[i] = joint(i - 1, i);
    // Only the direction of a given tangent counts; its length becomes the average speed along the
    // end span.
    const auto imposed = [&](const OdGeVector3d& tangent, size_t span) {
        return Row{0, 1, 0, tangent.normal() * slope(span).length()};
    };
    const bool free = startTangent.isZeroLength() && endTangent.isZeroLength();
    // A ring needs three spans, or the neighbours of the seam on either side would be the same
    // point. The rows with 2 and 1 set the second derivative at a free end to zero.
    if (!free || last < 3 || !points.front().isEqualTo(points.back())) {
        rows.front() = startTangent.isZeroLength() ? Row{0, 2, 1, slope(0) * 3} : imposed(startTangent, 0);
        rows.back() = endTangent.isZeroLength() ? Row{1, 2, 0, slope(last - 1) * 3} : imposed(endTangent, last - 1);
        return solve(rows);
    }
    // A ring: every derivative is linear in the one at the seam, so two solutions give that one.
    rows.front() = rows.back() = {0, 1, 0, {}};
    // First solution: the true right-hand sides, with the derivative at the seam held at 0.
    std::vector<OdGeVector3d> derivatives = solve(rows);
    for (Row& row : rows)
        row.value = {};
    // Second solution: nothing but a 1 at the seam, carried in x. It tells how much of the seam's
    // derivative reaches each point.
    rows.front().value = rows.back().value = OdGeVector3d::kXAxis;
    const std::vector<OdGeVector3d> response = solve(rows);
    const Row seam = joint(last - 1, 0);
    // Puts both solutions into the seam's own equation and solves for the one unknown left.
    const OdGeVector3d atSeam = (seam.value - derivatives[last - 1] * seam.before - derivatives[1] * seam.after) /
                                (seam.own + response[last - 1].x * seam.before + response[1].x * seam.after);
    for (size_t i = 0; i <= last; ++i)
        derivatives[i] += atSeam * response[i].x;
    return derivatives;
}

} // namespace

OdGeNurbCurve3d OdGeNurbCurve3d::throughPoints(std::span<const OdGePoint3d> points, const OdGeVector3d& startTangent,
                                               const OdGeVector3d& endTangent, KnotSpacing spacing)
{
    OdGePoint3dArray fit;
    std::vector<double> steps;
    for (const OdGePoint3d& point : points) {
        if (!fit.empty()) {
            // A repeated point would make a step of 0, by which slopes are divided.
            if (point.isEqualTo(fit.back()))
                continue;
            const double chord = point.distanceTo(fit.back());
            steps.push_back(spacing == kUniform ? 1 : spacing == kSqrtChord ? std::sqrt(chord) : chord);
        }
        fit.push_back(point);
    }
    if (steps.empty())
        return {};
    const std::vector<OdGeVector3d> derivatives = fitDerivatives(fit, steps, startTangent, endTangent);

    OdGeNurbCurve3d curve;
    // Four equal knots make the cubic start on its first control point. With n spans there are n +
    // 3 control points and n + 7 knots in the end.
    curve.knots.assign(4, 0);
    curve.controlPoints = {fit[0], fit[0] + derivatives[0] * (steps[0] / 3)};
    for (size_t i = 0; i < steps.size(); ++i) {
        curve.knots.push_back(curve.knots.back() + steps[i]);
        // The control point of a joint lies on the line of the two inner Bezier points of the span before it.
        const OdGePoint3d leaving = fit[i] + derivatives[i] * (steps[i] / 3);
        const OdGePoint3d arriving = fit[i + 1] - derivatives[i + 1] * (steps[i] / 3);
        // With steps 2 and 1 the control point lies beyond `arriving` by half its distance from
        // `leaving`. After the last span the step is 0, which leaves `arriving` itself.
        const double nextStep = i + 1 < steps.size() ? steps[i + 1] : 0;
        curve.controlPoints.push_back(arriving + (arriving - leaving) * (nextStep / steps[i]));
    }
    curve.controlPoints.push_back(fit.back());
    curve.knots.insert(curve.knots.end(), 3, double(curve.knots.back()));
    return curve;
}

OdGeNurbCurve3d OdGeNurbCurve3d::uniform(std::span<const OdGePoint3d> frame, int degree, bool closed)
{
    OdGeNurbCurve3d curve;
    if (frame.size() < 2)
        return curve;
    // A closed curve may have as high a degree as it has points, since its points are repeated
    // below; an open one needs one point more than its degree.
    curve.degree = std::min(degree, int(frame.size()) - (closed ? 0 : 1));
    curve.controlPoints.assign(frame.begin(), frame.end());
    // Repeating the first `degree` points makes the last spans run back into the first, one span
    // to each frame point.
    if (closed)
        curve.controlPoints.insert(curve.controlPoints.end(), frame.begin(), frame.begin() + curve.degree);
    const int spans = int(curve.controlPoints.size()) - curve.degree;
    // Clamping repeats the end knots of an open curve: 5 points of degree 3 give 0 0 0 0 1 2 2 2
    // 2. A closed one keeps the even run from -3 to 8.
    for (int knot = -curve.degree; knot <= spans + curve.degree; ++knot)
        curve.knots.push_back(closed ? knot : std::clamp(knot, 0, spans));
    return curve;
}

bool OdGeNurbCurve3d::isValid() const
{
    const size_t count = controlPoints.size();
    // The order matters: the counts are checked before startParam() and endParam() index the
    // knots. The last test guarantees a span with some width, which spanOf() needs.
    return degree >= 1 && degree <= kMaxDegree && count > size_t(degree) && knots.size() == count + degree + 1 &&
           (weights.empty() || weights.size() == count) &&
           std::ranges::all_of(knots, [](double knot) { return std::isfinite(knot); }) &&
           std::ranges::all_of(weights, [](double weight) { return weight > 0; }) && std::ranges::is_sorted(knots) &&
           startParam() < endParam();
}

std::vector<double> OdGeNurbCurve3d::spanParams() const
{
    std::vector<double> params;
    std::unique_copy(knots.begin() + degree, knots.end() - degree, std::back_inserter(params));
    return params;
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param) const
{
    return evaluate(*this, param).point;
}

OdGeVector3d OdGeNurbCurve3d::evalDerivative(double param) const
{
    return evaluate(*this, param).derivative;
}

OdGeExtents3d OdGeNurbCurve3d::extents() const
{
    constexpr double kRelativeDeviation = 1e-5;
    OdGePoint3dArray points;
    // The control points may stand well off the curve, so they only set the scale. The box is that
    // of points on the curve, and an extreme between two of them can be missed by about this
    // deviation.
    appendSamplePoints(extentsOf(controlPoints).diagonal().length() * kRelativeDeviation, points);
    return extentsOf(points);
}

OdGeNurbCurve3d OdGeNurbCurve3d::transformedBy(const OdGeMatrix3d& matrix) const
{
    OdGeNurbCurve3d curve = *this;
    for (OdGePoint3d& point : curve.controlPoints)
        point = matrix * point;
    return curve;
}

OdGeNurbCurve3d OdGeNurbCurve3d::reversed() const
{
    OdGeNurbCurve3d curve = *this;
    std::ranges::reverse(curve.controlPoints);
    std::ranges::reverse(curve.weights);
    std::ranges::reverse(curve.knots);
    // Mirrored within the same range, after the reversal, so that they ascend again: 0 0 1 3 3
    // becomes 0 0 2 3 3.
    for (double& knot : curve.knots)
        knot = knots.front() + knots.back() - knot;
    return curve;
}

void OdGeNurbCurve3d::appendSamplePoints(double deviation, OdGePoint3dArray& points) const
{
    constexpr int kMaxHalvings = 8;
    const std::vector<double> params = spanParams();
    // A higher degree can swing more often within a span, where the few probes of one chord could
    // miss it. Up to degree 3 a span is one part, at degree 4 it is two.
    const int parts = (degree + 2) / 3;
    points.push_back(evalPoint(params.front()));
    for (size_t span = 1; span < params.size(); ++span) {
        for (int part = 0; part < parts; ++part) {
            const double from = std::lerp(params[span - 1], params[span], double(part) / parts);
            const double to = std::lerp(params[span - 1], params[span], double(part + 1) / parts);
            // Degree 1 is straight between knots and needs no halving. Otherwise a part ends in at
            // most 256 chords.
            appendRefined(*this, from, to, evalPoint(to), deviation, degree > 1 ? kMaxHalvings : 0, points);
        }
    }
}
