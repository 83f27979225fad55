/*
 * Walks the table of project layers, passes over the settings listed in kFanArrayWork, layers the
 * drawing lacks and the current layer, and freezes what is left, with a printed line for each.
 */
#include "groundworks/commands/FreezeLayersCommand.h"

#include "app/CTessarIVApp.h"
#include "app/layers/LayerHelpers.h"
#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "groundworks/model/ProjectLayers.h"

#include <algorithm>

namespace {

/// What a fan array's work is made of, and what its cut views show.
constexpr QString CProjetDatas::*kFanArrayWork[] = {
    &CProjetDatas::LayerGroutTargetSolids,   &CProjetDatas::LayerFanArrays,      &CProjetDatas::LayerFans,
    &CProjetDatas::LayerFanPivots,           &CProjetDatas::LayerBoreholes,      &CProjetDatas::LayerSleeves,
    &CProjetDatas::LayerFanArrayCutLines,    &CProjetDatas::LayerFanCutLines,    &CProjetDatas::LayerCutViewData,
    &CProjetDatas::LayerFanArrayCutLinesOld, &CProjetDatas::LayerFanCutLinesOld,
};

} // namespace

void FreezeLayersCommand::run(CTsCommandCommon& command)
{
    OdDbDatabase& database = command.database();
    const auto settings = command.GetProjetDatasId().safeOpen<CProjetDatas>();
    const QString current = symbolName(database.header().clayer);
    for (const ProjectLayer& layer : projectLayers()) {
        // The test compares pointers to members, so it asks which setting names the layer and not
        // what the name is; a renamed layer keeps its treatment.
        if (std::find(std::begin(kFanArrayWork), std::end(kFanArrayWork), layer.name) != std::end(kFanArrayWork))
            continue;
        const QString name = (*settings).*layer.name;
        // A layer named in the settings need not exist in the drawing yet.
        if (!database.findSymbol(OdDb::kLayerTable, name))
            continue;
        // The current layer cannot be frozen. Layer names ignore case, so "Geologie" and
        // "GEOLOGIE" are the same layer here.
        if (name.compare(current, Qt::CaseInsensitive) == 0) {
            command.Print(CTessarIVApp::Translate("Ce calque ne peut être gelé, car il s'agit du calque courant"));
            continue;
        }
        SetLayerFrozen(database, name, true);
        command.Print(FormatText(CTessarIVApp::Translate("\nCalque %s gelé"), name));
    }
}
