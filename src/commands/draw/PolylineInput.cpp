/*
 * Lets the user draw one polyline point by point. trackPoints turns each answer into a change of
 * PolylineTracker: a point extends it, a keyword closes it, takes a segment back or switches
 * between lines and arcs. The tracker keeps the fixed vertices in m_fixed, while the polyline on
 * show also has the segment to the cursor. fixedPolyline sets the second back to the first, so it
 * comes before each reading of the polyline.
 */
#include "commands/draw/PolylineInput.h"

#include "commands/draw/PlanePolyline.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

namespace {

// The direction in which an arc sets out when there is no segment before it to continue.
constexpr OdGeVector3d kFirstTangent{1, 1, 0};
constexpr int kRouteColor = 1;
constexpr double kRouteWidth = 100;

/// Holds the vertices that are fixed, and shows them with one more at the cursor.
class PolylineTracker : public OdEdPointTracker {
public:
    PolylineTracker(OdSmartPtr<OdDbPolyline> polyline, const OdGePoint3d& start) : m_polyline(std::move(polyline))
    {
        m_fixed.vertices.push_back({inPlaneOf(*m_polyline, start)});
        show(m_polyline);
    }

    bool drawsArcs = false;

    void setValue(const OdGePoint3d& cursor) override { m_polyline->setCenterLine(extendedTo(cursor)); }
    void extendTo(const OdGePoint3d& point) { m_fixed = extendedTo(point); }
    void close() { m_fixed.closed = true; }

    void takeBackLast()
    {
        if (m_fixed.vertices.size() > 1)
            m_fixed.vertices.pop_back();
        // A bulge is stored at the vertex where its segment starts. Left behind, it would bend the
        // next segment even if that should be straight.
        m_fixed.vertices.back().bulge = 0;
    }

    /// Without the segment to the cursor.
    const OdSmartPtr<OdDbPolyline>& fixedPolyline()
    {
        m_polyline->setCenterLine(m_fixed);
        return m_polyline;
    }

private:
    // Preview and fixed line both come from here, so a picked point keeps the shape that was shown
    // for it.
    OdGePolyline2d extendedTo(const OdGePoint3d& point) const
    {
        OdGePolyline2d line = m_fixed;
        const OdGePoint2d end = inPlaneOf(*m_polyline, point);
        OdGePolyline2d::Vertex& last = line.vertices.back();
        // A point on top of the last one adds nothing, which keeps segments without length, and so
        // without a tangent, out of the line.
        if (end.isEqualTo(last.point))
            return line;
        const OdGeVector2d chord = end - last.point;
        // The cross product is the sine of the angle between tangent and chord. Near 0 no arc fits
        // and the segment stays straight; tangent (1,0) and chord (0,2) give 1, and the arc is a
        // half circle.
        if (drawsArcs && std::abs(endTangent().crossProduct(chord.normal())) > OdGeTol::global.equalVector)
            last.bulge = OdGeSegment2d::tangentBulge(endTangent(), chord);
        line.vertices.push_back({end});
        return line;
    }

    OdGeVector2d endTangent() const
    {
        if (m_fixed.numSegments() == 0)
            return (OdGeMatrix3d::worldToPlane(m_polyline->normal()) * kFirstTangent).convert2d().normal();
        return m_fixed.segmentAt(m_fixed.numSegments() - 1).tangentAt(1);
    }

    OdSmartPtr<OdDbPolyline> m_polyline;
    OdGePolyline2d m_fixed;
};

OdGePoint3d askNextPoint(OdDbUserIO& io, PolylineTracker& tracker, PolylineKind kind)
{
    // Without this the last vertex would be the one at the cursor, not the end of the fixed line.
    const OdDbPolyline& polyline = *tracker.fixedPolyline();
    io.setLastPoint(polyline.getPointAt(polyline.numVerts() - 1));
    const auto ask = [&](const char* prompt, const char* keywords) {
        return io.getPoint(prompt, {.options = kRubberBand | kThrowEmpty, .keywords = keywords, .tracker = &tracker});
    };
    if (kind == PolylineKind::Route)
        return ask("Specify endpoint or [Undo]: ", "Undo");
    return tracker.drawsArcs ? ask("Specify endpoint of arc or [Line/Clore/Undo]: ", "Line Clore Undo")
                             : ask("Specify next point or [Arc/Clore/Undo]: ", "Arc Clore Undo");
}

void trackPoints(OdDbUserIO& io, PolylineTracker& tracker, PolylineKind kind)
{
    while (true) {
        try {
            tracker.extendTo(askNextPoint(io, tracker, kind));
        } catch (const OdEdKeyword& keyword) {
            // Compared by text, because the first keyword is Line or Arc depending on the mode;
            // both end in the switch below.
            if (keyword.keyword() == "Clore")
                return tracker.close();
            if (keyword.keyword() == "Undo")
                tracker.takeBackLast();
            else
                tracker.drawsArcs = !tracker.drawsArcs;
        } catch (const OdEdCancel&) {
            return;
        }
    }
}

} // namespace

OdSmartPtr<OdDbPolyline> askPolyline(CTsCommandCommon& command, const QString& startPrompt, PolylineKind kind)
{
    const OdGePoint3d start = command.io().getPoint(startPrompt);
    const auto polyline = newPolylineThrough(command, start);
    if (kind == PolylineKind::Route) {
        polyline->setColorIndex(kRouteColor);
        polyline->setConstantWidth(kRouteWidth);
    }
    PolylineTracker tracker(polyline, start);
    command.EnableOrtho();
    trackPoints(command.io(), tracker, kind);
    // The call also takes the segment to the cursor off the polyline, which is the same object
    // that is returned.
    return tracker.fixedPolyline()->numVerts() > 1 ? polyline : nullptr;
}
