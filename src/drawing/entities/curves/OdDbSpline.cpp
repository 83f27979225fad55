/*
 * Keeps a NURBS curve and, where there are any, the fit points behind it. Geometry and parameters
 * come from the curve alone, so whatever changes the fit points must also bring the curve up to
 * date: setFitData() and grip edits do it through refit(), transforms by moving both. setNurbs()
 * drops the fit data instead. A DWG record holds one of the two forms, chosen by
 * fitDataSuffices(), and DXF carries both.
 */
#include "drawing/entities/curves/OdDbSpline.h"

#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "drawing/geometry/polygons/Polygon.h"

ODRX_DEFINE(OdDbSpline, OdDbCurve, {.name = "AcDbSpline", .dxfName = "SPLINE", .dwgType = 36, .since = OdDb::kR13})

namespace {

enum Scenario : std::int32_t { kByControlPoints = 1, kByFitPoints = 2 };
enum DwgFlag { kDwgFitMethod = 1, kDwgShowsFrame = 2, kDwgClosed = 4, kDwgUsesKnotSpacing = 8 };
// The bit for a knot spacing is kFirstSpacing shifted left by the spacing's value.
enum DxfFlag { kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8, kFirstSpacing = 32, kFitMethod = 1024 };

/// Nothing when the points lie in no one plane.
std::optional<OdGeVector3d> commonNormal(const OdGePoint3dArray& points)
{
    constexpr double kFlatness = 1e-9;
    OdGeVector3d longest;
    OdGeVector3d widest;
    const auto keepLonger = [](OdGeVector3d& kept, const OdGeVector3d& v) {
        kept = v.lengthSqrd() > kept.lengthSqrd() ? v : kept;
    };
    // Finds the direction to the point furthest from the first one.
    for (const OdGePoint3d& point : points)
        keepLonger(longest, point - points.front());
    // The longest cross product belongs to the point furthest from that direction, which gives the
    // steadiest normal.
    for (const OdGePoint3d& point : points)
        keepLonger(widest, longest.crossProduct(point - points.front()));
    // Points on one line, a single point or none leave no cross product, so the Z axis is tried. A
    // level line passes the test below, a sloping one does not.
    const OdGeVector3d normal = widest.isZeroLength() ? OdGeVector3d::kZAxis : widest.normal();
    for (const OdGePoint3d& point : points) {
        // The tolerance grows with the shape: at a span of 100, points may lie 0.0000001 off the
        // plane.
        if (std::abs(normal.dotProduct(point - points.front())) > kFlatness * longest.length())
            return std::nullopt;
    }
    // Turned upwards, so the order of the points does not decide the sign.
    return normal.z < 0 ? -normal : normal;
}

} // namespace

void OdDbSpline::setNurbs(const OdGeNurbCurve3d& nurbs)
{
    change(m_nurbs, nurbs);
    // Fit points left behind would replace the new curve at the next refit().
    m_fitPoints.clear();
    m_startTangent = m_endTangent = {};
    m_knotSpacing = kCustomKnots;
    // isClosed() looks at the geometry, so this has to follow the change of m_nurbs.
    m_isClosed = isClosed();
    m_isPeriodic = false;
}

void OdDbSpline::setFitData(const OdGePoint3dArray& points, const OdGeVector3d& startTangent,
                            const OdGeVector3d& endTangent)
{
    change(m_fitPoints, points);
    m_startTangent = startTangent.normal();
    m_endTangent = endTangent.normal();
    // Must come before refit(), which would otherwise repeat the first point at the end of a
    // spline that was closed before.
    m_isClosed = m_isPeriodic = false;
    refit();
}

// A spacing outside the range from chord to uniform, such as kCustomKnots, is treated as chord.
OdGeNurbCurve3d::KnotSpacing OdDbSpline::fitSpacing() const
{
    const bool isKnown = m_knotSpacing >= OdGeNurbCurve3d::kChord && m_knotSpacing <= OdGeNurbCurve3d::kUniform;
    return isKnown ? OdGeNurbCurve3d::KnotSpacing(m_knotSpacing) : OdGeNurbCurve3d::kChord;
}

OdGeNurbCurve3d OdDbSpline::fittedCurve() const
{
    OdGePoint3dArray points = m_fitPoints;
    // The closing point is added to a copy: A, B, C is fitted as A, B, C, A while the stored list
    // keeps three points.
    if (m_isClosed && !points.empty())
        points.push_back(points.front());
    return OdGeNurbCurve3d::throughPoints(points, m_startTangent, m_endTangent, fitSpacing());
}

