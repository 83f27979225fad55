/*
 * Gives lines, elliptical arcs and splines one parameter from 0 to 1 and solves for lengths,
 * perpendiculars and meetings on it. Lines and circular arcs take exact short cuts where they
 * exist. The rest is cut by `gentleSteps` into stretches short enough for quadrature, for sign
 * changes refined by bisection, and for starting points of Newton's method. All results are
 * parameters of this piece, which the whole curve then offsets by the piece's index.
 */
#include "drawing/geometry/curves/CurvePiece.h"

namespace {

// Halving an interval of length 1 this often leaves about 2.2e-16, the spacing of doubles just
// above 1.
constexpr int kBisections = 52;

// A sample place on the interval from -1 to 1 and its share of the integral.
struct GaussNode {
    double position;
    double weight;
};

// The five-point Gauss-Legendre rule, exact for polynomials up to degree 9. The weights add up to
// 2, the length of the interval.
constexpr GaussNode kGaussLegendre[] = {{-0.9061798459386640, 0.2369268850561891},
                                        {-0.5384693101056831, 0.4786286704993665},
                                        {0, 0.5688888888888889},
                                        {0.5384693101056831, 0.4786286704993665},
                                        {0.9061798459386640, 0.2369268850561891}};

// Expects a change of sign between `low` and `high`. `low` keeps the sign it began with, zero
// counting as not negative, so the change stays enclosed. Without one, the result runs to one of
// the ends.
double bisect(const std::function<double(double)>& function, double low, double high)
{
    const bool rises = function(low) < 0;
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (low + high) / 2;
        ((function(middle) < 0) == rises ? low : high) = middle;
    }
    return (low + high) / 2;
}

/// A gentle stretch of a piece, with a box that holds it.
struct Stretch {
    double middle;
    OdGeExtents3d box;
};

std::vector<Stretch> stretchesOf(const CurvePiece& piece, double tolerance)
{
    constexpr double kBowPerChord = 0.25;
    const std::vector<double> steps = piece.gentleSteps();
    std::vector<Stretch> stretches;
    for (size_t i = 1; i < steps.size(); ++i) {
        const OdGeLineSeg3d chord{piece.point(steps[i - 1]), piece.point(steps[i])};
        // The curve may leave its chord by up to a quarter of the chord's length: a chord of 8
        // grows its box by 2 on all sides, plus the tolerance. This relies on the steps being
        // gentle.
        const double bow = piece.asLine() ? 0 : chord.length() * kBowPerChord;
        stretches.push_back({(steps[i - 1] + steps[i]) / 2, chord.extents().grownBy(bow + tolerance)});
    }
    return stretches;
}

/// Newton's method: each round moves both parameters to where the two tangents come nearest.
std::optional<double> converge(const CurvePiece& a, double onA, const CurvePiece& b, double onB, double tolerance)
{
    constexpr int kRounds = 40;
    constexpr double kSettled = 1e-14;
    for (int round = 0; round < kRounds; ++round) {
        // The point on `a` serves as origin for both tangents, so the parameters found are the
        // steps to add to `onA` and `onB`.
        const OdGePoint3d gap = OdGePoint3d{} + (b.point(onB) - a.point(onA));
        const auto move =
            OdGeLineSeg3d{{}, OdGePoint3d{} + a.derivative(onA)}.nearestParams({gap, gap + b.derivative(onB)});
        // Two lines without a nearest pair are given up at once. With curves, or in a later round,
        // the distance reached so far decides.
        if (!move && round == 0 && a.asLine() && b.asLine())
            return std::nullopt;
        if (!move)
            break;
        // Clamping keeps the search on the pieces. A crossing beyond an end therefore stops at
        // that end and fails the distance test below.
        const double nextA = std::clamp(onA + move->first, 0., 1.);
        const double nextB = std::clamp(onB + move->second, 0., 1.);
        const double change = std::abs(nextA - onA) + std::abs(nextB - onB);
        onA = nextA;
        onB = nextB;
        if (change < kSettled)
            break;
    }
    return a.point(onA).distanceTo(b.point(onB)) <= tolerance ? std::optional(onA) : std::nullopt;
}

