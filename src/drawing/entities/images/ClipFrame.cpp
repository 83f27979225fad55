/*
 * Turns a stored boundary into corners, places these in the drawing, and decides when the frame
 * along them shows and where it can be snapped to.
 */
#include "drawing/entities/images/ClipFrame.h"

#include "drawing/database/sink/OdGiWorldDraw.h"

OdGePoint2dArray clipPolygon(OdGePoint2dArray boundary)
{
    // Goes round the rectangle: (0, 0) and (4, 3) become (0, 0), (4, 0), (4, 3), (0, 3).
    if (boundary.size() == 2)
        return {boundary[0], {boundary[1].x, boundary[0].y}, boundary[1], {boundary[0].x, boundary[1].y}};
    if (boundary.size() > 2 && boundary.front() == boundary.back())
        boundary.pop_back();
    return boundary;
}

OdGePoint3dArray placedPolygon(const OdGePoint2dArray& polygon, const OdGeMatrix3d& placement)
{
    OdGePoint3dArray placed;
    for (const OdGePoint2d& point : polygon)
        placed.push_back(placement * point.atHeight());
    return placed;
}

bool isFrameShown(int mode, const OdGiWorldDraw& sink)
{
    return mode == 1 || (mode > 1 && !sink.isPlotting());
}

void appendFrameSnapPoints(const OdGePoint3dArray& frame, OdDb::OsnapMode mode, OdGePoint3dArray& points)
{
    // The remainder joins the last corner to the first, so the closing side has a middle too.
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (mode == OdDb::kOsModeEnd)
            points.push_back(frame[i]);
        else if (mode == OdDb::kOsModeMid)
            points.push_back(frame[i].midpointTo(frame[(i + 1) % frame.size()]));
    }
}
