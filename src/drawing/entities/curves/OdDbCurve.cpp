/*
 * Answers the measuring, drawing and snapping queries of a curve entity from the shape that its
 * class builds in geometry(). Each query asks for that shape anew, so nothing is cached between
 * calls. Two parameter scales meet here: the entity's own, bounded by paramRange(), and the
 * geometry's, which runs from 0 to endParam(). geometryParam() converts the first to the second
 * and getParamAtDist() goes back, while the other queries by distance stay in the geometry's scale
 * throughout.
 */
#include "drawing/entities/curves/OdDbCurve.h"

#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(OdDbCurve, OdDbEntity, {.name = "AcDbCurve"})

namespace {

// Angles of a circular shape count from the axes that OdGeCircArc3d gives back, those of a true
// ellipse from its own axes. An elliptical arc from 0.5 to 0.5 + pi covers pi / 2 and pi, so it
// adds two points.
void addQuadrants(const OdGeEllipArc3d& shape, OdGePoint3dArray& points)
{
    const OdGeEllipArc3d arc = shape.isCircular() ? OdGeCircArc3d::fromEllipArc(shape).asEllipArc() : shape;
    for (const double angle : {0., kHalfPi, kPi, kPi + kHalfPi}) {
        if (arc.covers(angle))
            points.push_back(arc.evalPoint(angle));
    }
}

} // namespace

bool OdDbCurve::isClosed() const
{
    return geometry().isClosed();
}

OdGeInterval OdDbCurve::paramRange() const
{
    return {0, geometry().endParam()};
}

// Maps linearly between the scales: with an entity range of 1 to 3 and a geometry that ends at 1,
// parameter 2 becomes (2 - 1) * 1 / 2 = 0.5.
std::optional<double> OdDbCurve::geometryParam(const OdGeCurve3d& curve, double param) const
{
    const auto [start, end] = paramRange();
    const double slack = OdGeTol::global.equalPoint;
    // Written as a negated test so that a NaN parameter is refused too.
    if (curve.isEmpty() || !(param >= start - slack && param <= end + slack))
        return std::nullopt;
    // Clamping pulls a parameter that passed only by the slack back onto the curve. A range of no
    // length, as of a line with equal ends, gives 0 instead of dividing by zero.
    return end > start ? std::clamp((param - start) * curve.endParam() / (end - start), 0., curve.endParam()) : 0;
}

std::optional<OdGePoint3d> OdDbCurve::getPointAtParam(double param) const
{
    const OdGeCurve3d curve = geometry();
    const std::optional<double> at = geometryParam(curve, param);
    return at ? std::optional(curve.evalPoint(*at)) : std::nullopt;
}

std::optional<double> OdDbCurve::getDistAtParam(double param) const
{
    const OdGeCurve3d curve = geometry();
    const std::optional<double> at = geometryParam(curve, param);
    return at ? std::optional(curve.distAtParam(*at)) : std::nullopt;
}

std::optional<double> OdDbCurve::getParamAtDist(double distance) const
{
    const OdGeCurve3d curve = geometry();
    const std::optional<double> at = curve.paramAtDist(distance);
    // The inverse of geometryParam(): the fraction of the geometry's range is laid over the
    // entity's own.
    return at ? std::optional(std::lerp(getStartParam(), getEndParam(), *at / curve.endParam())) : std::nullopt;
}

std::optional<OdGePoint3d> OdDbCurve::getPointAtDist(double distance) const
{
    const OdGeCurve3d curve = geometry();
    const std::optional<double> at = curve.paramAtDist(distance);
    return at ? std::optional(curve.evalPoint(*at)) : std::nullopt;
}

std::optional<OdGeVector3d> OdDbCurve::getDirectionAtDist(double distance) const
{
    const OdGeCurve3d curve = geometry();
    const std::optional<double> at = curve.paramAtDist(distance);
    return at ? std::optional(curve.evalDerivative(*at).normal()) : std::nullopt;
}

std::optional<OdGePoint3d> OdDbCurve::getClosestPointTo(const OdGePoint3d& point) const
{
    const OdGeCurve3d curve = geometry();
    return curve.isEmpty() ? std::nullopt : std::optional(curve.closestPointTo(point));
}

double OdDbCurve::length() const
{
    return geometry().length();
}

double OdDbCurve::getArea() const
{
    // Taking the length drops the vector's direction, so the sense in which the curve runs does
    // not matter.
    return geometry().areaVector().length();
}

bool OdDbCurve::subWorldDraw(OdGiWorldDraw& sink) const
{
    drawCurve(sink, geometry());
    return true;
}

void OdDbCurve::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    const OdGeCurve3d curve = geometry();
    // A single closed piece, such as a full circle, has no ends or middle to snap to. A closed
    // curve of several pieces still has its vertices.
    const bool isLoop = curve.pieces().size() == 1 && curve.isClosed();
    // The loop adds only the end of each piece, so the start comes first: three pieces give four
    // points.
    if (mode == OdDb::kOsModeEnd && !isLoop && !curve.isEmpty())
        points.push_back(curve.startPoint());
    for (size_t i = 0; i < curve.pieces().size(); ++i) {
        const OdGeCurve3d::Piece& piece = curve.pieces()[i];
        const auto* arc = std::get_if<OdGeEllipArc3d>(&piece);
        if (mode == OdDb::kOsModeEnd && !isLoop) {
            // Relies on each piece taking one unit of the geometry's parameter.
            points.push_back(curve.evalPoint(i + 1.));
        } else if (mode == OdDb::kOsModeMid && !isLoop) {
            // The piece is measured as a curve of its own, because the middle is meant by length.
            // On an elliptical arc that differs from the middle parameter.
            const OdGeCurve3d alone(piece);
            points.push_back(alone.evalPoint(alone.paramAtDist(alone.length() / 2).value_or(0)));
        } else if (mode == OdDb::kOsModeCen && arc) {
            points.push_back(arc->center);
        } else if (mode == OdDb::kOsModeQuad && arc) {
            addQuadrants(*arc, points);
        }
    }
}
