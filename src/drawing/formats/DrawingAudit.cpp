/*
 * Mends a loaded drawing in place and returns a row for what it found, then offers helpers that
 * word other findings for readers. The audit works on a list of the objects that were live when it
 * began, and its steps build on each other: tables and root first, then the two spaces, then
 * ownership of entities, and only then the removal of orphans. Once every object has been placed
 * or dealt with, loading is resolved and the defaults are filled in, so that entities can fall
 * back on layer 0 and ByLayer. The remaining steps read references by filing an object into memory
 * with a hook that sees each target and hands it back unchanged. The functions after the class
 * keep no state.
 */
#include "drawing/formats/DrawingAudit.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbMarks.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

const QString kMissing = "Introuvable";
const QString kRemoved = "Supprimé";

QString nameOf(const OdDbObject& object, OdDbHandle handle)
{
    return QString("%1(%2)").arg(object.isA()->name(), handle.toString());
}

// A null id is not dangling, and neither is one whose object was erased: only an id that leads to
// no object at all counts. So what this audit erases does not make its referrers dangling.
bool isDangling(OdDbObjectId id)
{
    return id && !id.openEvenErased();
}

// Serves for one run, because run() moves the findings out. The list of objects is fixed at
// construction, so loops over it may add blocks and tables to the database without disturbing the
// iteration.
class Audit {
public:
    explicit Audit(OdDbDatabase& database) : m_database(database), m_objects(database.liveObjects()) {}

    std::vector<OdDbAuditFinding> run()
    {
        mendTables();
        mendRootDictionary();
        mendSpaces();
        mendEntityLists();
        removeOrphans();
        // Comes after the owners and lists are mended, and before the layers and defaults, which
        // work on the resolved objects.
        m_database.resolveLoadedObjects();
        mendLayers();
        completeAndReport();
        // Objects that completion has just made are not visited, since the ids come from the
        // initial list.
        for (OdDbObjectId id : liveIds(m_objects)) {
            if (const auto entity = id.openForWrite<OdDbEntity>())
                mendEntity(*entity);
            // mendEntity may have erased the object by now; the callee then finds nothing to open
            // and returns.
            reportDanglingReferences(id);
        }
        return std::move(m_findings);
    }

private:
    void note(const OdDbObject& object, const QString& value, const QString& validation, const QString& remedy)
    {
        m_findings.push_back({nameOf(object, object.handle()), value, validation, remedy});
    }

    // Records a finding whether or not the erasure took place. A proxy for a class that is not an
    // entity is erased without asking its permissions.
    void remove(OdDbObject& object, const QString& missingThing)
    {
        // A proxy may forbid it.
        const OdDbProxyData* proxy = proxyDataOf(object);
        const bool isAllowed = !proxy || !proxy->originalClass->isEntity || proxy->allows(OdDb::kEraseAllowed);
        if (isAllowed)
            object.erase();
        note(object, missingThing, kMissing, kRemoved);
        // Relies on note() having just appended the row; nothing may be added to the findings
        // between the two.
        m_findings.back().isFixed = isAllowed;
    }

    // Gives the first match in the initial list, or a null id. It dereferences each opened object
    // unchecked, so it must run before the audit erases anything; its two callers are the first
    // steps.
    template <class Matches>
    OdDbObjectId findObject(Matches matches) const
    {
        const auto found = std::ranges::find_if(m_objects, [&](OdDbObjectId id) { return matches(*id.open()); });
        return found == m_objects.end() ? OdDbObjectId() : *found;
    }

    // For each kind of table, keeps the header's one if it is of the right class, else adopts the
    // first such table among the objects, else makes a new one. The records are then gathered in
    // the same way in all three cases.
    void mendTables()
    {
        for (int kind = 0; kind < OdDb::kSymbolTableCount; ++kind) {
            const OdRxClass* tableClass = symbolTableClass(OdDb::SymbolTable(kind));
            const auto isTable = [&](const OdDbObject& object) { return object.isKindOf(tableClass); };
            // A reference into the header, so the assignments below repair the header itself.
            OdDbObjectId& id = m_database.editHeader().tables[kind];
            if (!id.isValid() || !isTable(*id.open())) {
                // If no table is found, the exchange leaves the id null, which leads to the
                // creation below.
                const OdDbObjectId lost = std::exchange(id, findObject(isTable));
                if (id)
                    m_findings.push_back({tableClass->name(), "Référence " + lost.handle().toString(), kMissing,
                                          "Table " + id.handle().toString()});
            }
            if (!id) {
                id = m_database.addOdDbObject(createDbObject(*tableClass), {});
                // A missing viewport entity table is made without a finding.
                if (kind != OdDb::kViewportEntityTable)
                    m_findings.push_back({tableClass->name(), "Table", kMissing, "Recréée"});
            }
            listRecords(*id.safeOpenForWrite<OdDbSymbolTable>());
        }
    }

