/*
 * Holds one edge of a hatch boundary as a flat line, circular arc, ellipse arc or spline, and
 * converts it to and from general curve pieces. Arcs are kept as a start, an end and a turning
 * sense; conversion to a piece expresses a clockwise turn by a reversed minor axis. Filing runs
 * the same code for reading and writing: the kind comes first and, on reading, selects a blank
 * shape whose fields are then filled in the order of the format.
 */
#include "drawing/entities/hatch/HatchEdge.h"

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"

namespace {

OdGeVector3d inSpace(const OdGeVector2d& v)
{
    return {v.x, v.y, 0};
}

// Parameters run forward in both senses. A clockwise arc gets its minor axis reversed instead, so
// rising parameters turn the other way.
OdGeEllipArc3d arcOf(const OdGePoint2d& center, const OdGeVector2d& majorAxis, double ratio, double start, double end,
                     bool isCounterClockwise)
{
    constexpr double kRoundedTurn = 1e-6;
    // Ends in a file may be rounded: 0 to 6.283185 falls just short of a full turn but is taken as
    // one. Equal ends mean an empty arc, not a full one.
    const double sweep = std::abs(end - start) > kTwoPi - kRoundedTurn ? kTwoPi
                         : start == end                                ? 0
                                                                       : sweepBetween(start, end);
    return {center.atHeight(), inSpace(majorAxis),
            inSpace(majorAxis.perpVector() * (isCounterClockwise ? ratio : -ratio)), start, start + sweep};
}

/// The direction of (cos t, stretch * sin t), in the same turn as t.
double stretchedAngle(double t, double stretch)
{
    // The arctangent loses whole turns, so only its difference from t is added back. For t = 405°
    // and a stretch of 0.5 it gives 26.57°, and the result is 386.57°. Ends beyond a full turn
    // thus stay in order.
    const double turned = std::atan2(stretch * std::sin(t), std::cos(t));
    return t + std::remainder(turned - t, kTwoPi);
}

/// DXF gives the ends of an elliptic edge by their true directions, not by their parameters.
void fileEllipseParamDxf(OdDbDxfFiler& file, int code, double& param, double ratio)
{
    // On writing, the converted angle goes out and the parameter is untouched. On reading, the
    // inverse stretch recovers the parameter, which needs a ratio already read and not zero.
    double angle = stretchedAngle(param, ratio);
    if (file.angle(code, angle) && file.isReading())
        param = ratio > 0 ? stretchedAngle(angle, 1 / ratio) : angle;
}

} // namespace

HatchEdge::HatchEdge(const OdGeCurve3d::Piece& piece)
{
    // Edges are flat, so height is dropped. A tilted circle becomes an ellipse whose mapped axes
    // need not be perpendicular, while setArc stores only a ratio; hence the principal axes.
    const OdGeMatrix3d flatten = OdGeMatrix3d::scaling(OdGeVector3d{1, 1, 0});
    if (const auto* line = std::get_if<OdGeLineSeg3d>(&piece))
        m_shape = Line{line->start.convert2d(), line->end.convert2d()};
    else if (const auto* arc = std::get_if<OdGeEllipArc3d>(&piece))
        setArc(arc->transformedBy(flatten).principal());
    else
        m_shape = Spline{std::get<OdGeNurbCurve3d>(piece).transformedBy(flatten)};
}

void HatchEdge::setArc(const OdGeEllipArc3d& arc)
{
    const bool isCounterClockwise = arc.normal().z >= 0;
    const OdGeVector2d axis = arc.majorAxis.convert2d();
    // A circular arc is stored without its axis, so its angles must count from the x axis. In a
    // clockwise arc angles count the other way: an axis at 90° and a start of 0 are stored as
    // 270°.
    const double axisAngle = !arc.isCircular() ? 0 : isCounterClockwise ? axis.angle() : -axis.angle();
    // Only the start is brought into one turn. The end is start plus sweep and may pass a full
    // turn, which keeps a full circle distinct from an empty arc.
    const double start = normalizedAngle(arc.startAngle + axisAngle);
    if (arc.isCircular())
        m_shape = Arc{arc.center.convert2d(), axis.length(), start, start + arc.sweep(), isCounterClockwise};
    else
        m_shape =
            Ellipse{arc.center.convert2d(), axis, arc.minorAxis.length() / axis.length(), start, start + arc.sweep(),
                    isCounterClockwise};
}