/// Where the line from the centre of a circular arc to the point meets it, from 0 to 1. Snapping asks this of every
/// arc near the cursor at every move.
std::vector<double> radialParams(const OdGeEllipArc3d& arc, const OdGePoint3d& from)
{
    constexpr double kOverrun = 1e-12;
    const OdGeVector3d radius = from - arc.center;
    const OdGeVector2d direction{radius.dotProduct(arc.majorAxis), radius.dotProduct(arc.minorAxis)};
    std::vector<double> params;
    // From the centre itself no direction stands out, and an arc without sweep has nothing to
    // divide by.
    if (direction == OdGeVector2d() || arc.sweep() <= 0)
        return params;
    // The line crosses the circle twice, half a turn apart, and this is the first crossing after
    // the start. With a start of 30 degrees and a direction of 250, the 220 between them become
    // 40; a sweep of 90 keeps 40, as parameter 0.44, and drops 220. The overrun stops a direction
    // a hair before the start from wrapping round.
    const double first = std::fmod(normalizedAngle(direction.angle() - arc.startAngle + kOverrun), kPi) - kOverrun;
    for (const double turn : {first, first + kPi}) {
        if (turn <= arc.sweep() + kOverrun)
            params.push_back(std::clamp(turn / arc.sweep(), 0., 1.));
    }
    return params;
}

// A point on the piece is the foot of its own perpendicular, so testing the feet is enough.
bool liesOn(const OdGePoint3d& point, const CurvePiece& piece, double tolerance)
{
    return std::ranges::any_of(piece.perpendicularParams(point),
                               [&](double param) { return piece.point(param).distanceTo(point) <= tolerance; });
}

} // namespace

// Keeps a reference to the piece, which must outlive this object, and caches the ends of the
// shape's own parameter range.
CurvePiece::CurvePiece(const OdGeCurve3d::Piece& piece)
    : m_piece(piece),
      m_start(std::visit([](const auto& shape) { return shape.startParam(); }, piece)),
      m_end(std::visit([](const auto& shape) { return shape.endParam(); }, piece))
{}

OdGePoint3d CurvePiece::point(double param) const
{
    return std::visit([&](const auto& shape) { return shape.evalPoint(std::lerp(m_start, m_end, param)); }, m_piece);
}

OdGeVector3d CurvePiece::derivative(double param) const
{
    const double own = std::lerp(m_start, m_end, param);
    // The chain rule: if the shape's own parameter runs from 2 to 6, its derivative counts four
    // times here.
    return std::visit([&](const auto& shape) { return shape.evalDerivative(own); }, m_piece) * (m_end - m_start);
}

OdGeExtents3d CurvePiece::extents() const
{
    return std::visit([](const auto& shape) { return shape.extents(); }, m_piece);
}

std::vector<double> CurvePiece::gentleSteps() const
{
    constexpr int kStepsPerArc = 48;
    constexpr int kStepsPerDegree = 4;
    const auto* spline = std::get_if<OdGeNurbCurve3d>(&m_piece);
    const std::vector<double> spans = spline ? spline->spanParams() : std::vector{m_start, m_end};
    // A line needs a single step. A cubic spline gets 12 for each span, and spans are cut
    // separately because smoothness may break between them.
    const int count = spline ? spline->degree * kStepsPerDegree : asLine() ? 1 : kStepsPerArc;
    std::vector<double> steps{0};
    // An empty parameter range leaves just the 0, so loops over pairs of steps do nothing.
    for (size_t span = 1; span < spans.size() && m_end > m_start; ++span) {
        for (int i = 1; i <= count; ++i)
            steps.push_back((std::lerp(spans[span - 1], spans[span], double(i) / count) - m_start) / (m_end - m_start));
    }
    return steps;
}

double CurvePiece::integrate(const std::function<double(double)>& function, double end) const
{
    const std::vector<double> steps = gentleSteps();
    double sum = 0;
    // Whole steps are summed until `end`, and the one that contains it is cut short there.
    for (size_t i = 1; i < steps.size() && steps[i - 1] < end; ++i) {
        const double half = (std::min(steps[i], end) - steps[i - 1]) / 2;
        for (const GaussNode& node : kGaussLegendre)
            sum += function(steps[i - 1] + half * (1 + node.position)) * node.weight * half;
    }
    return sum;
}

