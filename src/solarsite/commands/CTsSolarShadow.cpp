#include "commands/framework/CTsCommandCommon.h"
#include "solarsite/commands/SiteCommands.h"
#include "solarsite/dialogs/CTsSolarShadowDialog.h"
#include "view/ActiveView.h"

#include <QScopeGuard>

void TsCmd::CTsSolarShadow::run(CTsCommandCommon& command)
{
    // A new layer may have been made, or not; the pane is told either way.
    const auto refresh = qScopeGuard(RefreshLayerPane);
    CTsSolarShadowDialog dialog(command);
    dialog.exec();
}
