#include "commands/draw/CTsCommandPolyline.h"

#include "commands/draw/PlanePolyline.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

namespace {

enum Keyword { kArcOrLine, kClose, kUndo };

constexpr OdGeVector3d kFirstTangent{1, 1, 0};

/// Holds the vertices that are fixed, and shows them with one more at the cursor.
class PolylineTracker : public OdEdPointTracker {
public:
    PolylineTracker(const CTsCommandCommon& command, const OdGePoint3d& start)
        : m_polyline(newPolylineThrough(command, start))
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
        m_fixed.vertices.back().bulge = 0;
    }

    /// Without the segment to the cursor.
    const OdSmartPtr<OdDbPolyline>& fixedPolyline()
    {
        m_polyline->setCenterLine(m_fixed);
        return m_polyline;
    }

private:
    OdGePolyline2d extendedTo(const OdGePoint3d& point) const
    {
        OdGePolyline2d line = m_fixed;
        const OdGePoint2d end = inPlaneOf(*m_polyline, point);
        OdGePolyline2d::Vertex& last = line.vertices.back();
        if (end.isEqualTo(last.point))
            return line;
        const OdGeVector2d chord = end - last.point;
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

OdGePoint3d askNextPoint(OdDbUserIO& io, PolylineTracker& tracker)
{
    const OdDbPolyline& polyline = *tracker.fixedPolyline();
    io.setLastPoint(polyline.getPointAt(polyline.numVerts() - 1));
    return io.getPoint(tracker.drawsArcs ? "Specify endpoint of arc or [Line/Clore/Undo]: "
                                         : "Specify next point or [Arc/Clore/Undo]: ",
                       {.options = kRubberBand | kThrowEmpty,
                        .keywords = tracker.drawsArcs ? "Line Clore Undo" : "Arc Clore Undo",
                        .tracker = &tracker});
}

void trackPoints(OdDbUserIO& io, PolylineTracker& tracker)
{
    while (true) {
        try {
            tracker.extendTo(askNextPoint(io, tracker));
        } catch (const OdEdKeyword& keyword) {
            if (keyword.keywordIndex() == kClose)
                return tracker.close();
            if (keyword.keywordIndex() == kUndo)
                tracker.takeBackLast();
            else
                tracker.drawsArcs = !tracker.drawsArcs;
        } catch (const OdEdCancel&) {
            return;
        }
    }
}

} // namespace

void TsCmd::CTsCommandPolyline::run(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    PolylineTracker tracker(command,
                            io.getPoint(command.usesEnglishPrompts() ? "From point" : "Spécifiez le point de départ"));
    command.EnableOrtho();
    trackPoints(io, tracker);
    if (const auto polyline = tracker.fixedPolyline(); polyline->numVerts() > 1)
        command.Append(polyline);
}
