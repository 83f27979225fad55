/*
 * Copies objects in two phases. Cloning makes blank objects for the source and all that it owns,
 * and notes each pair in the mapping; finish then writes each source to a memory image and reads
 * it into its copy, translating the references on the way. Since every pair is known before the
 * filling starts, references between copied objects may run in circles or point forward.
 */
#include "drawing/database/DeepClone.h"

#include "drawing/database/OdDbProxy.h"
#include "drawing/database/files/AttachedFiles.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"

namespace {

bool isOwnership(OdDb::ReferenceType type)
{
    return type == OdDb::kHardOwner || type == OdDb::kSoftOwner;
}

} // namespace

std::vector<OdDbRawRecord::Reference> referencesOf(const OdDbObject& object)
{
    // The image itself is thrown away; the object is written only so that the callback sees each
    // reference.
    std::vector<OdDbRawRecord::Reference> references;
    OdDbMemoryFiler::imageOf(
        object, object.database(), OdDbDwgFiler::kCopy,
        [&](OdDbObjectId id, OdDb::ReferenceType type) { return references.emplace_back(id, type).id; });
    return references;
}

OdDbObjectId OdDbIdMapping::find(OdDbObjectId source) const
{
    const auto found = m_counterparts.find(source);
    return found == m_counterparts.end() ? OdDbObjectId() : found->second;
}

void OdDbIdMapping::assign(OdDbObjectId source, OdDbObjectId counterpart)
{
    m_counterparts[source] = counterpart;
}

OdDbObjectId OdDbIdMapping::addBlankCopy(OdDbObjectId source, OdDbObjectId newOwner)
{
    const OdDbObjectId copy = m_destination.addBlank(createDbObject(*source.safeOpen()->isA()), newOwner);
    // The pair is noted at once, so that a second reference to the same source finds this copy
    // instead of making another.
    assign(source, copy);
    m_unfilled.emplace_back(source, copy);
    return copy;
}

OdDbObjectId OdDbIdMapping::clone(OdDbObjectId source, OdDbObjectId newOwner)
{
    if (const OdDbObjectId known = find(source); known || !source.isValid())
        return known;

    // Only the entries from here on belong to this call. With 3 pairs already waiting, the copy
    // takes index 3 and two objects that it owns take 4 and 5; the loop reaches these in turn and
    // queues what they own.
    std::size_t next = m_unfilled.size();
    const OdDbObjectId copy = addBlankCopy(source, newOwner);
    if (const auto block = newOwner.open<OdDbBlockTableRecord>(); block && copy.open<OdDbEntity>())
        block->appendLoaded(copy);

    for (; next < m_unfilled.size(); ++next) {
        const auto [original, counterpart] = m_unfilled[next];
        for (const auto& [id, type] : referencesOf(*original.safeOpen())) {
            if (isOwnership(type) && id.isValid() && !find(id))
                addBlankCopy(id, counterpart);
        }
    }
    return copy;
}

OdDbObjectId OdDbIdMapping::translateOutsider(OdDbObjectId source, OdDb::ReferenceType)
{
    return source.database() == &m_destination ? source : OdDbObjectId();
}

OdDbObjectId OdDbIdMapping::translate(OdDbObjectId source, OdDb::ReferenceType type)
{
    if (const OdDbObjectId known = find(source))
        return known;
    // An owned object without a counterpart becomes null, since the copy must not claim an object
    // that belongs to the original.
    return isOwnership(type) || !source.isValid() ? OdDbObjectId() : translateOutsider(source, type);
}

void OdDbIdMapping::fill(const OdDbObject& source, OdDbObject& copy)
{
    const QByteArray image = OdDbMemoryFiler::imageOf(source, source.database(), OdDbDwgFiler::kCopy);
    OdDbMemoryFiler::read(image, copy, &m_destination, OdDbDwgFiler::kCopy,
                          [this](OdDbObjectId id, OdDb::ReferenceType type) { return translate(id, type); });

    // A copy is no member of the original's group, and no boundary of its hatch, unless those were copied too.
    if (!source.persistentReactors().empty()) {
        // Reading would have kept reactors outside the copied set when both lie in one drawing.
        // The list is therefore rebuilt from the source: the owner is replaced by the copy's
        // owner, other reactors by their counterparts, and the rest are dropped.
        OdDbObjectIdArray reactors;
        for (OdDbObjectId reactor : source.persistentReactors()) {
            if (const OdDbObjectId counterpart = reactor == source.ownerId() ? copy.ownerId() : find(reactor))
                reactors.push_back(counterpart);
        }
        copy.editAttachments().reactors = std::move(reactors);
    }
    // Extended data names its application, which needs a record in the destination's own table.
    for (const OdXData& entry : copy.attachments().xData)
        m_destination.findOrAddSymbol(OdDb::kRegAppTable, entry.appName);
    if (copy.isKindOf(OdDbSymbolTableRecord::desc()))
        m_destination.noteSymbolChange();
    // Relative paths start from the drawing's folder, and the other drawing may lie elsewhere.
    if (source.database() != &m_destination)
        moveAttachedFilesOf(copy, attachedFilesFolder(*source.database()), attachedFilesFolder(m_destination));
}

void OdDbIdMapping::finish()
{
    // Filling may clone more.
    for (std::size_t next = 0; next < m_unfilled.size(); ++next) {
        // The pair is taken by value, because fill may add to m_unfilled and move its elements.
        const auto [source, copy] = m_unfilled[next];
        fill(*source.safeOpen(), *copy.safeOpenForWrite());
    }
    // A second pass, so that afterClone finds every copy of this round filled. The queue is
    // emptied first, which leaves the mapping ready for another round.
    for (const auto& [source, copy] : std::exchange(m_unfilled, {})) {
        if (const OdDbObjectPtr object = copy.openForWrite())
            object->afterClone(source, *this);
    }
}

OdDbObjectIdArray deepCloneEntities(const OdDbObjectIdArray& entities, OdDbObjectId blockId)
{
    if (entities.empty())
        return {};
    // The first entity's drawing serves as the destination for the whole list.
    OdDbIdMapping mapping(*entities.front().database());
    OdDbObjectIdArray copies;
    for (OdDbObjectId id : entities) {
        const auto entity = id.open<OdDbEntity>();
        const OdDbProxyData* proxy = entity ? proxyDataOf(*entity) : nullptr;
        // A proxy stands in for an entity of an unknown class and carries flags for what may be
        // done to it; one that forbids cloning is skipped.
        if (entity && (!proxy || proxy->allows(OdDb::kCloningAllowed)))
            copies.push_back(mapping.clone(id, blockId ? blockId : entity->blockId()));
    }
    mapping.finish();
    return copies;
}
