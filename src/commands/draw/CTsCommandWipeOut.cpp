/*
 * Collects corners until Enter and makes one wipeout of them. For each point askCorners builds a
 * new WipeOutTracker, which shows the corners so far as a closed outline with one more vertex at
 * the cursor. A cancel is not caught here, so it leaves run before an entity is made.
 */
#include "commands/draw/CTsCommandWipeOut.h"

#include "commands/draw/PlanePolyline.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/images/OdDbWipeout.h"

namespace {

class WipeOutTracker : public OdEdPointTracker {
public:
    WipeOutTracker(const CTsCommandCommon& command, OdGePoint3dArray points)
        : m_outline(newPolylineThrough(command, points.front()))
    {
        // The last corner goes in twice: setValue moves the second copy with the cursor. The array
        // must hold at least one corner.
        points.push_back(points.back());
        setPolygon(*m_outline, points);
        show(m_outline);
    }

    void setValue(const OdGePoint3d& cursor) override
    {
        m_outline->setPointAt(m_outline->numVerts() - 1, inPlaneOf(*m_outline, cursor));
    }

private:
    OdSmartPtr<OdDbPolyline> m_outline;
};

OdGePoint3dArray askCorners(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    OdGePoint3dArray corners;
    while (true) {
        command.EnableOrtho(false);
        // Also true after an Undo that took back the only corner; the first point is then asked
        // for again, without ortho.
        if (corners.empty())
            corners.push_back(io.getPoint("Specify first point:"));
        command.EnableOrtho();
        io.setLastPoint(corners.back());
        WipeOutTracker tracker(command, corners);
        try {
            corners.push_back(io.getPoint("Specify next point or [Undo]:",
                                          {.options = kRubberBand, .keywords = "Undo", .tracker = &tracker}));
        } catch (const OdEdKeyword&) {
            // There is at least one corner here, since the top of the loop sees to it.
            corners.pop_back();
        } catch (const OdEdEmptyInput&) {
            return corners;
        }
    }
}

} // namespace

void TsCmd::CTsCommandWipeOut::run(CTsCommandCommon& command)
{
    const OdGePoint3dArray corners = askCorners(command);
    if (corners.size() < 3)
        return;
    const auto wipeout = command.NewEntity<OdDbWipeout>();
    wipeout->setBoundary(corners);
    command.Append(wipeout);
}
