/*
 * Strings pieces of different kinds into one curve whose parameter counts them: the whole part
 * picks the piece and the rest is the place on it. Queries wrap a piece in a `CurvePiece`, ask
 * there, and add the index to the answer. Points gathered from several pieces pass through
 * `addIfNew`, as neighbours share an end. Tolerances grow with the distance from the origin.
 * Changes of shape or direction return a new curve; `append` and `join` extend this one.
 */
#include "drawing/geometry/curves/OdGeCurve3d.h"

#include "drawing/geometry/curves/CurvePiece.h"

namespace {

/// The global tolerance, widened by what rounding does to coordinates of that size.
double toleranceNear(const OdGePoint3d& point)
{
    constexpr double kRounding = 1e-13;
    constexpr double kLeast = 1e-9;
    // A point 1e6 from the origin gets about 1.01e-7 when the global tolerance is below 1e-9: 1e-9
    // as the least, plus 1e-7 for rounding.
    return std::max(OdGeTol::global.equalPoint, kLeast) + point.asVector().length() * kRounding;
}

size_t pieceAt(double param, size_t count)
{
    // The end of the curve belongs to the last piece: with 3 pieces, 2.7 and 3 both give index 2,
    // leaving 0.7 and 1. On an empty curve the index is out of range, and `at()` in the callers
    // throws.
    return param > 0 ? size_t(std::min(param, double(count - 1))) : 0;
}

void addIfNew(OdGePoint3dArray& points, const OdGePoint3d& point)
{
    // Roots found on two pieces differ by more than rounding alone, hence the wider margin for
    // calling them one point.
    constexpr double kSlack = 100;
    const double tolerance = toleranceNear(point) * kSlack;
    if (std::ranges::none_of(points, [&](const OdGePoint3d& known) { return known.distanceTo(point) <= tolerance; }))
        points.push_back(point);
}

} // namespace

OdGeCurve3d OdGeCurve3d::polyline(std::span<const OdGePoint3d> points, bool closed)
{
    OdGeCurve3d curve;
    curve.m_pieces.reserve(points.size());
    // Four points make three segments, or four when closed. A single open point leaves the curve
    // empty.
    for (size_t i = 1; i < points.size(); ++i)
        curve.append(OdGeLineSeg3d{points[i - 1], points[i]});
    if (closed && !points.empty())
        curve.append(OdGeLineSeg3d{points.back(), points.front()});
    return curve;
}

void OdGeCurve3d::append(Piece piece)
{
    const auto* spline = std::get_if<OdGeNurbCurve3d>(&piece);
    // An invalid spline is dropped without notice, so the curve may hold fewer pieces than were
    // appended.
    if (!spline || spline->isValid())
        m_pieces.push_back(std::move(piece));
}

void OdGeCurve3d::join(const OdGeCurve3d& other)
{
    if (other.isEmpty())
        return;
    // An empty curve pretends to end where the other starts, so the other is taken over as it is.
    const OdGePoint3d end = isEmpty() ? other.startPoint() : endPoint();
    const double slack = toleranceNear(end);
    // The slack settles ties in favour of the given direction, as when the other curve is closed.
    // From an end at (10, 0), a line from (20, 0) to (11, 0) is turned round, and a segment from
    // 10 to 11 fills the gap.
    const bool isBackwards = end.distanceTo(other.endPoint()) + slack < end.distanceTo(other.startPoint());
    const OdGeCurve3d next = isBackwards ? other.reversed() : other;
    if (end.distanceTo(next.startPoint()) > slack)
        append(OdGeLineSeg3d{end, next.startPoint()});
    m_pieces.insert(m_pieces.end(), next.m_pieces.begin(), next.m_pieces.end());
}

OdGePoint3d OdGeCurve3d::evalPoint(double param) const
{
    const size_t index = pieceAt(param, m_pieces.size());
    return CurvePiece(m_pieces.at(index)).point(param - index);
}

OdGeVector3d OdGeCurve3d::evalDerivative(double param) const
{
    const size_t index = pieceAt(param, m_pieces.size());
    return CurvePiece(m_pieces.at(index)).derivative(param - index);
}

