/*
 * Fills block records with the model space of other drawing files, and unloads, binds or detaches
 * them again. loadInto reads a file and calls loadNested for that file's own references, which
 * calls loadInto in turn; a chain of paths stops loops. Records that came with a reference are
 * found by their xrefBlockId, both for erasing and for binding. Load results are kept per block id
 * for the whole process, and xrefStatus and xrefGraph combine them with what the database holds
 * now.
 */
#include "io/xref/XrefLoader.h"

#include "drawing/database/DrawingImport.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/formats/DrawingFile.h"

#include <QFileInfo>

#include <unordered_map>

namespace {

// The records of a reference are looked for in these tables alone, both by eraseDependents and by
// bindXref, so a table left out here keeps its records through either.
constexpr OdDb::SymbolTable kNamedTables[] = {OdDb::kLayerTable, OdDb::kLinetypeTable, OdDb::kTextStyleTable,
                                              OdDb::kDimStyleTable, OdDb::kBlockTable};
/// References of references of references: deeper than that is a loop that paths do not show.
constexpr int kDeepestNesting = 16;

struct LoadedXref {
    XrefStatus status = XrefStatus::kNotFound;
    /// What the file itself referred to, as it was when it was loaded.
    std::vector<XrefNode> nested;
};

/// For the run of the program; the status follows from the files, which may change meanwhile.
std::unordered_map<OdDbObjectId, LoadedXref>& loadedXrefs()
{
    static std::unordered_map<OdDbObjectId, LoadedXref> loaded;
    return loaded;
}

// The two flags tell the kinds apart; attachXref sets exactly one of them.
bool isXref(const OdDbBlockTableRecord& block)
{
    return block.data().isXref || block.data().isOverlay;
}

/// Those of the drawing itself; those that came inside another are loaded with it.
std::vector<OdSmartPtr<const OdDbBlockTableRecord>> xrefBlocks(const OdDbDatabase& database)
{
    // Gathered before any is handed out, so callers can load references, which adds and erases
    // block records, while they go through the result.
    std::vector<OdSmartPtr<const OdDbBlockTableRecord>> blocks;
    for (OdDbObjectId id : database.tableId(OdDb::kBlockTable).safeOpen<OdDbSymbolTable>()->recordIds()) {
        if (auto block = id.open<OdDbBlockTableRecord>(); block && isXref(*block) && !block->xrefBlockId())
            blocks.push_back(std::move(block));
    }
    return blocks;
}

/// The paths of the drawings being loaded, outermost first.
using LoadingChain = std::vector<QString>;

/// The references of a drawing read from a file, loaded into it, and what became of each.
std::vector<XrefNode> loadNested(OdDbDatabase& database, LoadingChain& chain);

// Leaves the block record itself in place, so insertions of it keep their target.
void eraseContents(const OdDbBlockTableRecord& block)
{
    for (OdDbObjectId id : block.entityIds())
        id.erase();
}

/// The records that came with the reference, and their contents.
void eraseDependents(OdDbObjectId blockId)
{
    OdDbDatabase& database = *blockId.database();
    for (OdDb::SymbolTable table : kNamedTables) {
        for (OdDbObjectId id : database.tableId(table).safeOpen<OdDbSymbolTable>()->recordIds()) {
            const auto record = id.open<OdDbSymbolTableRecord>();
            // The block of the reference itself is spared, since it must survive a reload.
            if (!record || record->xrefBlockId() != blockId || id == blockId)
                continue;
            // Layers and styles do not open as a block and are erased directly; a block loses its
            // entities first.
            if (const auto block = id.open<OdDbBlockTableRecord>())
                eraseContents(*block);
            id.erase();
        }
    }
}

/// Copies the model space of the file into the block.
XrefNode loadInto(OdDbObjectId blockId, LoadingChain& chain)
{
    const auto block = blockId.safeOpenForWrite<OdDbBlockTableRecord>();
    OdDbDatabase& host = *block->database();
    XrefNode node{block->getName(), block->data().xrefPath, XrefStatus::kNotFound, blockId, block->data().isOverlay};
    // Emptied before the file is sought, so a failed load leaves an empty block, which xrefStatus
    // relies on to report the failure.
    eraseContents(*block);

    // Until the file is read, the layers, linetypes and styles that came with the reference are all that the drawing
    // has of it, with what the user set on them: a reference that is not found keeps them as they came.
    const QString path = odHostAppServices().findFile(block->data().xrefPath, &host, OdDbHostAppServices::kXRefDrawing);
    if (path.isEmpty())
        return node;
    // The canonical form resolves links and relative parts, so one file reached by two spellings
    // is recognised as the same.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // If a.dwg refers to b.dwg and that back to a.dwg, the chain holds both when a.dwg comes up
    // again, and the inner one is left unresolved. A chain that already holds 16 paths accepts no
    // further file.
    if (std::ranges::find(chain, canonical) != chain.end() || std::ssize(chain) >= kDeepestNesting) {
        node.status = XrefStatus::kUnresolved;
        return node;
    }
    OdDbDatabasePtr source;
    try {
        source = readDrawingFile(path).database;
    } catch (const OdError& error) {
        odHostAppServices().warning("xref", QString("%1 : %2").arg(block->getName(), error.description()));
        node.status = XrefStatus::kUnresolved;
        return node;
    }
    // Done once the file has been read, so an unreadable file also leaves the earlier records
    // alone.
    eraseDependents(blockId);
    chain.push_back(canonical);
    // The file's own references are filled first, inside the source database, so that their
    // contents are there when its model space is copied below. The path stays in the chain just
    // for that time; a sibling may use the same file.
    node.children = loadNested(*source, chain);
    chain.pop_back();

    // The prefix keeps imported names apart from those of the drawing: layer WALLS of reference
    // "site" becomes "site|WALLS".
    OdDbImportMapping mapping(host, block->getName() + u'|');
    mapping.importEntities(source->getModelSpaceId(), blockId);
    mapping.finishImport(blockId);
    // The base point of the file becomes the origin of the block, so insertions are placed
    // relative to it.
    block->edit().origin = source->header().model.insbase;
    node.status = XrefStatus::kLoaded;
    return node;
}

std::vector<XrefNode> loadNested(OdDbDatabase& database, LoadingChain& chain)
{
    std::vector<XrefNode> nodes;
    for (const auto& block : xrefBlocks(database)) {
        // Overlays and unloaded references are not read and keep this status; the others take
        // theirs from loadInto.
        XrefNode node{block->getName(), block->data().xrefPath, XrefStatus::kUnloaded, {}, block->data().isOverlay};
        // An overlay shows only in the drawing that names it, not in those that refer to that drawing.
        if (!block->data().isOverlay && !block->data().isUnloaded) {
            const XrefNode loaded = loadInto(block->objectId(), chain);
            node.status = loaded.status;
            node.children = loaded.children;
        }
        // With a null id the dialog shows the nested reference but offers no action on it.
        node.blockId = {};
        nodes.push_back(std::move(node));
    }
    return nodes;
}

XrefStatus load(OdDbObjectId blockId)
{
    const auto block = blockId.open<OdDbBlockTableRecord>();
    LoadingChain chain;
    // The drawing itself heads the chain, so a reference back to it is caught. A drawing without a
    // file name starts with an empty chain.
    if (const QString& host = block->database()->filename(); !host.isEmpty())
        chain.push_back(QFileInfo(host).canonicalFilePath());
    XrefNode node = loadInto(blockId, chain);
    // Stored for failures too, replacing the result of any earlier load.
    loadedXrefs()[blockId] = {node.status, std::move(node.children)};
    return node.status;
}

bool isReferenced(OdDbObjectId blockId)
{
    OdDbDatabase& database = *blockId.database();
    for (OdDbObjectId id : database.tableId(OdDb::kBlockTable).safeOpen<OdDbSymbolTable>()->recordIds()) {
        const auto owner = id.open<OdDbBlockTableRecord>();
        // Insertions inside another reference do not count. Those in layouts and ordinary blocks
        // do, even if such a block is inserted nowhere.
        if (!owner || (isXref(*owner) && id != blockId))
            continue;
        for (const auto& reference : owner->entities<OdDbBlockReference>()) {
            if (reference->blockTableRecord() == blockId)
                return true;
        }
    }
    return false;
}

} // namespace

