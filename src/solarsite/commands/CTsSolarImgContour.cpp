#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solarsite/commands/SiteCommands.h"
#include "solarsite/outline/ImageOutlineLibrary.h"
#include "solarsite/outline/OutlineText.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

void TsCmd::CTsSolarImgContour::run(CTsCommandCommon& command)
{
    ImageOutlineAnswer answer;
    std::vector<std::vector<OdGePoint2d>> contours;
    {
        const WaitCursor wait;
        answer = callImageOutline();
        if (answer.outlines) {
            try {
                contours = readOutlineText(*answer.outlines);
            } catch (const std::exception& error) {
                answer.error = QString("Réponse illisible de la bibliothèque de contours : %1").arg(failureText(error));
            }
        }
    }
    if (!answer.error.isEmpty()) {
        ShowMessageBox(answer.error);
        return;
    }
    const auto modelSpace = command.OpenModelSpaceForWrite();
    for (const auto& contour : contours) {
        const auto polyline = command.NewEntity<OdDbPolyline>();
        for (const OdGePoint2d& point : contour)
            polyline->appendVertex(point);
        modelSpace->appendOdDbEntity(polyline);
    }
}
