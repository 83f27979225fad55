#include "app/text/IncrementLabel.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "solarsite/commands/SiteCommands.h"
#include "solarsite/dialogs/CTsSolarGoogleMapDialog.h"
#include "solarsite/site/SitePictures.h"
#include "view/ActiveView.h"

#include <QScopeGuard>

namespace {

constexpr double kMillimetresPerKilometre = 1e6;

} // namespace

void TsCmd::CTsSolarGoogleMap::run(CTsCommandCommon& command)
{
    const auto refresh = qScopeGuard(RefreshLayerPane);
    CTsSolarGoogleMapDialog dialog(command);
    if (dialog.exec() != QDialog::Accepted || !dialog.picture() || drawingFolder(command.database()).isEmpty())
        return;
    const SitePlanPicture& picture = *dialog.picture();
    // Each insertion has a definition of its own, named after the file.
    QString name = picture.path;
    while (findNamedEntry(command.database(), OdDbRasterImageDef::kDictionary, name))
        name = IncrementLabel(name);
    const double side = picture.side * kMillimetresPerKilometre;
    const OdGePoint3d lowerLeft = dialog.centre() - OdGeVector3d(side / 2, side / 2, 0);
    insertPicture(command.database(), command.GetCurrentSpaceId(), {picture.path, name, lowerLeft, side, side, false});
}
