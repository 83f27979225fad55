/*
 * Works out a block's draw order from entity handles and the substitutes lent to some of them. A
 * change takes the full order, rearranges it and has setFullDrawOrder build the entries anew, so
 * entries are not patched one by one. Cloning does the same from the original's order. The block
 * record's entityIdsInDrawOrder is defined here too, and falls back on the plain order when there
 * is no table.
 */
#include "drawing/database/objects/OdDbSortentsTable.h"

#include "drawing/database/DeepClone.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"

#include <unordered_set>

ODRX_DEFINE(OdDbSortentsTable, OdDbObject,
            {.name = "AcDbSortentsTable", .dxfName = "SORTENTSTABLE", .since = OdDb::kR13})

namespace {
const QString kKey = QStringLiteral("ACAD_SORTENTS");
}

OdDbObjectIdArray OdDbBlockTableRecord::entityIdsInDrawOrder() const
{
    const auto table = extensionEntry(kKey).open<OdDbSortentsTable>();
    return table ? table->sorted(entityIds()) : entityIds();
}

OdSmartPtr<OdDbSortentsTable> OdDbSortentsTable::forBlock(OdDbObjectId blockId)
{
    const auto block = blockId.safeOpen<OdDbBlockTableRecord>();
    auto table = block->extensionEntry(kKey).openForWrite<OdDbSortentsTable>();
    if (!table) {
        table = createObject();
        upgradeOpen(*block)->createExtensionDictionary()->setAt(kKey, table);
    }
    // Set on an existing table as well, since fullDrawOrder finds the entities through it.
    table->m_block = blockId;
    return table;
}

OdDbObjectIdArray OdDbSortentsTable::sorted(OdDbObjectIdArray ids) const
{
    // The sort handle 0 comes last.
    std::unordered_map<OdDbObjectId, std::uint64_t> lent;
    for (const Entry& entry : m_entries)
        lent[entry.entity] = entry.sortHandle.isNull() ? UINT64_MAX : entry.sortHandle.value;

    std::vector<std::pair<std::uint64_t, OdDbObjectId>> keyed;
    keyed.reserve(ids.size());
    for (OdDbObjectId id : ids) {
        const auto found = lent.find(id);
        // An entity without an entry sorts by its own handle. If 12 is lent 10 and 10 is lent 12,
        // then 10, 11, 12 are drawn as 12, 11, 10.
        keyed.emplace_back(found == lent.end() ? id.handle().value : found->second, id);
    }
    // Stable, so that entities with equal sort handles keep the order they came in.
    std::ranges::stable_sort(keyed, {}, [](const auto& pair) { return pair.first; });
    std::ranges::transform(keyed, ids.begin(), [](const auto& pair) { return pair.second; });
    return ids;
}

OdDbObjectIdArray OdDbSortentsTable::fullDrawOrder() const
{
    const auto block = m_block.open<OdDbBlockTableRecord>();
    return block ? sorted(block->entityIds()) : OdDbObjectIdArray();
}

// Hands the entities' own handles out again, ascending, along the wanted order. For 10, 12, 11 the
// entity 10 is in place and gets no entry, 12 is lent 11, and 11 is lent 12. As no handle beyond
// these is lent, a later entity with a higher one still comes on top.
void OdDbSortentsTable::setFullDrawOrder(const OdDbObjectIdArray& backToFront)
{
    assertWriteEnabled();
    OdDbObjectIdArray byHandle = backToFront;
    std::sort(byHandle.begin(), byHandle.end());
    m_entries.clear();
    for (std::size_t i = 0; i < backToFront.size(); ++i) {
        if (backToFront[i] != byHandle[i])
            m_entries.push_back({backToFront[i], byHandle[i].handle()});
    }
}

void OdDbSortentsTable::moveToEnd(const OdDbObjectIdArray& ids, bool isTop)
{
    const std::unordered_set moved(ids.begin(), ids.end());
    OdDbObjectIdArray order = fullDrawOrder();
    // Those for which the test holds go to the front, which is the back of the drawing. For the
    // top these are the entities not moved, for the bottom the moved ones. Ids from other blocks
    // never occur in the order.
    std::ranges::stable_partition(order, [&](OdDbObjectId id) { return moved.contains(id) != isTop; });
    setFullDrawOrder(order);
}

void OdDbSortentsTable::afterClone(OdDbObjectId original, const OdDbIdMapping& mapping)
{
    // The sort handles mean nothing among the new handles.
    OdDbObjectIdArray order = original.safeOpen<OdDbSortentsTable>()->fullDrawOrder();
    // The order is read from the original and then translated to the clones; validIds drops
    // entities that have no valid counterpart.
    for (OdDbObjectId& id : order)
        id = mapping.find(id);
    setFullDrawOrder(validIds(order));
}

std::vector<OdDbSortentsTable::Entry> OdDbSortentsTable::liveEntries() const
{
    std::vector<Entry> entries = m_entries;
    std::erase_if(entries, [](const Entry& entry) { return !entry.entity.isValid(); });
    return entries;
}

void OdDbSortentsTable::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    std::vector<Entry> live = liveEntries();
    std::erase_if(live, [&](const Entry& entry) { return !file.reachesFile(entry.entity); });
    file.softPointer(m_block);
    // Only a file gets the filtered list. Filing in memory keeps the entries of erased entities.
    file.list(file.isFile() && file.isWriting() ? live : m_entries, [&](Entry& entry) {
        file(entry.sortHandle);
        file.softPointer(entry.entity);
    });
}

void OdDbSortentsTable::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbSortentsTable");
    std::vector<Entry> live = liveEntries();
    file(330, m_block);
    file.list(331, file.isWriting() ? live : m_entries, [&](Entry& entry) {
        // The entity comes before its sort handle here, after it in DWG.
        file(331, entry.entity);
        file(5, entry.sortHandle);
    });
}