OdGeCurve3d::Piece HatchEdge::piece() const
{
    if (const auto* line = std::get_if<Line>(&m_shape))
        return OdGeLineSeg3d{line->start.atHeight(), line->end.atHeight()};
    if (const auto* arc = std::get_if<Arc>(&m_shape))
        return arcOf(arc->center, {arc->radius, 0}, 1, arc->startAngle, arc->endAngle, arc->isCounterClockwise);
    if (const auto* oval = std::get_if<Ellipse>(&m_shape))
        return arcOf(oval->center, oval->majorAxis, oval->ratio, oval->startParam, oval->endParam,
                     oval->isCounterClockwise);
    const auto& spline = std::get<Spline>(m_shape);
    // Control points take precedence; a spline given only by fit points is interpolated through
    // them with its end tangents.
    if (spline.nurbs.isValid())
        return spline.nurbs;
    OdGePoint3dArray points;
    for (const OdGePoint2d& point : spline.fitPoints)
        points.push_back(point.atHeight());
    return OdGeNurbCurve3d::throughPoints(points, inSpace(spline.startTangent), inSpace(spline.endTangent));
}

void HatchEdge::transformBy(const OdGeMatrix3d& matrix)
{
    auto* spline = std::get_if<Spline>(&m_shape);
    // Going through a piece lets a circle become an ellipse and a mirrored arc change its sense. A
    // spline is changed in place, because a piece would lose its fit points, tangents and periodic
    // flag.
    if (!spline) {
        *this = std::visit([&](const auto& shape) { return HatchEdge(shape.transformedBy(matrix)); }, piece());
        return;
    }
    spline->nurbs = spline->nurbs.transformedBy(matrix);
    for (OdGePoint2d& point : spline->fitPoints)
        point = (matrix * point.atHeight()).convert2d();
    // Tangents are directions, so they are brought back to unit length after a scaling.
    for (OdGeVector2d* tangent : {&spline->startTangent, &spline->endTangent})
        *tangent = (matrix * inSpace(*tangent)).convert2d().normal();
}

void HatchEdge::setKind(int kind)
{
    // The order must match the alternatives of m_shape, since filing writes the index plus one as
    // the kind.
    static const decltype(m_shape) kBlanks[] = {Line{}, Arc{}, Ellipse{}, Spline{}};
    if (kind < 1 || kind > std::ssize(kBlanks))
        throw OdError(eDamagedFile, QString("Type d'arête de hachures inconnu : %1").arg(kind));
    m_shape = kBlanks[kind - 1];
}

void HatchEdge::fileDwg(OdDbDwgFiler& file)
{
    auto kind = std::uint8_t(m_shape.index() + 1);
    file(kind);
    // The blank shape must be in place before the branches below, which choose the fields to read
    // by it.
    if (file.isReading())
        setKind(kind);
    if (auto* line = std::get_if<Line>(&m_shape)) {
        file.rawPoint(line->start);
        file.rawPoint(line->end);
    } else if (auto* arc = std::get_if<Arc>(&m_shape)) {
        file.rawPoint(arc->center);
        file(arc->radius, arc->startAngle, arc->endAngle, arc->isCounterClockwise);
    } else if (auto* oval = std::get_if<Ellipse>(&m_shape)) {
        file.rawPoint(oval->center);
        file.rawPoint(oval->majorAxis);
        file(oval->ratio, oval->startParam, oval->endParam, oval->isCounterClockwise);
    } else {
        fileSplineDwg(file, std::get<Spline>(m_shape));
    }
}

