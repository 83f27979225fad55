/*
 * Builds a new drawing from the groups of a foreign model. Shapes of a group without a name go
 * straight into model space, while a named group becomes a block with one reference that carries
 * its placement. The camera is set last, because it is fitted to everything that was added.
 */
#include "drawing/formats/foreign/ForeignDrawing.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/formats/foreign/ForeignEntities.h"
#include "drawing/formats/foreign/ForeignModel.h"

namespace {

// Gives a name that the table accepts and does not have yet. "Door|A" becomes "Door_A"; if that is
// taken, the search for an unused name starts from "Door_A_".
QString blockName(const OdDbSymbolTable& blocks, QString wanted)
{
    constexpr int kLongestName = 200;
    wanted = wanted.simplified().left(kLongestName);
    for (QChar& character : wanted) {
        // The letter in front makes the test judge the character alone, not whether it could be a
        // whole name.
        if (character == '|' || !isValidSymbolName(QString("a") + character))
            character = '_';
    }
    return blocks.has(wanted) ? blocks.unusedName(wanted + '_') : wanted;
}

void addShapes(const ForeignGroup& group, const OdDbBlockTableRecord& block)
{
    OdDbDatabase& drawing = *block.database();
    for (const ForeignShape& shape : group.shapes) {
        for (const OdDbEntityPtr& entity : entitiesOf(shape, drawing)) {
            // Layers are made when a shape first names them. A shape without one leaves the
            // entity's layer as it is.
            if (!shape.layer.isEmpty())
                entity->setLayer(drawing.findOrAddSymbol(OdDb::kLayerTable, shape.layer));
            block.appendOdDbEntity(entity);
        }
    }
}

OdDbObjectId addBlock(const ForeignGroup& group, const OdDbBlockTableRecord& space)
{
    const auto blocks = openTableForWrite(*space.database(), OdDb::kBlockTable);
    const auto block = OdDbBlockTableRecord::createObject();
    block->setName(blockName(*blocks, group.name));
    // The block joins the table before it is filled, because addShapes gets the drawing from the
    // block.
    blocks->add(block);
    addShapes(group, *block);

    OdGeMatrix3d placement;
    // Row by row: value 7 lands in row 1, column 3, the shift along Y.
    for (int i = 0; i < 12; ++i)
        placement.entry[i / 4][i % 4] = group.placement[i];
    // Adds the reference to the space, but returns the id of the block, under which the caller
    // files the group's type and definitions.
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(block->objectId());
    // When the reference refuses the placement, the block's entities are moved instead, so the
    // group still shows where it belongs.
    if (reference->setBlockTransform(placement) != eOk) {
        // A reference cannot be skewed.
        for (OdDbObjectId id : block->entityIds())
            id.safeOpenForWrite<OdDbEntity>()->transformBy(placement);
    }
    space.appendOdDbEntity(reference);
    return block->objectId();
}

void showEverything(OdDbDatabase& drawing, const OdDbBlockTableRecord& space)
{
    constexpr double kMargin = 1.05;
    OdGeExtents3d extents;
    for (const auto& entity : space.entities())
        extents.addExt(entity->getGeomExtents());
    if (!extents.isValid())
        return;
    const OdAbstractViewPE view(drawing);
    // The floor keeps the view from shrinking to nothing around a flat extent, such as a single
    // horizontal line, which has no height.
    view.setCamera({.target = extents.center(),
                    .height = std::max(extents.diagonal().y * kMargin, 1e-3),
                    .width = std::max(extents.diagonal().x * kMargin, 1e-3)});
}

} // namespace

ImportResult importForeignModel(const ForeignModel& model, int units)
{
    // A failed reading returns before any drawing is made.
    if (!model.failure.isEmpty())
        return {.status = ImportResult::kBadFile, .cause = model.failure};

    ImportResult result{.status = ImportResult::kSuccess, .database = createDrawing(), .warnings = model.warnings};
    OdDbDatabase& drawing = *result.database;
    // Stays in force until the function returns, so it covers all the edits below.
    const OdDbWithoutUndo importing(drawing);
    drawing.editHeader().insunits = std::int16_t(units);
    const auto space = drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    for (const ForeignGroup& group : model.groups) {
        if (group.name.isEmpty())
            addShapes(group, *space);
        else
            result.ifcInstances[addBlock(group, *space)] = {group.objectType, group.definitions};
    }
    showEverything(drawing, *space);
    return result;
}
