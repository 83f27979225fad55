/*
 * Scales the selection about a base point by a typed factor or by a distance: a second point 2.5
 * units away means 2.5.
 */
#include "commands/modify/CTsCommandScale.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/SelectionTransform.h"

void TsCmd::CTsCommandScale::run(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection = command.Select("Select objects:");
    if (selection.isEmpty())
        return;
    const OdGePoint3d base = command.io().getPoint("Specify base point:");
    const TransformAmount scale{"Specify scale factor", m_lastFactor,
                                [&](const OdGePoint3d& point) { return base.distanceTo(point); },
                                [&](double factor) { return OdGeMatrix3d::scaling(factor, base); }};
    const auto [factor, isTyped] = scale.ask(command, selection);
    // The initial default of 0, a second point on the base point and a text that is no number all
    // end here.
    if (std::abs(factor) <= OdGeTol::global.equalPoint)
        throw OdError(eInvalidInput, "Value must be nonzero.");
    if (isTyped)
        m_lastFactor = factor;
    transformEntities(selection.objectIdArray(), scale.matrixFor(factor));
}
