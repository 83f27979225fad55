/*
 * Both commands put all layers whose names contain a common mark into one state, then reverse it
 * for the exceptions.
 */
#include "solar/commands/PresentationCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "solar/SolarLayers.h"

namespace {

constexpr const char* kLayerMark = "SUNPLOT_";

} // namespace

void TsCmd::CTsSolar2D::run(CTsCommandCommon& command)
{
    SetLayersFrozenContaining(command.database(), kLayerMark, false);
    // The volume layer bears the mark too, so freezing it has to follow the general thaw.
    SetLayerFrozen(command.database(), SolarLayers::kVolumes.name, true);
}

void TsCmd::CTsSolar3D::run(CTsCommandCommon& command)
{
    SetLayersFrozenContaining(command.database(), kLayerMark, true);
    for (const char* layer : {SolarLayers::kVolumes.name, "SUNPLOT_MAP", "SUNPLOT_PARCEL", SolarLayers::kModules.name})
        SetLayerFrozen(command.database(), layer, false);
}