void OdDbSpline::refit()
{
    // Stores the spacing really used, so that it is the one filed later.
    m_knotSpacing = fitSpacing();
    m_nurbs = fittedCurve();
}

// Tells whether a reader could rebuild this curve from the fit points alone. Records before R2013
// have no place for the closed flag or the spacing, so there only open splines with chord spacing
// qualify. The rest is tried out: the points are fitted again and the control points compared,
// with a slack of 0.0001 for fit points whose extents have a diagonal of 1000.
bool OdDbSpline::fitDataSuffices(OdDb::DwgVersion version) const
{
    constexpr double kRelativeSlack = 1e-7;
    if (m_fitPoints.empty() || (version < OdDb::kR2013 && (m_isClosed || fitSpacing() != OdGeNurbCurve3d::kChord)))
        return false;
    const OdGeTol slack{extentsOf(m_fitPoints).diagonal().length() * kRelativeSlack};
    return std::ranges::equal(fittedCurve().controlPoints, m_nurbs.controlPoints,
                              [&](const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, slack); });
}

OdGeCurve3d OdDbSpline::geometry() const
{
    return OdGeCurve3d(m_nurbs);
}

OdGeInterval OdDbSpline::paramRange() const
{
    return m_nurbs.isValid() ? OdGeInterval{m_nurbs.startParam(), m_nurbs.endParam()} : OdGeInterval{0, 0};
}

void OdDbSpline::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    // A filer that is not a file gets the fit data and the control data both, so nothing has to be
    // rebuilt or given up.
    if (!file.isFile()) {
        file(m_nurbs.degree, m_knotSpacing, m_showsFrame);
        fileFitDataDwg(file);
        return fileControlDataDwg(file);
    }
    const bool hasNewFlags = file.since(OdDb::kR2013);
    bool isFitted = fitDataSuffices(file.version());
    // A record holds either the fit points or the control points: those of another program's fit are kept.
    if (file.isWriting() && !isFitted && !m_fitPoints.empty())
        file.loseDetail();
    // From R2013 on the scenario stays at control points and the flags tell a fitted record;
    // before that the scenario itself tells it.
    Scenario scenario = isFitted && !hasNewFlags ? kByFitPoints : kByControlPoints;
    file(scenario);
    std::int32_t flags = (isFitted ? kDwgFitMethod | kDwgUsesKnotSpacing : 0) | (m_showsFrame ? kDwgShowsFrame : 0) |
                         (m_isClosed ? kDwgClosed : 0);
    std::int32_t spacing = isFitted ? fitSpacing() : kCustomKnots;
    if (hasNewFlags)
        file(flags, spacing);
    // Worked out again from the values just filed, because on reading these come from the record
    // and the earlier answer described the object before loading.
    isFitted = hasNewFlags ? (flags & kDwgFitMethod) && spacing != kCustomKnots : scenario == kByFitPoints;
    file(m_nurbs.degree);
    isFitted ? fileFitDataDwg(file) : fileControlDataDwg(file);
    if (file.isReading()) {
        m_knotSpacing = spacing;
        m_showsFrame = flags & kDwgShowsFrame;
        // A fitted record brings no control points, so the curve is made here, once the closed
        // flag and the spacing are set. An older record can leave kCustomKnots as the spacing,
        // which refit() turns into chord.
        if (isFitted) {
            m_isClosed = m_isPeriodic = flags & kDwgClosed;
            refit();
        }
    }
}

void OdDbSpline::fileFitDataDwg(OdDbDwgFiler& file)
{
    file(m_fitTolerance, m_startTangent, m_endTangent);
    file.list(m_fitPoints);
}

void OdDbSpline::fileControlDataDwg(OdDbDwgFiler& file)
{
    bool hasWeights = !m_nurbs.weights.empty();
    file.constant(hasWeights);
    file(m_isClosed, m_isPeriodic, m_knotTolerance, m_controlTolerance);
    // Both counts precede the data, so the loops below find arrays of the right size when reading.
    // Knots come first, then each control point with its weight.
    file.count(m_nurbs.knots);
    file.count(m_nurbs.controlPoints);
    file(hasWeights);
    // No weights at all means a curve that is not rational; otherwise there is one for each
    // control point.
    file.resize(m_nurbs.weights, hasWeights ? m_nurbs.controlPoints.size() : 0);
    for (double& knot : m_nurbs.knots)
        file(knot);
    for (size_t i = 0; i < m_nurbs.controlPoints.size(); ++i) {
        file(m_nurbs.controlPoints[i]);
        if (hasWeights)
            file(m_nurbs.weights[i]);
    }
}

