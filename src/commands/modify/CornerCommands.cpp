/*
 * Both commands go through cutSelectedContours, which gives each selected polyline the shape that
 * withCutCorners returns. They differ in the size of the cut and in how much must remain between
 * neighbouring cuts.
 */
#include "commands/modify/CornerCommands.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/CutCorners.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "toolkit/settings/CRegistryHelper.h"

namespace {

constexpr double kFilletRadius = 500;
constexpr auto kChamferSetting = "Chamfer";
constexpr int kDefaultChamfer = 100;

/// Whether anything was selected.
bool cutSelectedContours(CTsCommandCommon& command, double radius, double leastRemainder)
{
    const OdDbSelectionSet selection = command.Select("Selectionnez le contour :", kSelectSinglePass);
    if (selection.isEmpty())
        command.Print("\n No contour found");
    for (const auto& polyline : selection.entities<OdDbPolyline>())
        upgradeOpen(*polyline)->setShape(withCutCorners(polyline->shape(), radius, leastRemainder));
    return !selection.isEmpty();
}

} // namespace

void TsCmd::CTsCommandFillet::run(CTsCommandCommon& command)
{
    // With a remainder of 0 neighbouring cuts may meet: a square of side 1000 has its sides used
    // up by setbacks of 500.
    cutSelectedContours(command, kFilletRadius, 0);
}

void TsCmd::CTsCommandChamfer::run(CTsCommandCommon& command)
{
    const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
    const double proposed = settings.ReadInt(kChamferSetting, kDefaultChamfer);
    const double distance =
        command.io().getDist(FormatText("Specifiez l'ecart du chanfrein <%.3f>:", proposed),
                             {.options = kFromLastPoint | kNoSnap | kNotNegative, .defaultValue = proposed});
    // The distance is also the least remainder, so two right-angled corners need a side of three
    // times its length between them. The cap keeps the conversion to int in range, and decimals
    // are dropped: 12.7 is remembered as 12.
    if (cutSelectedContours(command, distance, distance))
        settings.WriteInt(kChamferSetting, int(std::min<double>(distance, std::numeric_limits<int>::max())));
}