    // Claims for this table every object of its record class, wherever it said it belonged. A
    // record that the table lists gets a finding only if its owner was another; one that it does
    // not list is added and reported as such.
    void listRecords(OdDbSymbolTable& table)
    {
        // The record made here serves only to learn the class that this table holds.
        const OdRxClass* recordClass = table.createRecord()->isA();
        const OdDbObjectIdArray ids = table.recordIds();
        const std::unordered_set<OdDbObjectId> listed(ids.begin(), ids.end());
        for (OdDbObjectId id : m_objects) {
            if (!id.open()->isKindOf(recordClass))
                continue;
            const auto record = id.safeOpenForWrite<OdDbSymbolTableRecord>();
            // Read before the owner is overwritten, because the finding names the old one.
            const OdDbObjectId owner = record->ownerId();
            record->setOwnerId(table.objectId());
            if (listed.contains(id)) {
                if (owner != table.objectId())
                    note(*record, "Propriétaire " + owner.handle().toString(), "Autre que sa table", "Sa table");
                continue;
            }
            table.add(record);
            note(*record, record->getName(), "Absent de sa table", "Ajouté");
        }
    }

    void mendRootDictionary()
    {
        OdDbObjectId& root = m_database.editHeader().namedObjects;
        if (root.open<OdDbDictionary>())
            return;
        // The root is recognised by being exactly a dictionary, not a derived class, and having no
        // owner; a nested dictionary names its parent and is passed over. When none qualifies, the
        // header's id is left null and nothing is reported here.
        const OdDbObjectId lost = std::exchange(root, findObject([](const OdDbObject& object) {
                                                    return object.isA() == OdDbDictionary::desc() && !object.ownerId();
                                                }));
        if (root)
            m_findings.push_back({"En-tête", "Dictionnaire " + lost.handle().toString(), kMissing,
                                  "Dictionnaire " + root.handle().toString()});
    }

    // A space whose id leads nowhere is made again under that handle, so its entities still name
    // the right owner. An id that is null, or that opens as something else, has no handle worth
    // keeping: the block is then looked up by name, or added.
    void mendSpaces()
    {
        OdDbHeaderVariables& header = m_database.editHeader();
        for (const auto& [space, name] : {std::pair(&header.modelSpace, OdDbBlockTableRecord::kModelSpaceName),
                                          std::pair(&header.paperSpace, OdDbBlockTableRecord::kPaperSpaceName)}) {
            if (isDangling(*space))
                restoreBlock(*space, name);
            else if (!space->open<OdDbBlockTableRecord>()) {
                const OdDbObjectId lost = std::exchange(*space, m_database.findOrAddSymbol(OdDb::kBlockTable, name));
                m_findings.push_back({"En-tête", "Référence " + lost.handle().toString(), kMissing, name});
            }
        }
    }

    /// Under its old handle, so that its entities and its references find it again.
    void restoreBlock(OdDbObjectId id, const QString& name)
    {
        const auto block = OdDbBlockTableRecord::createObject();
        block->setName(name);
        m_database.addLoadedObject(block, id.handle());
        openTableForWrite(m_database, OdDb::kBlockTable)->add(block);
        note(*block, name, kMissing, "Recréé");
    }

    /// An entity that a list holds belongs to that list's owner; any other goes back to the owner that it names.
    void mendEntityLists()
    {
        std::unordered_set<OdDbObjectId> listed;
        for (OdDbObjectId owner : m_objects) {
            for (OdDbObjectId id : entitiesOf(*owner.open())) {
                const auto entity = id.openForWrite<OdDbEntity>();
                // The first list to hold an entity claims it. If blocks A and B both list a line
                // and A comes first, the line's owner becomes A, and B's entry is skipped because
                // the insertion fails.
                if (!entity || !listed.insert(id).second || entity->ownerId() == owner)
                    continue;
                note(*entity, "Propriétaire " + entity->ownerId().handle().toString(), "Autre que sa liste",
                     "Propriétaire " + owner.handle().toString());
                entity->setOwnerId(owner);
            }
        }
        // A block that was just made again is not in the initial list, so its entities were not
        // seen above. They reach it here, through the owner that they name.
        for (OdDbObjectId id : m_objects) {
            if (const auto entity = id.openForWrite<OdDbEntity>(); entity && !listed.contains(id))
                giveBack(*entity);
        }
    }

