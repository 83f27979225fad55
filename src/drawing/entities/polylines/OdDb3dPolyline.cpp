/*
 * Joins vertex entities, placed directly in space, with straight segments, and can add the points
 * of a spline pulled by them. splineFit rebuilds the whole vertex list, first the frame and then
 * the curve, and a grip edit on a fitted polyline runs it again with the stored type. The file
 * methods serve both reading and writing, so they pack the closed and fit state into local flags
 * and unpack it afterwards.
 */
#include "drawing/entities/polylines/OdDb3dPolyline.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/SplineFit.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(
    OdDb3dPolyline, OdDbCurve,
    {.name = "AcDb3dPolyline", .dxfName = "POLYLINE", .dwgType = 16, .matchesDxf = isPolylineOfKind<OdDb::kPoly3d>})

void OdDb3dPolyline::splineFit(OdDb::PolySplineType type, int segmentsPerSpan)
{
    change(m_splineType, type);
    // Read before the vertices are cleared, since the frame lives in them.
    const OdGePoint3dArray frame = getGripPoints();
    m_vertices.clear(*this);
    for (const OdGePoint3d& point : frame)
        appendVertexAt<OdDb3dPolylineVertex>(point)->setFlag(OdDbVertex::kSplineControl, type != OdDb::kNoSpline);
    // With no spline the frame's points are now plain vertices, and there is no curve to add.
    if (type == OdDb::kNoSpline)
        return;
    for (const OdGePoint3d& point : splineFitPoints(frame, m_isClosed, type, segmentsPerSpan))
        appendVertexAt<OdDb3dPolylineVertex>(point)->setFlag(OdDbVertex::kSplineFit, true);
}

void OdDb3dPolyline::splineFit(const OdDbDatabase& database)
{
    const bool isQuadratic = database.header().splinetype == OdDb::kQuadraticSpline;
    splineFit(isQuadratic ? OdDb::kQuadraticSpline : OdDb::kCubicSpline, splineSegmentsOf(&database));
}

OdGeCurve3d OdDb3dPolyline::geometry() const
{
    return OdGeCurve3d::polyline(vertexPositions(), m_isClosed);
}

void OdDb3dPolyline::fileDwg(OdDbDwgFiler& file)
{
    enum Fit : std::uint8_t { kQuadratic = 1, kCubic = 2 };
    OdDbCurve::fileDwg(file);
    std::uint8_t fit = m_splineType == OdDb::kNoSpline          ? 0
                       : m_splineType == OdDb::kQuadraticSpline ? kQuadratic
                                                                : kCubic;
    // Written as 0 or 1 but read back through kPolyClosed, so the two agree only while that flag
    // is 1.
    std::uint8_t flags = m_isClosed;
    file(fit, flags);
    m_splineType = fit & kQuadratic ? OdDb::kQuadraticSpline : fit & kCubic ? OdDb::kCubicSpline : OdDb::kNoSpline;
    m_isClosed = flags & OdDb::kPolyClosed;
    m_vertices.fileDwg(file);
}

void OdDb3dPolyline::fileDxf(OdDbDxfFiler& file)
{
    fileOpeningDxf(file, "AcDb3dPolyline");
    int flags = OdDb::kPoly3d | (m_isClosed ? OdDb::kPolyClosed : 0) | (m_splineType ? OdDb::kPolySplineFit : 0);
    file(70, flags);
    m_isClosed = flags & OdDb::kPolyClosed;
    file.optional(75, m_splineType);
    // Without the fit flag a type read from group 75 does not count, so this has to come after
    // both groups.
    if (!(flags & OdDb::kPolySplineFit))
        m_splineType = OdDb::kNoSpline;
}

bool OdDb3dPolyline::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (const OdGePoint3dArray points = vertexPositions(); points.size() > 1)
        sink.polyline(points, m_isClosed);
    return true;
}

OdResult OdDb3dPolyline::subExplode(OdDbEntityPtrArray& parts) const
{
    const OdGeCurve3d curve = geometry();
    for (const OdGeCurve3d::Piece& piece : curve.pieces()) {
        const auto line = createPart<OdDbLine>();
        // geometry() builds the curve from straight segments alone, which is what std::get counts
        // on here; it would throw on a piece of another kind.
        line->setStartPoint(std::get<OdGeLineSeg3d>(piece).start);
        line->setEndPoint(std::get<OdGeLineSeg3d>(piece).end);
        parts.push_back(line);
    }
    return eOk;
}

void OdDb3dPolyline::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    VertexOwner::subMoveGripPointsAt(indexes, offset);
    if (m_splineType != OdDb::kNoSpline)
        splineFit(m_splineType, splineSegmentsOf(contextDatabase()));
}
