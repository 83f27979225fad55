/*
 * Draws a rectangle on a side given by two points. The last getPoint is called for its tracker
 * alone: its result is dropped, and the polyline handed to the tracker is appended.
 */
#include "commands/draw/CTsCommandRectangleIncline.h"

#include "commands/draw/PlanePolyline.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/RectangleInclineTracker.h"

void TsCmd::CTsCommandRectangleIncline::run(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    const OdGePoint3d first = io.getPoint("Spécifiez le premier point");
    const OdGePoint3d second = io.getPoint("Spécifiez le second point", kRubberBand);
    const auto rectangle = newPolylineThrough(command, first);
    RectangleInclineTracker tracker(rectangle, first, second);
    io.getPoint("Entrez la hauteur du rectangle:", 0, &tracker);
    command.Append(rectangle);
}
