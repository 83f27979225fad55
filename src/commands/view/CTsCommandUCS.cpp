/*
 * Builds a coordinate system from up to three answers and sets it on the active view. An empty
 * optional stands for Enter at each prompt, and each step falls back on what is known so far: the
 * world's system without an origin, the current axes without an X axis, the current Z axis without
 * a third point.
 */
#include "commands/view/CTsCommandUCS.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/views/OdAbstractViewPE.h"

namespace {

// GÉnerale stands first in the keyword list of askOrigin.
constexpr int kWorldKeyword = 0;

/// Nothing asks for the world's system.
std::optional<OdGePoint3d> askOrigin(OdDbUserIO& io)
{
    try {
        return io.getPoint("Specifiez l'origine du SCU ou [GÉnerale] <GÉnerale>: ", {.keywords = "GÉnerale X Y Z"});
    } catch (const OdEdKeyword& keyword) {
        if (keyword.keywordIndex() != kWorldKeyword)
            return OdGePoint3d::kOrigin;
    } catch (const OdEdEmptyInput&) {
        // The prompt names it as the default.
    }
    return std::nullopt;
}

/// Of unit length; nothing for Enter.
std::optional<OdGeVector3d> askDirection(OdDbUserIO& io, const OdGePoint3d& origin, const QString& prompt)
{
    try {
        io.setLastPoint(origin);
        return (io.getPoint(prompt, kRubberBand | kNoUcsProjection) - origin).normal();
    } catch (const OdEdEmptyInput&) {
        return std::nullopt;
    }
}

OdDbUcs askUcs(CTsCommandCommon& command)
{
    const auto origin = askOrigin(command.io());
    if (!origin)
        return {};
    OdDbUcs ucs = workingUcs(command.database());
    ucs.origin = *origin;

    command.EnableOrtho();
    const auto xAxis = askDirection(command.io(), *origin, "Spécifiez un point sur l'axe X <ou accepter>:");
    if (!xAxis)
        return ucs;
    const auto inPlane = askDirection(command.io(), *origin, "Spécifiez un point sur le plan XY <ou accepter>:");
    // X cross the in-plane direction gives Z, and Z cross X gives Y: with X (1,0,0) and a
    // direction (0,1,0), Z is (0,0,1) and Y (0,1,0). The old Z axis is read before xAxis is
    // replaced. A direction parallel to X leaves Y with no length, which is refused below.
    ucs.yAxis = (inPlane ? xAxis->crossProduct(*inPlane) : ucs.zAxis()).crossProduct(*xAxis);
    ucs.xAxis = *xAxis;
    if (ucs.yAxis.isZeroLength())
        throw OdError(eDegenerateGeometry, "Système de coordonnées incorrecte");
    return ucs;
}

} // namespace

void TsCmd::CTsCommandUCS::run(CTsCommandCommon& command)
{
    const OdDbUcs ucs = askUcs(command);
    OdAbstractViewPE(command.database()).setUcs(ucs.origin, ucs.xAxis, ucs.yAxis);
}