bool OdGeCurve3d::isClosed() const
{
    return !isEmpty() && startPoint().distanceTo(endPoint()) <= toleranceNear(startPoint());
}

double OdGeCurve3d::distAtParam(double param) const
{
    double distance = 0;
    // For 2.5, pieces 0 and 1 count in full and piece 2 up to its parameter 0.5. A parameter past
    // the end gives the whole length.
    for (size_t i = 0; i < m_pieces.size() && i < param; ++i)
        distance += CurvePiece(m_pieces[i]).lengthTo(std::min(param - i, 1.));
    return distance;
}

std::optional<double> OdGeCurve3d::paramAtDist(double distance) const
{
    // Lets a distance that rounding pushed just below 0 or just past the end still find the start
    // or end.
    const double tolerance = toleranceNear({distance, 0, 0});
    for (size_t i = 0; i < m_pieces.size() && distance >= -tolerance; ++i) {
        const CurvePiece piece(m_pieces[i]);
        const double length = piece.lengthTo(1);
        // With lines of 4 and 6, a distance of 7 passes the first, leaves 3 for the second and
        // gives 1.5.
        if (distance <= length + tolerance)
            return i + piece.paramAtLength(distance);
        distance -= length;
    }
    return std::nullopt;
}

OdGeVector3d OdGeCurve3d::areaVector() const
{
    if (isEmpty())
        return {};
    // Measuring from the start keeps the products small far from the world origin. It also means
    // that the straight line closing an open curve would add nothing.
    const OdGePoint3d origin = startPoint();
    OdGeVector3d twice;
    for (const Piece& shape : m_pieces) {
        const CurvePiece piece(shape);
        const auto swept = [&](double at) { return (piece.point(at) - origin).crossProduct(piece.derivative(at)); };
        const auto about = [&](int axis) { return piece.integrate([&](double at) { return swept(at)[axis]; }, 1); };
        // Along a line the swept product is constant, so its value at 0 is the integral. A unit
        // square gives 0 + 1 + 1 + 0, halved to an area of 1; the vector's direction is that of
        // the counter-clockwise normal.
        twice += piece.asLine() ? swept(0) : OdGeVector3d{about(0), about(1), about(2)};
    }
    return twice / 2;
}

OdGeExtents3d OdGeCurve3d::extents() const
{
    OdGeExtents3d box;
    for (const Piece& piece : m_pieces)
        box.addExt(CurvePiece(piece).extents());
    return box;
}

double OdGeCurve3d::closestParamTo(const OdGePoint3d& point) const
{
    // Stays 0 for an empty curve.
    double best = 0;
    double leastDistance = kInfinity;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const CurvePiece piece(m_pieces[i]);
        const auto consider = [&](double param) {
            const double distance = piece.point(param).distanceTo(point);
            if (distance < leastDistance) {
                leastDistance = distance;
                best = i + param;
            }
        };
        // The nearest point may be an end, where no perpendicular need meet the piece, so both
        // ends compete with the feet.
        consider(0);
        consider(1);
        std::ranges::for_each(piece.perpendicularParams(point), consider);
    }
    return best;
}

OdGePoint3dArray OdGeCurve3d::perpendicularPointsFrom(const OdGePoint3d& point) const
{
    OdGePoint3dArray points;
    for (const Piece& shape : m_pieces) {
        const CurvePiece piece(shape);
        for (const double param : piece.perpendicularParams(point))
            addIfNew(points, piece.point(param));
    }
    return points;
}

OdGePoint3dArray OdGeCurve3d::tangentPointsFrom(const OdGePoint3d& point, const OdGeVector3d& direction) const
{
    OdGePoint3dArray points;
    for (const Piece& shape : m_pieces) {
        const CurvePiece piece(shape);
        if (piece.asLine())
            continue;
        // Zero where the tangent, seen along `direction`, points straight at or away from `point`.
        // The sign changes there as the line of sight passes over the curve.
        const auto turn = [&](double at) {
            return piece.derivative(at).crossProduct(piece.point(at) - point).dotProduct(direction);
        };
        for (const double param : piece.roots(turn))
            addIfNew(points, piece.point(param));
    }
    return points;
}