// Loads the direct references of a drawing and returns a message for each one that failed; a
// failure does not stop the rest.
QStringList loadXrefs(OdDbDatabase& database)
{
    QStringList unloadable;
    for (const auto& block : xrefBlocks(database)) {
        if (block->data().isUnloaded) {
            loadedXrefs()[block->objectId()] = {XrefStatus::kUnloaded, {}};
            continue;
        }
        const XrefStatus status = load(block->objectId());
        if (status == XrefStatus::kNotFound)
            unloadable
                << QString("Référence externe introuvable : %1 (%2)").arg(block->getName(), block->data().xrefPath);
        else if (status == XrefStatus::kUnresolved)
            unloadable
                << QString("Référence externe non chargée : %1 (%2)").arg(block->getName(), block->data().xrefPath);
    }
    return unloadable;
}

XrefStatus reloadXref(OdDbObjectId blockId)
{
    // The flag is cleared before loading because xrefStatus looks at it first: left set, it would
    // report the reference as unloaded whatever the outcome.
    if (const auto block = blockId.openForWrite<OdDbBlockTableRecord>(); block && block->data().isUnloaded)
        block->edit().isUnloaded = false;
    return load(blockId);
}

// Keeps the block, its path and its insertions, so that reloadXref can fill it again.
void unloadXref(OdDbObjectId blockId)
{
    const auto block = blockId.safeOpenForWrite<OdDbBlockTableRecord>();
    eraseContents(*block);
    eraseDependents(blockId);
    block->edit().isUnloaded = true;
    loadedXrefs()[blockId] = {XrefStatus::kUnloaded, {}};
}

