/*
 * Adds a viewport to the current sheet after making the sheet's overall viewport the active one,
 * so that both corners are picked on the paper. Model space is turned away at the start, and so is
 * a layout without an overall viewport.
 */
#include "commands/view/CTsCommandViewPort.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"
#include "toolkit/dialogs/MessageBox.h"
#include "view/ActiveView.h"

void TsCmd::CTsCommandViewPort::run(CTsCommandCommon& command)
{
    const OdDbObjectId space = command.database().getActiveLayoutBTRId();
    if (space == command.database().getModelSpaceId())
        return ShowMessageBox("Échec de la création d'une fenêtre dans l'espace objet");
    const auto layout = space.safeOpen<OdDbBlockTableRecord>()->getLayoutId().open<OdDbLayout>();
    if (!layout || !layout->overallVportId())
        return ShowMessageBox("Il n'y a pas de fenêtre");

    // The corners are points of the paper.
    setActiveViewport(layout->overallVportId());
    RedrawActiveView();
    const OdGePoint2d first = command.io().getPoint("Specifiez le premier coin :").convert2d();
    const OdGePoint2d second =
        command.io().getPoint("Specifiez le coin opposé :", kRectFrame | kNoUcsProjection).convert2d();

    const auto viewport = command.NewEntity<OdDbViewport>();
    OdDbViewport::Data& frame = viewport->edit();
    // The corners may come in any order: (10,3) and (2,8) give the centre (6,5.5), a width of 8
    // and a height of 5.
    frame.centerPoint = first.midpointTo(second).atHeight();
    frame.width = std::abs(second.x - first.x);
    frame.height = std::abs(second.y - first.y);
    // Tested before Append, so a frame without width or height never reaches the sheet.
    if (std::min(frame.width, frame.height) <= OdGeTol::global.equalPoint)
        throw OdError(eDegenerateGeometry, "Ces points ne définissent pas de fenêtre.");
    command.Append(viewport);
}