    // Includes the begin and end marks of a block and the end of a sequence, so that these also
    // count as listed. An id among them that does not open as an entity is skipped by the caller.
    static OdDbObjectIdArray entitiesOf(const OdDbObject& owner)
    {
        OdDbObjectIdArray ids;
        if (const auto* block = dynamic_cast<const OdDbBlockTableRecord*>(&owner)) {
            ids = block->entityIds();
            ids.insert(ids.end(), {block->beginId(), block->endId()});
        } else if (const OdDbSubEntities* parts = owner.subEntities()) {
            for (const auto& part : parts->all())
                ids.push_back(part->objectId());
            ids.push_back(parts->sequenceEnd());
        }
        return ids;
    }

    // Places an entity that no list holds. Ordinary entities join their block, vertices and
    // attributes join the parts of their owner, and what fits neither is removed. An owner that is
    // alive but has no list of either kind leaves the entity as it is, with no finding.
    void giveBack(OdDbEntity& entity)
    {
        const bool isMark = dynamic_cast<const OdDbMark*>(&entity);
        const bool isPart = entity.dxfName() == u"VERTEX" || entity.dxfName() == u"ATTRIB";
        const auto* begin = dynamic_cast<const OdDbBlockBegin*>(&entity);
        // The model space exists by now, as the spaces were mended earlier. A vertex or attribute
        // without an owner also passes here, but is then removed, because a block does not take
        // parts.
        if (!entity.ownerId())
            entity.setOwnerId(m_database.getModelSpaceId());
        // Entities that share a lost owner end up together: if three lines name the missing handle
        // 2F, the first makes the block "Récupéré_2F" under that handle, and the other two find it
        // there. A block begin supplies the real name if it has one. Parts and other marks do not
        // bring a block back.
        if (isDangling(entity.ownerId()) && !isPart && (begin || !isMark)) {
            const QString name = begin ? begin->loadedName() : QString();
            restoreBlock(entity.ownerId(), name.isEmpty() ? "Récupéré_" + entity.ownerId().handle().toString() : name);
        }

        // Opened after the restoration, so that it yields the block just made under the same id.
        const OdDbObjectPtr owner = entity.ownerId().openForWrite();
        const auto block = odCast<OdDbBlockTableRecord>(owner);
        OdDbSubEntities* parts = owner ? owner->subEntities() : nullptr;
        if (block && !isMark && !isPart)
            block->appendLoaded(entity.objectId());
        else if (parts && isPart)
            parts->appendLoaded(entity.objectId());
        else if (!owner || block || parts)
            return remove(entity, "Propriétaire");
        else
            return;
        note(entity, "Propriétaire " + owner->handle().toString(), "Ne la contient pas", "Ajoutée");
    }

    // Handles owners that lead nowhere. The root dictionary and the tables merely lose the
    // reference, since the drawing needs them; other objects that are not entities are removed.
    // Entities are skipped because giveBack has already decided about them.
    void removeOrphans()
    {
        for (OdDbObjectId id : m_objects) {
            const OdDbObjectPtr object = id.openForWrite();
            if (!object || !isDangling(object->ownerId()))
                continue;
            if (id == m_database.getNamedObjectsDictionaryId() || odCast<OdDbSymbolTable>(object)) {
                note(*object, "Propriétaire " + object->ownerId().handle().toString(), kMissing, "Aucun");
                object->setOwnerId({});
            } else if (!odCast<OdDbEntity>(object))
                remove(*object, "Propriétaire " + object->ownerId().handle().toString());
        }
    }

    void mendLayers()
    {
        for (const auto& layer : openTable(m_database, OdDb::kLayerTable)->records<OdDbLayerTableRecord>()) {
            // The reference is cleared before completeAndReport records what was dangling. A null
            // id is not dangling, so the same loss is not reported a second time there.
            if (const OdDbObjectId linetype = layer->linetypeObjectId(); isDangling(linetype)) {
                note(*layer, "Type de ligne " + linetype.handle().toString(), kMissing, "Continuous");
                // Completing the drawing gives it Continuous, even when that record is the one lost.
                upgradeOpen(*layer)->setLinetypeObjectId({});
            }
        }
    }