// Turns the reference into an ordinary block of the drawing. Its records lose their owner and
// prefix, entities on replaced layers move over, and then the reference flags go. Insertions need
// no change, since the block keeps its id.
bool bindXref(OdDbObjectId blockId)
{
    const auto block = blockId.openForWrite<OdDbBlockTableRecord>();
    if (!block || !isXref(*block))
        return false;
    // Any other status means there are no current contents to take over, and the path needed to
    // fetch them would be cleared below.
    if (const XrefStatus status = xrefStatus(blockId);
        status != XrefStatus::kLoaded && status != XrefStatus::kUnreferenced)
        return false;
    OdDbDatabase& database = *block->database();
    const QString prefix = block->getName() + u'|';
    // Records whose plain name the drawing has already are replaced by the drawing's own.
    std::unordered_map<OdDbObjectId, OdDbObjectId> replacedLayers;
    for (OdDb::SymbolTable table : kNamedTables) {
        const auto records = database.tableId(table).safeOpenForWrite<OdDbSymbolTable>();
        for (OdDbObjectId id : records->recordIds()) {
            const auto record = id.openForWrite<OdDbSymbolTableRecord>();
            if (!record || record->xrefBlockId() != blockId || id == blockId)
                continue;
            // For the block "site" the prefix is 5 characters long, so "site|WALLS" becomes
            // "WALLS".
            const QString plainName = record->getName().mid(prefix.size());
            record->setDependent({});
            // Only a layer gives way to its namesake. A linetype, style or block whose plain name
            // is taken keeps its own definition and gets an unused name built from the plain one
            // and an underscore.
            if (const OdDbObjectId namesake = records->getAt(plainName); table == OdDb::kLayerTable && namesake) {
                replacedLayers[id] = namesake;
                continue;
            }
            record->setName(records->has(plainName) ? records->unusedName(plainName + u'_') : plainName);
        }
    }
    // Entities on a replaced layer may sit in any block, so the whole database is searched. This
    // must come before the layers are erased, or the entities would be left on erased layers.
    for (OdDbObjectId id : database.liveObjects()) {
        const auto entity = id.open<OdDbEntity>();
        if (const auto replaced = entity ? replacedLayers.find(entity->layerId()) : replacedLayers.end();
            replaced != replacedLayers.end())
            id.safeOpenForWrite<OdDbEntity>()->setLayer(replaced->second);
    }
    for (const auto& [layer, namesake] : replacedLayers)
        layer.erase();
    block->edit().isXref = false;
    block->edit().isOverlay = false;
    block->edit().xrefPath.clear();
    loadedXrefs().erase(blockId);
    return true;
}

