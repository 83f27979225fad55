/*
 * Switches the gradient background of the active viewport on or off, by giving the viewport the id
 * of a shared database entry or a null id.
 */
#include "commands/view/CTsCommandBackground.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbBackground.h"

namespace {

// In the order of the keywords "OFF ON", as the answer is compared with these values; Enter gives
// kOn.
enum Keyword { kOff, kOn };

constexpr OdDbGradientBackground::Data kSky{.top = OdCmEntityColor::fromRgb(33, 108, 170),
                                            .middle = OdCmEntityColor::fromRgb(109, 158, 200),
                                            .bottom = OdCmEntityColor::fromRgb(184, 208, 230),
                                            .horizon = 0.5,
                                            .height = 0.33};

/// The entry is reused, since other viewports may show it already.
OdDbObjectId skyBackground(OdDbDatabase& database)
{
    const auto gradient = findOrAddNamedEntry<OdDbGradientBackground>(database, "ACAD_BACKGROUND", "gradientBg");
    // Overwrites the whole entry each time, so changes made to it elsewhere are lost at the next
    // On.
    gradient->edit() = kSky;
    return gradient->objectId();
}

} // namespace

void TsCmd::CTsCommandBackground::run(CTsCommandCommon& command)
{
    const bool isOn = command.io().getKeyword("On  [Off] <On>", "OFF ON", kOn) == kOn;
    const OdDbObjectId viewport = activeViewportId(command.database());
    if (!viewport)
        return;
    // The entry is looked up or added for On alone; Off leaves it in the database.
    OdAbstractViewPE(viewport).setBackground(isOn ? skyBackground(command.database()) : OdDbObjectId());
    command.ShowWarning(isOn ? "Background Gradiant ON" : "Background Gradiant OFF");
}