void OdDbSpline::fileFlagsDxf(OdDbDxfFiler& file)
{
    // On reading, the normal is only a place for the filed value and is not kept.
    std::optional<OdGeVector3d> normal = commonNormal(m_nurbs.controlPoints);
    if (normal)
        file(210, *normal);
    int flags = (m_isClosed ? kClosed : 0) | (m_isPeriodic ? kPeriodic : 0) |
                (m_nurbs.weights.empty() ? 0 : kRational) | (normal ? kPlanar : 0);
    // As unsigned, a negative spacing becomes a huge number, so one comparison checks both ends of
    // the range.
    if (file.since(OdDb::kR2013) && !m_fitPoints.empty() && unsigned(m_knotSpacing) <= OdGeNurbCurve3d::kUniform)
        flags |= kFitMethod | kFirstSpacing << m_knotSpacing;
    file(70, flags);
    if (file.isReading()) {
        m_isClosed = flags & kClosed;
        m_isPeriodic = flags & kPeriodic;
        for (int spacing = OdGeNurbCurve3d::kChord; spacing <= OdGeNurbCurve3d::kUniform; ++spacing) {
            if (flags & kFirstSpacing << spacing)
                m_knotSpacing = spacing;
        }
    }
}

void OdDbSpline::fileDxf(OdDbDxfFiler& file)
{
    OdDbCurve::fileDxf(file);
    file.subclass("AcDbSpline");
    fileFlagsDxf(file);
    file(71, m_nurbs.degree);
    file.constant(72, m_nurbs.knots.size());
    file.constant(73, m_nurbs.controlPoints.size());
    file.constant(74, m_fitPoints.size());
    file(42, m_knotTolerance);
    file(43, m_controlTolerance);
    // The tolerance is written only beside fit points, but accepted whenever a file has it.
    if (file.isReading() || !m_fitPoints.empty())
        file(44, m_fitTolerance);
    file.optional(12, m_startTangent);
    file.optional(13, m_endTangent);
    file.list(40, m_nurbs.knots);
    // Writers put the weights between the control points, before them or after them.
    file.list(41, m_nurbs.weights);
    file.list(10, m_nurbs.controlPoints);
    file.list(11, m_fitPoints);
    if (file.isWriting())
        return;
    // Too few weights are filled up with 1, the neutral weight, and surplus ones are cut off,
    // since there must be one for each control point.
    if (!m_nurbs.weights.empty())
        m_nurbs.weights.resize(m_nurbs.controlPoints.size(), 1);
    // A file may give fit points without a usable curve, which is then fitted. Control points
    // without knots or weights get uniform knots instead.
    if (!m_nurbs.isValid() && !m_fitPoints.empty())
        refit();
    else if (m_nurbs.knots.empty() && m_nurbs.weights.empty() && m_nurbs.degree > 0)
        m_nurbs = OdGeNurbCurve3d::uniform(m_nurbs.controlPoints, m_nurbs.degree, m_isClosed);
}

OdResult OdDbSpline::subTransformBy(const OdGeMatrix3d& matrix)
{
    // The curve is transformed itself and not fitted again, so a shape that the fit points would
    // not reproduce is kept.
    m_nurbs = m_nurbs.transformedBy(matrix);
    for (OdGePoint3d& point : m_fitPoints)
        point = matrix * point;
    m_startTangent = (matrix * m_startTangent).normal();
    m_endTangent = (matrix * m_endTangent).normal();
    return eOk;
}

OdGePoint3dArray OdDbSpline::subGetGripPoints() const
{
    return m_fitPoints.empty() ? m_nurbs.controlPoints : m_fitPoints;
}

void OdDbSpline::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // Must pick the same list as subGetGripPoints(), as the indexes count in it.
    OdGePoint3dArray& grips = m_fitPoints.empty() ? m_nurbs.controlPoints : m_fitPoints;
    for (const int index : indexes)
        grips[index] += offset;
    // Fitted once, after all the points have moved. Moved control points need no such step, as
    // they are part of the curve.
    if (!m_fitPoints.empty())
        refit();
}