void HatchEdge::fileSplineDwg(OdDbDwgFiler& file, Spline& spline)
{
    OdGeNurbCurve3d& nurbs = spline.nurbs;
    bool isRational = !nurbs.weights.empty();
    file(nurbs.degree, isRational, spline.isPeriodic);
    file.count(nurbs.knots);
    file.count(nurbs.controlPoints);
    // The weights have no count of their own: there are as many as control points, or none. They
    // can be sized only once that count and the rational flag are known.
    file.resize(nurbs.weights, isRational ? nurbs.controlPoints.size() : 0);
    for (double& knot : nurbs.knots)
        file(knot);
    // Each weight follows its own point rather than standing in a separate list.
    for (size_t i = 0; i < nurbs.controlPoints.size(); ++i) {
        file.rawDouble(nurbs.controlPoints[i].x);
        file.rawDouble(nurbs.controlPoints[i].y);
        if (isRational)
            file(nurbs.weights[i]);
    }
    if (file.before(OdDb::kR2010))
        return;
    file.list(spline.fitPoints, [&](OdGePoint2d& point) { file.rawPoint(point); });
    // Tangents are present only along with fit points, in both directions of filing.
    if (!spline.fitPoints.empty()) {
        file.rawPoint(spline.startTangent);
        file.rawPoint(spline.endTangent);
    }
}

void HatchEdge::fileDxf(OdDbDxfFiler& file)
{
    // Zero is no valid kind, so if reading leaves it unset, setKind rejects the edge.
    int kind = file.isReading() ? 0 : int(m_shape.index() + 1);
    file(72, kind);
    if (file.isReading())
        setKind(kind);
    if (auto* line = std::get_if<Line>(&m_shape)) {
        file(10, line->start);
        file(11, line->end);
    } else if (auto* arc = std::get_if<Arc>(&m_shape)) {
        file(10, arc->center);
        file(40, arc->radius);
        file.angle(50, arc->startAngle);
        file.angle(51, arc->endAngle);
        file(73, arc->isCounterClockwise);
    } else if (auto* oval = std::get_if<Ellipse>(&m_shape)) {
        file(10, oval->center);
        file(11, oval->majorAxis);
        // The ratio must come before the two angles, whose conversion on reading depends on it.
        file(40, oval->ratio);
        fileEllipseParamDxf(file, 50, oval->startParam, oval->ratio);
        fileEllipseParamDxf(file, 51, oval->endParam, oval->ratio);
        file(73, oval->isCounterClockwise);
    } else {
        fileSplineDxf(file, std::get<Spline>(m_shape));
    }
}

void HatchEdge::fileSplineDxf(OdDbDxfFiler& file, Spline& spline)
{
    OdGeNurbCurve3d& nurbs = spline.nurbs;
    bool isRational = !nurbs.weights.empty();
    file(94, nurbs.degree);
    file(73, isRational);
    file(74, spline.isPeriodic);
    file.constant(95, nurbs.knots.size());
    file.constant(96, nurbs.controlPoints.size());
    file.list(40, nurbs.knots);
    size_t index = 0;
    file.list(10, nurbs.controlPoints, [&](OdGePoint3d& point) {
        OdGePoint2d flat = point.convert2d();
        // On reading, the weights are still being collected, so 1 stands in until the file gives a
        // value.
        double weight = index < nurbs.weights.size() ? nurbs.weights[index] : 1;
        file(10, flat);
        // A weight is accepted on reading even for a spline that is not rational, but kept only
        // for a rational one. On writing it appears only for rational splines.
        if (isRational || file.isReading())
            file(42, weight);
        if (file.isReading())
            point = flat.atHeight();
        if (file.isReading() && isRational)
            nurbs.weights.push_back(weight);
        ++index;
    });
    if (!file.since(OdDb::kR2010))
        return;
    // In older files this count is that of the loop's entities, which the loop can do without.
    file.constant(97, spline.fitPoints.size());
    file.list(11, spline.fitPoints);
    // Reading looks for the tangents even without fit points; writing leaves them out then.
    if (file.isReading() || !spline.fitPoints.empty()) {
        file(12, spline.startTangent);
        file(13, spline.endTangent);
    }
}
