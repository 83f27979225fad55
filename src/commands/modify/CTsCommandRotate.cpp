/*
 * Turns the selection about the z axis of the UCS, through a base point. TransformAmount holds
 * both conversions, point to degrees and degrees to matrix, so the preview and the result use the
 * same formula.
 */
#include "commands/modify/CTsCommandRotate.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/DrawingUnits.h"
#include "commands/modify/SelectionTransform.h"
#include "drawing/database/views/OdAbstractViewPE.h"

void TsCmd::CTsCommandRotate::run(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection = command.Select("Select objects:");
    if (selection.isEmpty())
        return;
    const OdGePoint3d base = command.io().getPoint("Specify base point:");
    const OdDbUcs ucs = workingUcs(command.database());
    const TransformAmount angle{
        "Specify rotation angle", m_lastDegrees,
        [&](const OdGePoint3d& point) { return toDegrees(directionIn(ucs, point - base)); },
        [&](double degrees) { return OdGeMatrix3d::rotation(toRadians(degrees), ucs.zAxis(), base); }};
    // Remembered in degrees, whether typed, shown or accepted, and before the transformation, so
    // it stays even when that throws.
    m_lastDegrees = angle.ask(command, selection).value;
    transformEntities(selection.objectIdArray(), angle.matrixFor(m_lastDegrees));
}