bool detachXref(OdDbObjectId blockId)
{
    const auto block = blockId.openForWrite<OdDbBlockTableRecord>();
    if (!block || !isXref(*block))
        return false;
    OdDbDatabase& database = *block->database();
    // Insertions are erased in all blocks, before the block itself, so that none is left pointing
    // to an erased record.
    for (OdDbObjectId id : database.tableId(OdDb::kBlockTable).safeOpen<OdDbSymbolTable>()->recordIds()) {
        for (const auto& reference : id.safeOpen<OdDbBlockTableRecord>()->entities<OdDbBlockReference>()) {
            if (reference->blockTableRecord() == blockId)
                reference->objectId().erase();
        }
    }
    eraseContents(*block);
    eraseDependents(blockId);
    blockId.erase();
    loadedXrefs().erase(blockId);
    return true;
}

OdDbObjectId attachXref(OdDbDatabase& database, const QString& path, const QString& name, bool isOverlay)
{
    const auto blocks = openTableForWrite(database, OdDb::kBlockTable);
    // Checked before anything is created, so a duplicate name leaves the drawing unchanged.
    if (blocks->has(name))
        throw OdError(eDuplicateKey, QString("Le dessin a déjà un bloc nommé %1.").arg(name));
    const auto block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    block->edit().isXref = !isOverlay;
    block->edit().isOverlay = isOverlay;
    block->edit().xrefPath = path;
    // The block must be in the table before loading, because load opens it by its id.
    const OdDbObjectId blockId = blocks->add(block);
    // The outcome is not returned: a reference whose file cannot be read stays attached, and the
    // caller asks xrefStatus.
    load(blockId);
    return blockId;
}

// The order of the tests matters: the unloaded flag outranks a recorded failure, and a failure
// outranks the question whether the block is inserted anywhere.
XrefStatus xrefStatus(OdDbObjectId blockId)
{
    const auto block = blockId.open<OdDbBlockTableRecord>();
    if (!block || !isXref(*block))
        return XrefStatus::kUnresolved;
    if (block->data().isUnloaded)
        return XrefStatus::kUnloaded;
    // Undo brings contents back without the loader, so the contents tell; a failure leaves the block empty.
    const auto found = loadedXrefs().find(blockId);
    // A record of kUnloaded with the flag no longer set is not a failure; the flag was turned back
    // without a load.
    const bool hasFailed = found != loadedXrefs().end() && found->second.status != XrefStatus::kLoaded &&
                           found->second.status != XrefStatus::kUnloaded;
    if (hasFailed && block->entityIds().empty())
        return found->second.status;
    return isReferenced(blockId) ? XrefStatus::kLoaded : XrefStatus::kUnreferenced;
}

// The status of a direct reference is worked out now, while what lies inside it is taken from its
// last load and is absent if there was none.
XrefNode xrefGraph(const OdDbDatabase& database)
{
    XrefNode root{QFileInfo(database.filename()).completeBaseName(), database.filename()};
    for (const auto& block : xrefBlocks(database)) {
        XrefNode& node = root.children.emplace_back();
        node = {block->getName(), block->data().xrefPath, xrefStatus(block->objectId()), block->objectId(),
                block->data().isOverlay};
        if (const auto found = loadedXrefs().find(block->objectId()); found != loadedXrefs().end())
            node.children = found->second.nested;
    }
    return root;
}

// Uses the same search as loadInto, so it names the file that a reload would read now; without a
// block the result is empty.
QString xrefFoundPath(OdDbObjectId blockId)
{
    const auto block = blockId.open<OdDbBlockTableRecord>();
    return block ? odHostAppServices().findFile(block->data().xrefPath, block->database(),
                                                OdDbHostAppServices::kXRefDrawing)
                 : QString();
}
