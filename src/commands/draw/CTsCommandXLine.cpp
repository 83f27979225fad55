/*
 * Draws an endless line through a first point, in the direction that askDirection gets from a
 * second point, a UCS axis or an angle. It is appended only when both are known.
 */
#include "commands/draw/CTsCommandXLine.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/curves/OdDbUnboundedLine.h"

namespace {

enum Keyword { kHorizontal, kVertical, kAngle };

OdGeVector3d askDirection(CTsCommandCommon& command, const OdGePoint3d& base)
{
    OdDbUserIO& io = command.io();
    try {
        // The vector points away from the picked point, which makes no difference to a line that
        // runs both ways.
        return base - io.getPoint("Specify next point or [Horizontal, Vertical, Angle]:",
                                  {.options = kRubberBand, .keywords = "Horizontal Vertical Angle"});
    } catch (const OdEdKeyword& keyword) {
        // Angle alone passes this test and goes on to the question below.
        if (keyword.keywordIndex() != kAngle)
            return keyword.keywordIndex() == kHorizontal ? command.GetUcsXAxis() : command.GetUcsYAxis();
    }
    const double angle = io.getAngle("Specify angle", {.options = kFromLastPoint | kNotZero, .defaultValue = kPi});
    // A quarter turn gives the Y axis of the UCS; the default of half a turn gives a line along
    // the X axis.
    return command.GetUcsXAxis().rotatedBy(angle, command.GetUcsNormal());
}

} // namespace

void TsCmd::CTsCommandXLine::run(CTsCommandCommon& command)
{
    const auto line = command.NewEntity<OdDbXline>();
    line->setBasePoint(command.io().getPoint("Specify first point:"));
    command.EnableOrtho();
    line->setUnitDir(askDirection(command, line->basePoint()));
    command.io().setLastPoint(line->basePoint());
    command.Append(line);
}