std::vector<double> CurvePiece::roots(const std::function<double(double)>& function) const
{
    // A hair beyond both ends, or rounding would hide a root that lies just on one.
    constexpr double kOverrun = 1e-12;
    std::vector<double> steps = gentleSteps();
    steps.front() -= kOverrun;
    steps.back() += kOverrun;
    std::vector<double> found;
    // Zero counts as not negative, so a root that falls exactly on a step is found once, not from
    // both sides.
    bool wasNegative = function(steps.front()) < 0;
    for (size_t i = 1; i < steps.size(); ++i) {
        const bool isNegative = function(steps[i]) < 0;
        if (isNegative != wasNegative)
            found.push_back(std::clamp(bisect(function, steps[i - 1], steps[i]), 0., 1.));
        wasNegative = isNegative;
    }
    return found;
}

// With constant speed, length is proportional to the parameter and needs no integration.
bool CurvePiece::hasEvenSpeed() const
{
    const auto* arc = std::get_if<OdGeEllipArc3d>(&m_piece);
    return asLine() || (arc && arc->isCircular());
}

double CurvePiece::lengthTo(double param) const
{
    if (hasEvenSpeed())
        return derivative(0).length() * param;
    return integrate([this](double at) { return derivative(at).length(); }, param);
}

double CurvePiece::paramAtLength(double length) const
{
    if (length <= 0)
        return 0;
    // A length of 3 on a piece 12 long gives 0.25; more than the whole length gives 1.
    if (hasEvenSpeed())
        return std::min(length / lengthTo(1), 1.);
    return bisect([&](double param) { return lengthTo(param) - length; }, 0, 1);
}

std::vector<double> CurvePiece::perpendicularParams(const OdGePoint3d& from) const
{
    if (const OdGeLineSeg3d* line = asLine()) {
        const double foot = line->paramOf(from);
        return foot >= 0 && foot <= 1 ? std::vector{foot} : std::vector<double>{};
    }
    if (const auto* arc = std::get_if<OdGeEllipArc3d>(&m_piece); arc && arc->isCircular())
        return radialParams(*arc, from);
    // This is half the rate at which the squared distance changes, so its roots include farthest
    // points as well as nearest ones.
    return roots([&](double param) { return derivative(param).dotProduct(point(param) - from); });
}

std::vector<double> CurvePiece::meetings(const CurvePiece& other, double tolerance) const
{
    // Where two pieces only touch, Newton's method settles anywhere within this of the point.
    constexpr double kSameParam = 1e-5;
    constexpr double kOverlapProbe = 1e-2;
    // If the points a hundredth of the parameter to either side also lie on the other piece, the
    // two run along each other and there is no single meeting to report.
    const auto overlapsAt = [&](double param) {
        return !asLine() && liesOn(point(std::max(param - kOverlapProbe, 0.)), other, tolerance) &&
               liesOn(point(std::min(param + kOverlapProbe, 1.)), other, tolerance);
    };
    std::vector<double> found;
    const std::vector<Stretch> theirs = stretchesOf(other, tolerance);
    for (const Stretch& mine : stretchesOf(*this, tolerance)) {
        for (const Stretch& their : theirs) {
            if (!mine.box.intersects(their.box))
                continue;
            // Along a long line, the stretch of the other piece tells best where to begin.
            const double begin = asLine() ? asLine()->paramOf(other.point(their.middle)) : mine.middle;
            const double otherBegin = other.asLine() ? other.asLine()->paramOf(point(begin)) : their.middle;
            const std::optional<double> param = converge(*this, begin, other, otherBegin, tolerance);
            // Compares distance, not parameter, scaled by the slower piece: speeds of 200 and 50
            // make points within 0.0005 the same.
            const auto isSame = [&](double known) {
                return point(known).distanceTo(point(*param)) <=
                       kSameParam * std::min(derivative(known).length(), other.derivative(their.middle).length());
            };
            // The order matters: `isSame` and `overlapsAt` read `*param`, so its presence is
            // tested first, and the costly overlap probe comes last.
            if (param && *param >= 0 && *param <= 1 && std::ranges::none_of(found, isSame) && !overlapsAt(*param))
                found.push_back(*param);
        }
    }
    return found;
}
