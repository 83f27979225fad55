/*
 * Brings objects from one drawing into another along with the styles, layers, blocks and
 * dictionary entries that they need. The mapping resolves references that leave the copied set: it
 * looks for a namesake in the destination and clones the source only when there is none. Such
 * clones wait in m_pending until finishImport has filled them and can enter them in their table or
 * dictionary under the final name. wblock and insertDrawing are built on this, the first into a
 * new drawing, the second into a new block.
 */
#include "drawing/database/DrawingImport.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/undo/OdDbTransaction.h"

using namespace OdDb;

namespace {

// These records keep their plain name even under a prefix, so they meet the destination's own:
// layer 0 remains layer 0.
bool isAlwaysMerged(SymbolTable table, OdDbObjectId id)
{
    const OdDbHeaderVariables& header = id.database()->header();
    return table == kRegAppTable || id == id.database()->getLayerZeroId() || id == header.linetypeByLayer ||
           id == header.linetypeByBlock || id == header.linetypeContinuous ||
           (table == kLayerTable && symbolName(id).compare(u"Defpoints", Qt::CaseInsensitive) == 0);
}

/// The keys that lead from the named-object dictionary to the object; none when it lies elsewhere.
QStringList dictionaryPath(OdDbObjectId id)
{
    constexpr int kMaxDepth = 8;
    QStringList keys;
    // Climbs from owner to owner and puts each key in front, so an entry Brick of the dictionary
    // ACAD_MATERIAL gives ACAD_MATERIAL, Brick. The limit of eight keys also ends a chain of
    // owners that runs in a circle.
    for (const OdDbObjectId root = id.database()->getNamedObjectsDictionaryId(); id != root;) {
        const auto owner = id.safeOpen()->ownerId().open<OdDbDictionary>();
        if (!owner || owner->nameAt(id).isEmpty() || keys.size() == kMaxDepth)
            return {};
        keys.prepend(owner->nameAt(id));
        id = owner->objectId();
    }
    return keys;
}

bool canBeCopied(OdDbObjectId id)
{
    const auto entity = id.open<OdDbEntity>();
    const OdDbProxyData* proxy = entity ? proxyDataOf(*entity) : nullptr;
    return entity && (!proxy || proxy->allows(kCloningAllowed));
}

} // namespace

OdDbImportMapping::OdDbImportMapping(OdDbDatabase& destination, const QString& namePrefix)
    : OdDbIdMapping(destination), m_namePrefix(namePrefix)
{}

OdDbObjectId OdDbImportMapping::import(OdDbObjectId source)
{
    const OdDbObjectId known = find(source);
    // Treated as a hard pointer, since soft ones are mostly not followed.
    return known || !source.isValid() ? known : translateOutsider(source, kHardPointer);
}

OdDbObjectId OdDbImportMapping::cloneEntry(OdDbObjectId source, OdDbObjectId owner, const QString& name)
{
    const OdDbObjectId copy = clone(source, owner);
    // The name is kept aside because filling gives the copy the name of its source.
    m_pending.push_back({copy, owner, name});
    return copy;
}

void OdDbImportMapping::importEntities(OdDbObjectId sourceBlockId, OdDbObjectId blockId)
{
    // Copies are appended in this order, so the block shows them stacked as in the source.
    for (OdDbObjectId id : sourceBlockId.safeOpen<OdDbBlockTableRecord>()->entityIdsInDrawOrder()) {
        if (canBeCopied(id))
            clone(id, blockId);
    }
}

OdDbObjectId OdDbImportMapping::translateOutsider(OdDbObjectId source, ReferenceType type)
{
    if (source.database() == &destination())
        return source;
    OdDbObjectId counterpart;
    if (const auto record = source.open<OdDbSymbolTableRecord>()) {
        // A viewport refers softly to the layers that it freezes.
        const auto table = record->ownerId().open<OdDbSymbolTable>();
        // Other soft pointers to records become null, so a mere mention does not pull a record
        // into the drawing.
        if (table && (type == kHardPointer || table->kind() == kLayerTable))
            counterpart = importRecord(*record, table->kind());
    } else if (type == kHardPointer) {
        counterpart = importEntry(source);
    }
    // Needed when a namesake was found, as nothing was cloned then and the mapping does not know
    // the pair yet. Later references take the short way through find.
    if (counterpart)
        assign(source, counterpart);
    return counterpart;
}

OdDbObjectId OdDbImportMapping::importRecord(const OdDbSymbolTableRecord& record, SymbolTable table)
{
    const OdDbObjectId source = record.objectId();
    const OdDbObjectId tableId = destination().tableId(table);
    const auto block = source.open<OdDbBlockTableRecord>();
    // Viewport records and layout blocks belong to their own drawing and are not brought along.
    if (table == kViewportTable || table == kViewportEntityTable || (block && block->isLayout()))
        return {};
    // The number of an anonymous block means nothing in another drawing; the table gives it a new one.
    if (block && record.getName().startsWith(u'*'))
        return cloneEntry(source, tableId, record.getName().left(2));
    // A text style without a name stands for a shape file, so it is matched by file name instead.
    if (const auto style = source.open<OdDbTextStyleTableRecord>(); style && record.getName().isEmpty()) {
        const OdDbObjectId same = findShapeFile(destination(), style->data().fileName);
        return same ? same : cloneEntry(source, tableId, {});
    }

    const bool keepsName = isAlwaysMerged(table, source) || record.isDependent() || record.getName().startsWith(u'*');
    // With the prefix Site| the layer Walls is looked up as Site|Walls. Without a prefix it merges
    // with a layer Walls of the destination, whose definition then wins.
    const QString name = keepsName ? record.getName() : m_namePrefix + record.getName();
    const OdDbObjectId namesake = destination().findSymbol(table, name);
    return namesake ? namesake : cloneEntry(source, tableId, name);
}