    /// Only the symbol records are reported: many sound files lack the newer dictionaries. A reference that led
    /// nowhere and now leads to a default, such as a layer's lost linetype, is reported too.
    void completeAndReport()
    {
        // These lists, and the references gathered below, must be taken before completeDrawing,
        // which changes what they are compared with.
        const OdDbObjectIdArray before = m_database.liveObjects();
        const std::unordered_set<OdDbObjectId> known(before.begin(), before.end());
        std::vector<OdDbObjectIdArray> referencesBefore;
        for (OdDbObjectId id : before)
            referencesBefore.push_back(referencesOf(id));
        const OdDbObjectIdArray headerBefore = referencesOf({});
        completeDrawing(m_database);
        for (OdDbObjectId id : m_database.liveObjects()) {
            if (const auto record = id.open<OdDbSymbolTableRecord>(); record && !known.contains(id))
                m_findings.push_back({record->isA()->name(), record->getName(), kMissing, "Valeurs par défaut"});
        }
        reportDefaultedReferences({}, headerBefore);
        for (std::size_t i = 0; i < before.size(); ++i)
            reportDefaultedReferences(before[i], referencesBefore[i]);
    }

    /// In the order of the object's listing; the header's for a null id.
    OdDbObjectIdArray referencesOf(OdDbObjectId id) const
    {
        OdDbObjectIdArray targets;
        // Returns the target untouched: the filing is done only for the ids it passes through
        // here, and its image is dropped.
        const auto note = [&](OdDbObjectId target, OdDb::ReferenceType) {
            targets.push_back(target);
            return target;
        };
        if (!id)
            OdDbMemoryFiler::imageOf(m_database.header(), nullptr, OdDbDwgFiler::kCopy, note);
        else if (const auto object = id.open())
            OdDbMemoryFiler::imageOf(*object, &m_database, OdDbDwgFiler::kUndo, note);
        return targets;
    }

    // Compares the two listings position by position. With a missing X, going from [A, X] to [A,
    // D] gives one finding for X; if X is still there, nothing is said here, and the later pass
    // over references can report it. A position that no longer exists counts as changed.
    void reportDefaultedReferences(OdDbObjectId id, const OdDbObjectIdArray& before)
    {
        const OdDbObjectIdArray after = referencesOf(id);
        const auto holder = id.open();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!isDangling(before[i]) || (i < after.size() && after[i] == before[i]))
                continue;
            m_findings.push_back({holder ? nameOf(*holder, id.handle()) : "En-tête",
                                  "Référence " + before[i].handle().toString(), kMissing, "Valeur par défaut"});
        }
    }

    // Opening by class catches a layer that is null, lost or of another kind. Each finding is
    // written before the field is replaced, because it shows the old handle.
    void mendEntity(OdDbEntity& entity)
    {
        OdDbEntity::Properties& own = entity.editProperties();
        if (!own.layer.open<OdDbLayerTableRecord>()) {
            note(entity, "Calque " + own.layer.handle().toString(), kMissing, "0");
            own.layer = m_database.getLayerZeroId();
        }
        // A null linetype is left alone; only one that is set and does not open as a linetype
        // falls back to ByLayer.
        if (own.linetype && !own.linetype.open<OdDbLinetypeTableRecord>()) {
            note(entity, "Type de ligne " + own.linetype.handle().toString(), kMissing, "ByLayer");
            own.linetype = m_database.header().linetypeByLayer;
        }
        const auto* reference = dynamic_cast<const OdDbBlockReference*>(&entity);
        // The name is tested as well as the class, so that an entity derived from a block
        // reference but filed under another name is not removed for want of a block.
        if (entity.dxfName() == u"INSERT" && reference && !reference->blockTableRecord().open<OdDbBlockTableRecord>())
            remove(entity, "Bloc");
    }

    /// Such a reference opens as nothing and is saved as null, so there is nothing more to mend.
    void reportDanglingReferences(OdDbObjectId id)
    {
        const auto object = id.open();
        if (!object)
            return;
        OdDbMemoryFiler::imageOf(*object, &m_database, OdDbDwgFiler::kUndo,
                                 [&](OdDbObjectId target, OdDb::ReferenceType type) {
                                     // Soft references that lead nowhere are passed over; only
                                     // hard ones are reported.
                                     if (isDangling(target) && (type == OdDb::kHardOwner || type == OdDb::kHardPointer))
                                         note(*object, "Référence " + target.handle().toString(), kMissing, "Null");
                                     return target;
                                 });
    }

    OdDbDatabase& m_database;
    /// Those that the file had.
    const OdDbObjectIdArray m_objects;
    std::vector<OdDbAuditFinding> m_findings;
};

} // namespace

