/*
 * Holds two fixed tables of the project's layers and renames the layers of a drawing by replacing
 * parts of their names. The tables point to fields of `CProjetDatas` rather than holding names, so
 * the same entry serves whichever project it is applied to. For the renaming, `applyLayerRenames`
 * walks the layer table, asks `renamedLayer` for each new name and collects a message for each
 * layer that could not take it. The tables and the renaming share no state.
 */
#include "groundworks/model/ProjectLayers.h"

#include "app/text/FormatText.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. The layer's actual name is read through the member pointer, as in `datas.*pointer`;
// the text that quotes a default is only text, and changing it renames nothing.
const std::vector<ProjectLayer>& projectLayers()
{
    // The closing flag is true for exactly those entries whose first text begins with "MESS_". The
    // number in a quoted name does not identify a layer: `_BREN12_BOREHOLES` and `_BREN12_PIEU`
    // share theirs. An empty third text means that the entry quotes no default.
    static const std::vector<ProjectLayer> layers = {
        {"MESS_OTHERS", &CProjetDatas::LayerOthers, "New Layer name Default is : _BREN00_OTHERS", true},
        {"Obstacles", &CProjetDatas::LayerObstacles, "New Layer name Default is : _BREN01_OBSTACLES", false},
        {"Working Areas", &CProjetDatas::LayerWorkingAreas, "New Layer name Default is : _BREN02_WORKING_AREAS", false},
        {"Grout Target Solids", &CProjetDatas::LayerGroutTargetSolids,
         "New Layer name Default is : _BREN03_GROUT_TARGET_SOLIDS", false},
        {"Geology", &CProjetDatas::LayerGeology, "New Layer name Default is : _BREN04_GEOLOGY", false},
        {"Environments", &CProjetDatas::LayerEnvironments, "New Layer name Default is : _BREN05_ENVIRONMENTS", false},
        {"Zones", &CProjetDatas::LayerZones, "New Layer name Default is : _BREN06_ZONES", false},
        {"Fans Array", &CProjetDatas::LayerFanArrays, "New Layer name Default is : _BREN07_FAN_ARRAYS", false},
        {"Grounds", &CProjetDatas::LayerGrounds, "New Layer name Default is : _BREN08_GROUNDS", false},
        {"Fan", &CProjetDatas::LayerFans, "New Layer name Default is : _BREN09_FANS", false},
        {"Fan Pivots", &CProjetDatas::LayerFanPivots, "New Layer name Default is : _BREN11_FAN_PIVOTS", false},
        {"Boreholes", &CProjetDatas::LayerBoreholes, "New Layer name Default is : _BREN12_BOREHOLES", false},
        {"Pieux", &CProjetDatas::LayerPieux, "New Layer name Default is : _BREN12_PIEU", false},
        {"Sleeves", &CProjetDatas::LayerSleeves, "New Layer name Default is : _BREN13_MANCHETTES", false},
        {"Tunnels", &CProjetDatas::LayerTunnels, "New Layer name Default is : _BREN16_TUNNEL", false},
        {"Rings", &CProjetDatas::LayerRings, "New Layer name Default is : _BREN17_RING", false},
        {"Grids", &CProjetDatas::LayerGrids, "", false},
        {"Settlements", &CProjetDatas::LayerSettlements, "New Layer name Default is : _BREN19_SETTLEMENTS", false},
        {"MESS_AXESPILES", &CProjetDatas::LayerPileAxes, "New Layer name Default is : _TESS15_AXESPILES", true},
        {"MESS_AXEPILESCUTVIEW", &CProjetDatas::LayerPileAxesCutView,
         "New Layer name Default is : _TESS15_AXEPILESCUTVIEW", true},
        {"MESS_PILES", &CProjetDatas::LayerPiles, "New Layer name Default is : _BREN20_PILES", true},
        {"MESS_MACHINESPILES", &CProjetDatas::LayerPileMachines, "New Layer name Default is : _BREN20_MACHINESPILES",
         true},
        {"CompensationProgram", &CProjetDatas::LayerCompensationProgram,
         "New Layer name Default is : _BREN21_COMPENSATIONPROGRAM", false},
        {"CompensationProgramSleeves", &CProjetDatas::LayerProgramSleeves,
         "New Layer name Default is : _BREN22_COMPENSATIONPROGRAM_SLEEVES", false},
        {"CompensationProgramExcludedSleeves", &CProjetDatas::LayerProgramExcludedSleeves,
         "New Layer name Default is : _BREN22_COMPENSATIONPROGRAM_EXCLUSLEEVES", false},
        {"CompensationProgramRings", &CProjetDatas::LayerProgramRings,
         "New Layer name Default is : _BREN23_COMPENSATIONPROGRAM_RINGS", false},
        {"CompensationProgramExcludedRings", &CProjetDatas::LayerProgramExcludedRings,
         "New Layer name Default is : _BREN23_COMPENSATIONPROGRAM_EXCLURINGS", false},
        {"CompensationProgramExcludeSolids", &CProjetDatas::LayerProgramExcludedSolids,
         "New Layer name Default is : _BREN23_COMPENSATIONPROGRAM_EXCLUSOLIDS", false},
        {"CompensationProgramSettlements", &CProjetDatas::LayerProgramSettlements,
         "New Layer name Default is : _BREN24_COMPENSATIONPROGRAM_SETTLEMENTS", false},
        {"ExcludedSleeves", &CProjetDatas::LayerExcludedSleeves, "New Layer name Default is : _BREN26_EXCLUDEDSLEEVES",
         false},
        {"Sleeves to Solid", &CProjetDatas::LayerSleeveSolids, "", false},
        {"Boreholes to Solid", &CProjetDatas::LayerBoreholeSolids, "", false},
        {"Fans Arrays Cutview Line", &CProjetDatas::LayerFanArrayCutLines,
         "New Layer name Default is :_TESS15_PRES_FAN_ARRAY_XS_ELT", false},
        {"Fans Cutview Line", &CProjetDatas::LayerFanCutLines, "New Layer name Default is : _TESS15_PRES_FAN_XS_ELT",
         false},
        {"Fans Arrays BRENVIK CAD Cutview Line (Old)", &CProjetDatas::LayerFanArrayCutLinesOld,
         "New Layer name Default is : _BREN15_PRES_FAN_ARRAY_XS_ELT", false},
        {"Fans BRENVIK CAD Cutview Line (Old)", &CProjetDatas::LayerFanCutLinesOld,
         "New Layer name Default is : _BREN15_PRES_FAN_XS_ELT", false},
        {"Section Cutview Line", &CProjetDatas::LayerSectionCutLines,
         "New Layer name Default is : _TESS15_PRES_SECTION_XS_ELT", false},
        {"UCS nammed Cutview Line", &CProjetDatas::LayerUcsCutView, "New Layer name Default is : _BREN15_UCSCUTVIEW",
         false},
        {"Data", &CProjetDatas::LayerCutViewData, "New Layer name Default is : _TESS16_DATA", false},
        {"Impacts", &CProjetDatas::LayerImpacts, "New Layer name Default is : _TESS21_IMPACTS", false},
    };
    return layers;
}

