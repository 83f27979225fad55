/*
 * Asks for two points of the mirror line with a live preview, then transforms the sources or makes
 * mirrored copies. The tracker's callback moves the green line and computes the matrix, and the
 * last matrix is the result.
 */
#include "commands/modify/CTsCommandMirror.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/SelectionTransform.h"
#include "drawing/editor/trackers/OdEdDragTracker.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/geometry/OdGePlane.h"

namespace {

enum Answer { kYes, kNo };

constexpr int kGreen = 3;

OdGeMatrix3d askMirror(CTsCommandCommon& command, const OdDbSelectionSet& selection)
{
    const OdGePoint3d first = command.io().getPoint("Spécifiez le premier point de la ligne miroir\u00A0:");
    // The normal of the mirror plane. With up (0,0,1) and a step of (2,0,0) it is (0,2,0); it has
    // no length when the second point lies on the first or straight above it.
    const auto across = [&, up = command.GetUcsNormal()](const OdGePoint3d& second) {
        return up.crossProduct(second - first);
    };

    const auto line = command.NewEntity<OdDbLine>();
    line->setColorIndex(kGreen);
    line->setStartPoint(first);
    line->setEndPoint(first);
    OdEdDragTracker drag(selection, [&](const OdGePoint3d& second) {
        line->setEndPoint(second);
        // Without a direction the previous matrix stays, since a vector of no length cannot be
        // normalised.
        return across(second).isZeroLength() ? drag.matrix()
                                             : OdGeMatrix3d::mirroring({first, across(second).normal()});
    });
    drag.show(line);

    // Asks again until the line has a direction, judged by the end point that the callback stored.
    do {
        command.io().getPoint("Spécifiez le deuxième point de la ligne miroir\u00A0:", 0, &drag);
    } while (across(line->endPoint()).isZeroLength());
    return drag.matrix();
}

} // namespace

void TsCmd::CTsCommandMirror::run(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection = command.Select("Sélectionnez des objets :");
    if (selection.isEmpty())
        return;
    const OdGeMatrix3d mirror = askMirror(command, selection);
    if (command.io().getKeyword("Effacer les objets sources\u00A0? [Oui Non]", "Oui Non", kNo) == kYes)
        transformEntities(selection.objectIdArray(), mirror);
    else
        copyTransformed(command, selection, mirror);
}