std::vector<OdDbAuditFinding> auditLoadedDrawing(OdDbDatabase& database)
{
    return Audit(database).run();
}

// Counts the objects that refer to each made record, and notes separately whether the header does.
// Applications named in extended data are looked up by name, since they are not among the filed
// references.
std::vector<OdDbAuditFinding> madeRecordFindings(OdDbDatabase& database, const OdDbObjectIdArray& made)
{
    const std::unordered_set<OdDbObjectId> wanted(made.begin(), made.end());
    std::unordered_map<OdDbObjectId, int> users;
    std::unordered_set<OdDbObjectId> namedByHeader;
    const auto hook = [&](std::unordered_set<OdDbObjectId>& used) {
        return [&](OdDbObjectId target, OdDb::ReferenceType) {
            if (wanted.contains(target))
                used.insert(target);
            return target;
        };
    };
    OdDbMemoryFiler::imageOf(database.header(), nullptr, OdDbDwgFiler::kCopy, hook(namedByHeader));
    // The header points to the standard linetypes of its own accord, whatever the file says.
    namedByHeader.erase(database.header().linetypeContinuous);
    for (OdDbObjectId id : database.liveObjects()) {
        const auto object = id.open();
        // A table only lists its records.
        if (!object || odCast<OdDbSymbolTable>(object))
            continue;
        // A set for each object, so that an object naming the same record several times counts
        // once.
        std::unordered_set<OdDbObjectId> used;
        OdDbMemoryFiler::imageOf(*object, &database, OdDbDwgFiler::kUndo, hook(used));
        // What a record owns does not use it.
        used.erase(object->ownerId());
        for (const OdXData& entry : object->attachments().xData) {
            if (const OdDbObjectId application = database.findSymbol(OdDb::kRegAppTable, entry.appName);
                wanted.contains(application))
                used.insert(application);
        }
        for (OdDbObjectId target : used)
            ++users[target];
    }

    std::vector<OdDbAuditFinding> findings;
    for (OdDbObjectId id : made) {
        const auto record = id.open<OdDbSymbolTableRecord>();
        if (!record)
            continue;
        const auto owner = record->ownerId().open();
        // Shows the class of the table that holds the record, or the record's own class if its
        // owner does not open.
        const QString table = (owner ? owner : record)->isA()->name();
        const int count = users[id];
        const bool isInHeader = namedByHeader.contains(id);
        // With three users and the header, the row reads "Sans définition, utilisé par 3 objet(s)
        // et l'en-tête"; with the header alone, the count is left out. A record with neither is
        // reported as a missing default.
        if (count == 0 && !isInHeader) {
            findings.push_back({table, record->getName(), kMissing, "Valeurs par défaut"});
            continue;
        }
        QStringList usedBy;
        if (count > 0)
            usedBy << QString("%1 objet(s)").arg(count);
        if (isInHeader)
            usedBy << "l'en-tête";
        findings.push_back({table, record->getName(), "Sans définition, utilisé par " + usedBy.join(" et "), "Créé"});
    }
    return findings;
}

// Both the name and the value show the handle passed in, not the one the object now bears.
OdDbAuditFinding duplicateHandleFinding(const OdDbObject& object, OdDbHandle handle)
{
    return {nameOf(object, handle), "Identifiant " + handle.toString(), "Déjà utilisé", "Nouvel identifiant"};
}

bool isLaterClassOfOwnApplication(const OdDbForeignClass& unknown)
{
    // A class known by name is one that this program has, so it cannot be a later one.
    if (odrxFindClass(unknown.info.name))
        return false;
    // "BRENVIKVIEW | Description: ..." and "BRENVIKVIEW|Description: ..." are the same application.
    const auto application = [](const QString& appName) { return appName.section('|', 0, 0).trimmed(); };
    const QString theirs = application(unknown.info.appName);
    // An empty application name is refused first, as it would otherwise match any custom class
    // whose own is empty. Only custom classes are compared, ignoring case.
    return !theirs.isEmpty() && std::ranges::any_of(odrxClasses(), [&](const OdRxClass* ours) {
        return ours->info().isCustom && application(ours->info().appName).compare(theirs, Qt::CaseInsensitive) == 0;
    });
}

bool isLaterClassOfOwnApplication(const OdDbProxyData& proxy)
{
    // A proxy that does not know its original class answers false.
    return proxy.originalClass && isLaterClassOfOwnApplication(*proxy.originalClass);
}

QString keptAsTheyCameWarning(int count)
{
    return QString("%1 objet(s) illisible(s), conservé(s) tel(s) quel(s).").arg(count);
}
