/*
 * Reworks the model space of a freshly imported drawing in two passes. Block names come first,
 * because a reference may take its layer name from its block. Then the block references in model
 * space get their layers and are replaced by their parts, as far as the settings ask for it. Both
 * passes run without undo and under one error handler.
 */
#include "app/files/IfcTransformation.h"

#include "app/CTessarIVApp.h"
#include "app/layers/LayerHelpers.h"
#include "app/text/RepairUtf8Text.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/formats/ImportModule.h"
#include "toolkit/dialogs/MessageBox.h"

namespace {

constexpr const char* kTitle = "IFC Transformation";
constexpr int kLayerColor = 7;

void repairBlockNames(const OdDbDatabase& database)
{
    const auto blocks = openTable(database, OdDb::kBlockTable);
    for (const OdDbObjectId id : blocks->recordIds()) {
        const QString repaired = RepairUtf8Text(symbolName(id));
        // A name that needs no repair is already in the table, so the same test skips it and also
        // keeps a block from taking another's name.
        if (isValidSymbolName(repaired) && !blocks->has(repaired))
            id.safeOpenForWrite<OdDbBlockTableRecord>()->setName(repaired);
    }
}

QString layerNameFor(OdDbObjectId block, const ImportResult& import)
{
    const auto instance = import.ifcInstances.find(block);
    if (theApp().settings().ifcLayersByObjectType && instance != import.ifcInstances.end()) {
        const QString objectType = RepairUtf8Text(instance->second.objectType);
        // The cleaned form only tells whether a usable name remains; the uncleaned one is
        // returned.
        if (!cleanedLayerName(objectType).trimmed().isEmpty())
            return objectType;
    }
    return symbolName(block);
}

void transformReference(OdDbBlockReference& reference, const OdDbBlockTableRecord& space, const ImportResult& import)
{
    const AppSettings& settings = theApp().settings();
    if (settings.ifcLayers) {
        const QString name = layerNameFor(reference.blockTableRecord(), import);
        reference.setLayer(GetOrCreateLayer(*import.database, name, kLayerColor, false));
    }

    OdDbEntityPtrArray parts;
    // A reference that cannot be exploded stays in the drawing, on its new layer if it got one.
    if (!settings.ifcExplode || reference.explode(parts) != eOk)
        return;
    for (const OdDbEntityPtr& part : parts) {
        // Parts start on the layer of their reference. A part that is itself a reference is
        // visited later and then gets a layer by its own object type or block name.
        if (settings.ifcLayers)
            part->setLayer(reference.layerId());
        space.appendOdDbEntity(part);
    }
    reference.erase();
}

void transformReferences(const ImportResult& import)
{
    const auto space = import.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    // Held by reference, since a copy would not show the parts that are appended during the loop.
    const OdDbObjectIdArray& ids = space->allEntityIds();
    theApp().BeginProgress(kTitle, 0, static_cast<int>(ids.size()));
    // The list grows: the parts of an exploded reference are visited in their turn.
    for (size_t i = 0; i < ids.size(); ++i) {
        theApp().SetProgressPos(static_cast<int>(i + 1));
        if (const auto reference = ids[i].openForWrite<OdDbBlockReference>())
            transformReference(*reference, *space, import);
    }
}

} // namespace

void transformIfcDrawing(const ImportResult& import)
{
    const OdDbWithoutUndo partOfOpening(*import.database);
    try {
        repairBlockNames(*import.database);
        transformReferences(import);
    } catch (const std::exception& error) {
        ShowErrorBox(failureText(error), kTitle);
    }
    // Reached after an error too, as the handler above does not leave the function.
    theApp().BeginProgress({}, 0, 0);
}
