/*
 * Builds a hatch from what the dialog returns. The pattern and colour are set first, then the
 * plane, then the hatch is appended and its loops are added. With a picked point the boundary is
 * traced and drawn as new polylines; otherwise the selected entities serve as they are. Both ways
 * check for a boundary before appending, so a failure adds nothing to the drawing.
 */
#include "commands/draw/CTsCommandHatch.h"

#include "commands/area/AreaAroundPoint.h"
#include "commands/draw/CTsCommandHatchDialog.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "toolkit/dialogs/MessageBox.h"

namespace {

/// That of the first flat curve that encloses something; else that of the UCS.
OdGeVector3d planeOf(const OdDbObjectIdArray& contours, const OdGeVector3d& fallback)
{
    for (OdDbObjectId id : contours) {
        if (const auto curve = id.open<OdDbCurve>()) {
            const OdGeVector3d area = curve->geometry().areaVector();
            // The sign of the area vector depends on which way the curve runs, so it is turned to
            // the fallback's side: (0,0,-12) against (0,0,1) gives (0,0,1).
            if (!area.isZeroLength())
                return area.dotProduct(fallback) < 0 ? -area.normal() : area.normal();
        }
    }
    return fallback;
}

} // namespace

void TsCmd::CTsCommandHatch::run(CTsCommandCommon& command)
{
    CTsCommandHatchDialog dialog(command, frontWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;

    const int colorIndex = dialog.colorCode() == CTsCommandHatchDialog::kCurrentColor
                               ? command.database().header().cecolor.colorIndex()
                               : dialog.colorCode();
    const auto hatch = command.NewEntity<OdDbHatch>();
    if (dialog.patternName() != "SOLID") {
        hatch->setPatternScale(dialog.scale());
        hatch->setPatternAngle(toRadians(dialog.angle()));
    }
    hatch->setPattern(dialog.patternName());
    hatch->setColorIndex(colorIndex);
    hatch->setAssociative(true);

    // A hatch is made only round something, in the plane of what bounds it.
    OdDbObjectIdArray loops;
    if (dialog.isPointPicked()) {
        const auto found = findAreaAround(command.database(), command.GetCurrentSpaceId(), dialog.internalPoint(),
                                          command.GetUcsNormal());
        if (!found)
            return ShowMessageBox("Contour introuvable");
        hatch->setNormal(found->normal);
        command.Append(hatch);
        for (const OdSmartPtr<OdDbPolyline>& boundary : found->polylines(command.database())) {
            boundary->setColorIndex(colorIndex);
            // Appending gives the polyline the object id by which the associative hatch refers to
            // it.
            loops.push_back(command.Append(boundary));
        }
        hatch->appendLoop(HatchLoop::kExternal, loops);
        return;
    }

    // Invalid ids are dropped before the test for an empty list, so a list of nothing but those
    // counts as no contour.
    std::ranges::copy_if(dialog.contours(), std::back_inserter(loops), [](OdDbObjectId id) { return id.isValid(); });
    if (loops.empty())
        return ShowMessageBox("Aucun contour selectionné !");
    hatch->setNormal(planeOf(loops, command.GetUcsNormal()));
    command.Append(hatch);
    // Here each entity becomes a loop of its own, while the traced polylines above go into one
    // call together.
    for (OdDbObjectId id : loops)
        hatch->appendLoop(HatchLoop::kExternal, {id});
}
