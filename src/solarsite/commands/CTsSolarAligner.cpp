#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "solarsite/commands/SiteCommands.h"
#include "view/ActiveView.h"

#include <cmath>
#include <numbers>

void TsCmd::CTsSolarAligner::run(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    const OdGePoint3d origin = io.getPoint("Point Origine");
    io.setLastPoint(origin);
    const OdGePoint3d azimuth = io.getPoint("Point Azimuth", kRubberBand);

    // Seen from above; a point straight over or under the origin gives the world's X.
    const OdGeVector2d along(azimuth.x - origin.x, azimuth.y - origin.y);
    double angle = along.isZeroLength() ? 0 : std::atan2(along.y, along.x);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    const OdGeVector3d xAxis(std::cos(angle), std::sin(angle), 0);
    const OdGeVector3d yAxis(-std::sin(angle), std::cos(angle), 0);
    if (command.GetCurrentSpaceId() != command.database().getModelSpaceId())
        return;
    command.SetUcs(origin, xAxis, yAxis);

    // A plan of the new UCS, with its Y up on the screen.
    const OdDbUcs ucs = command.GetUcs();
    const OdAbstractViewPE view(command.database());
    OdDbCamera camera = view.camera();
    camera.lookAt(ucs.origin, ucs.origin - ucs.zAxis(), ucs.yAxis);
    view.setCamera(camera);
    RedrawActiveView();
}