OdDbObjectId OdDbImportMapping::importEntry(OdDbObjectId source)
{
    QStringList path = dictionaryPath(source);
    // A path of one key is an entry of the root dictionary itself, which is not brought over.
    // Layouts and groups are left out as well.
    if (path.size() < 2 || path.front() == u"ACAD_LAYOUT" || path.front() == u"ACAD_GROUP")
        return {};
    const QString key = path.takeLast();
    auto dictionary = destination().getNamedObjectsDictionaryId().safeOpen<OdDbDictionary>();
    // Missing dictionaries on the way are created, so the entry ends up under the same path as in
    // the source.
    for (const QString& step : path)
        dictionary = dictionary->findOrAddDictionary(step).safeOpen<OdDbDictionary>();
    const OdDbObjectId namesake = dictionary->getAt(key);
    return namesake ? namesake : cloneEntry(source, dictionary->objectId(), key);
}

void OdDbImportMapping::finishImport(OdDbObjectId xrefBlockId)
{
    finish();
    // Runs after finish, since the names set here would otherwise be overwritten by the filling.
    for (const auto& [copy, owner, name] : std::exchange(m_pending, {})) {
        const auto table = owner.openForWrite<OdDbSymbolTable>();
        if (!table) {
            owner.safeOpenForWrite<OdDbDictionary>()->setAt(name, copy.safeOpenForWrite());
            continue;
        }
        // The record is marked as dependent before its name is judged, because only a dependent
        // record may have a | in its name.
        const auto record = copy.safeOpenForWrite<OdDbSymbolTableRecord>();
        if (xrefBlockId && name.startsWith(m_namePrefix))
            record->setDependent(xrefBlockId);
        // Other programs allow names that we refuse, and a damaged file may have one twice.
        const bool isAllowed =
            name.isEmpty() || (isValidSymbolName(name) && (record->isDependent() || !name.contains(u'|')));
        record->setOwnerId({});
        // Nameless records may share the empty name; any other name that is refused or taken is
        // replaced by a free one made from Import.
        record->setName(isAllowed && (name.isEmpty() || !table->has(name)) ? name : table->unusedName("Import"));
        table->add(record);
    }
}

OdDbDatabasePtr wblock(const OdDbObjectIdArray& objects, const OdGePoint3d& basePoint)
{
    const OdDbDatabasePtr database = createDrawing();
    database->editHeader().model.insbase = basePoint;
    OdDbImportMapping mapping(*database);
    std::vector<std::pair<OdDbObjectId, OdDbObjectId>> replaced;
    for (OdDbObjectId id : validIds(objects)) {
        const auto record = id.open<OdDbSymbolTableRecord>();
        const auto table = record ? record->ownerId().open<OdDbSymbolTable>() : nullptr;
        // A new drawing already has records such as layer 0. They cannot be added twice, so the
        // source is cloned beside them for now. Blocks are excluded and go through import.
        const OdDbObjectId own = table && table->kind() != kBlockTable
                                     ? database->findSymbol(table->kind(), record->getName())
                                     : OdDbObjectId();
        if (own)
            replaced.emplace_back(own, mapping.clone(id, own));
        else if (canBeCopied(id))
            mapping.clone(id, database->getModelSpaceId());
        else
            mapping.import(id);
        // Has to follow clone, which led the source to the temporary copy. From here on,
        // references to the source lead to the drawing's own record.
        if (own)
            mapping.assign(id, own);
    }
    mapping.finishImport();
    // Only after finishImport do the temporary copies have contents to hand over. The own record
    // takes them, keeping its identity, and the copy is erased.
    for (const auto& [own, copy] : replaced) {
        const OdDbObjectPtr record = own.safeOpenForWrite();
        record->copyFrom(*copy.safeOpen());
        record->editAttachments().xData = copy.safeOpen()->attachments().xData;
        copy.erase();
    }
    database->clearUndoHistory();
    return database;
}

OdDbObjectId insertDrawing(OdDbDatabase& destination, const QString& blockName, const OdDbDatabase& source)
{
    // The commit comes last, so a failure on the way leaves the transaction uncommitted.
    OdDbTransaction transaction(destination);
    const auto blocks = openTableForWrite(destination, kBlockTable);
    const auto block = OdDbBlockTableRecord::createObject();
    block->setName(blockName);
    block->edit().origin = source.header().model.insbase;
    block->edit().insertUnits = source.header().insunits;
    const OdDbObjectId blockId = blocks->add(block);

    // Inserting a drawing as Door that holds a block Door first clones that block under a free
    // name made from Door_. The pair is then in the mapping, so references to the inner Door find
    // this copy and no search by name takes place.
    OdDbImportMapping mapping(destination);
    // A drawing often holds a block of its own name. Merged by name, the new block would contain itself.
    if (const OdDbObjectId namesake = source.findSymbol(kBlockTable, blockName))
        mapping.cloneEntry(namesake, blocks->objectId(), blocks->unusedName(blockName + u'_'));
    mapping.importEntities(source.getModelSpaceId(), blockId);
    mapping.finishImport();
    transaction.commit();
    return blockId;
}
