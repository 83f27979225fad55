/*
 * Finds objects that can be erased by starting from the candidates and striking out each one that
 * turns out to be used. What the drawing itself needs is struck out first, then the targets of
 * hard pointers and extended data of every live object. noteUse is the one place where a candidate
 * is lost, and it carries the use up to the owners.
 */
#include "drawing/database/Purge.h"

#include "drawing/database/DeepClone.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdAbstractViewPE.h"

using namespace OdDb;

namespace {

/// Deeper than any sound drawing: a damaged one may own itself.
constexpr int kMaxOwnerDepth = 32;

class UseFinder {
public:
    explicit UseFinder(const OdDbObjectIdArray& candidates) : m_unused(candidates.begin(), candidates.end()) {}

    bool isUnused(OdDbObjectId id) const { return m_unused.contains(id); }

    /// The target and its owners are in use, up to the first that the user belongs to as well.
    void noteUse(OdDbObjectId target, OdDbObjectId user = {})
    {
        // A reference from inside the target does not count. An insert of block A that lies in
        // block A leaves A unused, and as the insert is also within the owners of A, the rest of
        // the walk strikes out nothing either. An insert in block B strikes out A. A null target
        // ends the loop at once.
        for (int depth = 0; target.isValid() && depth < kMaxOwnerDepth; ++depth, target = target.open()->ownerId()) {
            if (isUnused(target) && !isWithin(user, target))
                m_unused.erase(target);
        }
    }

private:
    static bool isWithin(OdDbObjectId id, OdDbObjectId owner)
    {
        // An id is within itself, so an object that points to itself is not kept by that. A null
        // user is within nothing.
        for (int depth = 0; id.isValid() && id != owner && depth < kMaxOwnerDepth; ++depth)
            id = id.open()->ownerId();
        return id == owner;
    }

    std::unordered_set<OdDbObjectId> m_unused;
};

void noteWhatEveryDrawingNeeds(UseFinder& uses, const OdDbDatabase& database)
{
    // Filing the header passes each id it holds to the callback; the image itself is dropped. The
    // kind of reference is ignored, so a soft one counts too.
    OdDbMemoryFiler::imageOf(database.header(), nullptr, OdDbDwgFiler::kCopy, [&](OdDbObjectId id, ReferenceType) {
        uses.noteUse(id);
        return id;
    });
    uses.noteUse(database.getLayerZeroId());
    uses.noteUse(database.findSymbol(kTextStyleTable, "Standard"));
    uses.noteUse(database.findSymbol(kRegAppTable, "ACAD"));
    for (OdDbObjectId tile : tiledViewportIds(database))
        uses.noteUse(tile);
    for (const auto& block : openTable(database, kBlockTable)->records<OdDbBlockTableRecord>()) {
        if (block->isLayout())
            uses.noteUse(block->objectId());
    }
}

void noteExtendedData(UseFinder& uses, const OdDbObject& object)
{
    const OdDbDatabase& database = *object.database();
    for (const OdXData& entry : object.attachments().xData) {
        uses.noteUse(database.findSymbol(kRegAppTable, entry.appName), object.objectId());
        // A dimension names its own arrows and text style here.
        for (const OdResBuf& item : entry.items) {
            // Layers are named by their text here, other things by handle. A handle counts only if
            // it leads to a symbol table record that is not erased.
            if (item.code == 1003 && item.holds<QString>())
                uses.noteUse(database.findSymbol(kLayerTable, item.text()), object.objectId());
            else if (const auto record = database.getOdDbObjectId(item.handle()).open<OdDbSymbolTableRecord>())
                uses.noteUse(record->objectId(), object.objectId());
        }
    }
}

} // namespace

OdDbObjectIdArray purge(const OdDbDatabase& database, const OdDbObjectIdArray& candidates)
{
    UseFinder uses(candidates);
    noteWhatEveryDrawingNeeds(uses, database);
    // Unused candidates are users too. If a text style serves only the text in an unused block,
    // the block is returned but the style is not, until the block has been erased and purge is
    // called again.
    for (OdDbObjectId id : database.liveObjects()) {
        const auto object = id.safeOpen();
        for (const auto& [target, type] : referencesOf(*object)) {
            if (type == kHardPointer)
                uses.noteUse(target, id);
        }
        noteExtendedData(uses, *object);
    }
    // Keeps the order of the candidates and leaves out those that are null or already erased.
    OdDbObjectIdArray unused = validIds(candidates);
    std::erase_if(unused, [&](OdDbObjectId id) { return !uses.isUnused(id); });
    return unused;
}

std::unordered_set<OdDbObjectId> layersInUse(const OdDbDatabase& database)
{
    std::unordered_set<OdDbObjectId> layers;
    for (OdDbObjectId id : database.liveObjects()) {
        // Gives null for anything that is no entity.
        if (const auto entity = id.open<OdDbEntity>())
            layers.insert(entity->layerId());
    }
    return layers;
}
