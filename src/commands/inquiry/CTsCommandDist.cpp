/*
 * Measures a path point by point, and shows for each segment its length, the running total, two
 * angles in degrees and the absolute deltas.
 */
#include "commands/inquiry/CTsCommandDist.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"

void TsCmd::CTsCommandDist::run(CTsCommandCommon& command)
{
    OdGePoint3d previous = command.io().getPoint("Specify first point:");
    // The loop has no exit of its own: an exception from getPoint ends it.
    for (double total = 0;;) {
        const OdGePoint3d point = command.io().getPoint("Specify next point :", kRubberBand);
        // The exchange stores the new point and yields the old one, so the next segment starts
        // here.
        const OdGeVector3d step = point - std::exchange(previous, point);
        total += step.length();
        const double direction = step.convert2d().angle();
        // A step of (3,4,5) gives atan2(5, 5), which is 45 degrees; a vertical step gives 90
        // without dividing by zero.
        const double slope = std::atan2(step.z, step.convert2d().length());
        command.ShowWarning(FormatText("Distance = %g, Distance Totale = %g, Angle dans le plan XY = %g, "
                                       "Angle avec le plan XY = %g --- Delta X = %g, Delta Y = %g, Delta Z = %g",
                                       step.length(), total, toDegrees(direction), toDegrees(slope), std::abs(step.x),
                                       std::abs(step.y), std::abs(step.z)));
    }
}