std::vector<double> OdGeCurve3d::intersectionParams(const OdGeCurve3d& other) const
{
    // Computed once, since the boxes are compared with those of all pieces here.
    std::vector<OdGeExtents3d> otherBoxes;
    for (const Piece& piece : other.m_pieces)
        otherBoxes.push_back(CurvePiece(piece).extents());
    std::vector<double> params;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const CurvePiece piece(m_pieces[i]);
        const OdGeExtents3d box = piece.extents();
        for (size_t j = 0; j < otherBoxes.size(); ++j) {
            const double tolerance = toleranceNear(box.max) + toleranceNear(otherBoxes[j].max);
            if (!box.grownBy(tolerance).intersects(otherBoxes[j]))
                continue;
            // A crossing at a joint may appear twice, as the end of piece 0 and the start of piece
            // 1, both with parameter 1. `intersectWith` merges such points.
            for (const double param : piece.meetings(CurvePiece(other.m_pieces[j]), tolerance))
                params.push_back(i + param);
        }
    }
    return params;
}

OdGePoint3dArray OdGeCurve3d::intersectWith(const OdGeCurve3d& other) const
{
    OdGePoint3dArray points;
    for (const double param : intersectionParams(other))
        addIfNew(points, evalPoint(param));
    return points;
}

OdGePoint3dArray OdGeCurve3d::apparentIntersections(const OdGeCurve3d& other, const OdGeVector3d& direction) const
{
    OdGePoint3dArray points;
    // The crossing is sought in the projection, but its parameter is evaluated on this curve, so
    // the points lie here and not necessarily on the other one.
    for (const double param : projectedAlong(direction).intersectionParams(other.projectedAlong(direction)))
        addIfNew(points, evalPoint(param));
    return points;
}

OdGeCurve3d OdGeCurve3d::reversed() const
{
    OdGeCurve3d curve;
    // Both the order of the pieces and the direction of each have to turn, or the ends would no
    // longer meet.
    for (auto piece = m_pieces.rbegin(); piece != m_pieces.rend(); ++piece)
        std::visit([&](const auto& shape) { curve.m_pieces.emplace_back(shape.reversed()); }, *piece);
    return curve;
}

OdGeCurve3d OdGeCurve3d::transformedBy(const OdGeMatrix3d& matrix) const
{
    OdGeCurve3d curve;
    curve.m_pieces.reserve(m_pieces.size());
    for (const Piece& piece : m_pieces)
        std::visit([&](const auto& shape) { curve.m_pieces.emplace_back(shape.transformedBy(matrix)); }, piece);
    return curve;
}

OdGeCurve3d OdGeCurve3d::projectedAlong(const OdGeVector3d& direction) const
{
    // Read from right to left: into the plane's own axes, flatten the height to 0, and back to the
    // world.
    return transformedBy(OdGeMatrix3d::planeToWorld(direction.normal()) * OdGeMatrix3d::scaling(OdGeVector3d{1, 1, 0}) *
                         OdGeMatrix3d::worldToPlane(direction.normal()));
}

OdGePoint3dArray OdGeCurve3d::samplePoints(double deviation) const
{
    // Joints appear once, which counts on neighbouring pieces meeting; a closed curve still
    // repeats its first point at the end.
    OdGePoint3dArray points;
    for (const Piece& piece : m_pieces) {
        // Each piece begins with the point that the one before it ended on.
        if (!points.empty())
            points.pop_back();
        if (const auto* line = std::get_if<OdGeLineSeg3d>(&piece))
            points.insert(points.end(), {line->start, line->end});
        else if (const auto* arc = std::get_if<OdGeEllipArc3d>(&piece))
            arc->appendSamplePoints(deviation, points);
        else
            std::get<OdGeNurbCurve3d>(piece).appendSamplePoints(deviation, points);
    }
    return points;
}