// Fields that hold layer names but have no entry in `projectLayers`, hence bare pointers without
// label or text. Code that walks only the other table does not reach these three.
const std::vector<QString CProjetDatas::*>& unlistedProjectLayers()
{
    static const std::vector<QString CProjetDatas::*> layers = {&CProjetDatas::LayerActiveRingExclusion,
                                                                &CProjetDatas::LayerExclusionSolids,
                                                                &CProjetDatas::LayerActiveExclusionSolids};
    return layers;
}

// Works in one pass from left to right and does not look again at text it has put in, so renames
// cannot feed each other: with A to B and B to A, "AB" becomes "BA". A `from` is replaced wherever
// it occurs, not just at the start, and case must match.
QString renamedLayer(const QString& layer, const std::vector<LayerRename>& renames)
{
    QString renamed;
    // The loop has no step of its own: each turn moves `at` on, by the length of the match or by
    // one character.
    for (qsizetype at = 0; at < layer.size();) {
        const LayerRename* longest = nullptr;
        for (const LayerRename& rename : renames) {
            // An empty `from` would match everywhere without moving `at`, and the loop would not
            // end. Among matches the longest wins whatever the list order: with "_BREN1" to "X"
            // and "_BREN12" to "Y", "_BREN12_PIEU" becomes "Y_PIEU". Of two equal ones, the first
            // listed is kept.
            if (!rename.from.isEmpty() && QStringView(layer).sliced(at).startsWith(rename.from) &&
                (!longest || rename.from.size() > longest->from.size()))
                longest = &rename;
        }
        if (longest) {
            renamed += longest->to;
            at += longest->from.size();
        } else {
            renamed += layer[at++];
        }
    }
    return renamed;
}

// Renames records of the layer table only; layer names held in `CProjetDatas` are not touched
// here. Returns one message for each refused layer, so an empty list means that no rename failed.
QStringList applyLayerRenames(OdDbDatabase& database, const std::vector<LayerRename>& renames)
{
    QStringList refusals;
    for (const OdDbObjectId id : openTable(database, OdDb::kLayerTable)->recordIds()) {
        const QString name = symbolName(id);
        const QString renamed = renamedLayer(name, renames);
        // A layer that no rename touches is not opened for writing, nor asked to take the name it
        // already has.
        if (renamed == name)
            continue;
        // The try is inside the loop, so one refusal does not keep the remaining layers from being
        // renamed.
        try {
            // The table refuses a name that is taken or that a layer cannot have.
            if (renamed.trimmed().isEmpty())
                throw OdError(eInvalidSymbolTableName);
            // Opening the record can throw as well as the new name; both end in the same message.
            id.safeOpenForWrite<OdDbLayerTableRecord>()->setName(renamed);
        } catch (const OdError&) {
            // Gives the current name and the one refused, since the error's own text is not kept.
            refusals << FormatText("Le calque %s ne peut pas être renommé %s", name, renamed);
        }
    }
    return refusals;
}
