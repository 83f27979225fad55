// Draws the active layout into a picture file, as large as the user chooses and with the proportions of its paper.
#pragma once

#include "commands/framework/CTsCommand.h"

#include <QImage>

class OdDbDatabase;

namespace TsCmd {

class CTsCommandExportRaster : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd

/// The picture of the current layout whose long side is `longSide` pixels: its extents, or its views as they are.
QImage renderLayoutPicture(const OdDbDatabase& database, int longSide, bool showsExtents);
