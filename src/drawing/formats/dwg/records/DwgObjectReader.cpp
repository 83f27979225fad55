/*
 * Turns the records of a file into database objects, one `read` for each place in the object list,
 * then one `finish` when all are in. A record goes through its common fields, an unwrapping if it
 * is a proxy, and its class's own fields, before the object is placed in the database. Whatever
 * depends on objects that may come later is only noted in member lists, which `finish` works off.
 * These lists hold plain pointers to objects that have been handed to the database, so the objects
 * must live until then.
 */
#include "drawing/formats/dwg/records/DwgObjectReader.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/objects/OdDbColor.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/formats/DrawingAudit.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/records/DwgProxyHeader.h"
#include "drawing/formats/dwg/records/DwgRecordFrame.h"

namespace {

QString subject(const QString& className, std::uint64_t handle)
{
    return QString("%1(%2)").arg(className, OdDbHandle{handle}.toString());
}

// The lambda is generic because the entity and the object proxy are separate classes that are set
// up alike.
OdDbObjectPtr createProxy(std::shared_ptr<const OdDbForeignClass> originalClass, bool isWrapped)
{
    const auto with = [&](const auto& proxy) -> OdDbObjectPtr {
        proxy->editProxy().originalClass = originalClass;
        proxy->editProxy().isWrapped = isWrapped;
        return proxy;
    };
    return originalClass->isEntity ? with(OdDbProxyEntity::createObject()) : with(OdDbProxyObject::createObject());
}

} // namespace

DwgObjectReader::DwgObjectReader(OdDbDatabase& database, const DwgFormat& format,
                                 const std::vector<DwgClassEntry>& classes, DwgSolidPayloads payloads,
                                 DwgDamage& damage)
    : m_database(database), m_format(format), m_payloads(std::move(payloads)), m_damage(damage)
{
    // The built-in classes go in first and the class section last; `try_emplace` keeps the first
    // entry, so the file cannot redefine a number that is already taken.
    const auto isEntity = [](const OdRxClass* rxClass) { return rxClass->isDerivedFrom(OdDbEntity::desc()); };
    for (const OdRxClass* rxClass : odrxClasses()) {
        if (rxClass->info().dwgType != 0 && rxClass->factory().create)
            m_types.try_emplace(rxClass->info().dwgType, Type{rxClass, {rxClass->info(), isEntity(rxClass)}});
    }
    // Assigned, not emplaced, to replace any entry from the loop above: without an `rxClass`, a
    // proxy record is never read as an ordinary object of the proxy class.
    for (const OdRxClass* proxy : {OdDbProxyEntity::desc(), OdDbProxyObject::desc()})
        m_types[proxy->info().dwgType] = {nullptr, {proxy->info(), isEntity(proxy)}};
    for (const DwgClassEntry& entry : classes) {
        const OdRxClass* rxClass = odrxFindClass(entry.description.info.name);
        // A class is used only if it can create objects and agrees with the file on being an
        // entity, since that decides which common fields are read. Otherwise its records become
        // proxies.
        const bool fits = rxClass && rxClass->isDerivedFrom(OdDbObject::desc()) && rxClass->factory().create &&
                          isEntity(rxClass) == entry.description.isEntity;
        m_types.try_emplace(entry.number, Type{fits ? rxClass : nullptr, entry.description});
    }
}

// The reference stays valid when later calls add types, because an `unordered_map` does not move
// its elements. `readRecord` relies on this while `unwrapProxy` looks up a second type.
const DwgObjectReader::Type& DwgObjectReader::typeOf(int number)
{
    if (const auto found = m_types.find(number); found != m_types.end())
        return found->second;
    if (number >= DwgType::kFirstClass)
        throw OdError(eDamagedFile, "Classe inconnue");
    // An unknown number below 500 gets a description without a class, so its records are kept as
    // proxies; from 500 on the class section must know it.
    return m_types[number] = {nullptr, fixedTypeDescription(number)};
}

// An error costs one record only: it is noted and counted as lost, and the caller can go on with
// the next place.
void DwgObjectReader::read(QByteArrayView objects, const DwgObjectPlace& place)
{
    try {
        DwgRecordFrame frame = DwgRecordFrame::at(objects, place.offset, m_format.version);
        if (frame.handle != place.handle)
            throw OdError(eDamagedFile, "Un autre objet est à sa place");
        // The first record with a handle wins. The second is noted, but not counted as lost.
        if (m_database.getOdDbObjectId({place.handle}))
            return m_damage.note(subject("Objet", place.handle), "Listé deux fois", "Lu une fois");
        readRecord(frame);
        // A wrong checksum is only noted, and the object stays. A record that could not be read
        // does not get this far.
        if (!frame.hasRightChecksum())
            m_damage.checkSum(subject(typeOf(frame.type).description.info.name, frame.handle), false);
    } catch (const OdError& error) {
        ++m_lostCount;
        m_damage.note(subject("Objet", place.handle), error.description(), "Supprimé");
    }
}

void DwgObjectReader::readRecord(DwgRecordFrame& frame)
{
    const Type& type = typeOf(frame.type);
    const bool isEntity = type.description.isEntity;
    DwgBitReader& body = frame.body;
    DwgCommonFields common;
    std::vector<DwgExtendedData> extendedData = readExtendedData(body);
    if (isEntity && body.bit())
        common.properties.proxyGraphics =
            body.bytes(m_format.version >= OdDb::kR2010 ? body.bitLongLong() : body.rawLong());
    // Before 2000 the start of the references is filed at this point of the body, so it has to be
    // read after the graphics and before the split.
    const std::uint64_t referencesStart = m_format.version < OdDb::kR2000 ? body.rawLong() : frame.referencesStart;

    OwnFields fields{&type, m_format, DwgInStreams::split(body, referencesStart, m_format.hasTextStream()),
                     frame.handle};
    // This filer moves `fields.streams` itself, so after the common fields the streams stand at
    // the class's own.
    DwgInFiler file(m_format, &m_database, fields.streams, frame.handle);
    common.fileOwnership(file, isEntity);
    if (isEntity)
        common.fileEntity(file);
    if (frame.type == DwgType::kProxyEntity || frame.type == DwgType::kProxyObject)
        unwrapProxy(fields);

    const OdDbObjectPtr object = readOwnFields(fields);
    // Asks the class of the object that came out, not the type of the record, which may have ended
    // up as a proxy.
    if (object->isA()->info().isCustom)
        common.properties.proxyGraphics.clear();
    place(object, frame.handle, common);
    // Decoding waits for `finish`, because the applications and layers it names may not have been
    // read yet.
    if (!extendedData.empty())
        m_extendedData.emplace_back(object.get(), std::move(extendedData));
}

// Replaces the type and format of the proxy record by those of the object inside. The header is
// read from the shared streams, which then stand at the wrapped fields.
void DwgObjectReader::unwrapProxy(OwnFields& fields)
{
    DwgInFiler file(m_format, &m_database, fields.streams, fields.handle);
    DwgProxyHeader header;
    header.fileDwg(file, fields.type->description.info.dwgType);
    const Type& original = typeOf(header.classNumber);
    // The common fields have already been read as those of an entity or of an object, so the
    // original class must be of the same kind.
    if (original.description.isEntity != fields.type->description.isEntity)
        throw OdError(eDamagedFile, "Classe de proxy incohérente");
    fields.type = &original;
    // One that is wrapped only for its version stands under its own name again in that version.
    fields.isWrapped = header.version == std::uint32_t(m_format.version) || header.isFromDxf;
    // The wrapped fields keep the encoding of the version they were written in, which may differ
    // from that of the file.
    fields.format.version = OdDb::DwgVersion(header.version);
    fields.format.maintenance = header.maintenance;
    fields.isFromDxf = header.isFromDxf;
    if (fields.format.hasTextStream() && !m_format.hasTextStream() && !fields.isFromDxf) {
        // An older file has no text stream, so a wrapped record of 2007 or later carries its texts
        // within its values. These are split once more, at their end; the references stay those of
        // the outer record.
        const DwgInStreams nested = DwgInStreams::split(fields.streams.values, fields.streams.values.end(), true);
        fields.streams.values = nested.values;
        fields.streams.texts = nested.texts;
    }
}

OdDbObjectPtr DwgObjectReader::readOwnFields(const OwnFields& fields)
{
    const Type& type = *fields.type;
    if (type.rxClass && !fields.isFromDxf) {
        try {
            const OdDbObjectPtr object = createDbObject(*type.rxClass);
            fill(*object, fields);
            return object;
        } catch (const OdError& error) {
            // Counted in either case, but only an error other than `eMakeMeProxy` is noted as
            // damage.
            ++m_keptAsProxyCount;
            if (error.code() != eMakeMeProxy) {
                m_damage.note(subject(type.rxClass->name(), fields.handle), error.description(),
                              "Conservé comme proxy");
            }
        }
    }
    if (!type.rxClass && isLaterClassOfOwnApplication(type.description))
        ++m_keptAsProxyCount;
    const OdDbObjectPtr proxy = createProxy(m_database.fileExtras().foreignClass(type.description), fields.isWrapped);
    // Starts again at the first own field, whatever the attempt above consumed. If this fails too,
    // the error reaches `read` and the object is lost.
    fill(*proxy, fields);
    return proxy;
}

// `fields` is taken by value on purpose: the filer moves the readers of this copy, and the
// caller's remain at the start for a second attempt.
void DwgObjectReader::fill(OdDbObject& object, OwnFields fields)
{
    DwgInFiler file(fields.format, &m_database, fields.streams, fields.handle);
    file.setCustom(object.isA()->info().isCustom);
    file.setFromDxf(fields.isFromDxf);
    if (const auto payload = m_payloads.find(fields.handle); payload != m_payloads.end())
        file.setSolidPayload(payload->second);
    object.dwgInFields(file);
    // Noted only after `dwgInFields` has returned. An object that threw is dropped together with
    // its list, and a chain pointing into it would dangle.
    if (file.chain().ids)
        m_chains.push_back(file.chain());
}

void DwgObjectReader::place(const OdDbObjectPtr& object, std::uint64_t handle, DwgCommonFields& common)
{
    std::erase(common.reactors, OdDbObjectId());
    if (!common.reactors.empty() || common.extensionDictionary) {
        object->editAttachments().reactors = std::move(common.reactors);
        object->editAttachments().extensionDictionary = common.extensionDictionary;
    }
    object->setOwnerId(common.owner);
    // Such an entity only says which space it is in; the owner is set in `finish`, when the block
    // records of the spaces are known.
    if (common.space != DwgCommonFields::kOwnerIsFiled)
        m_ownerless.emplace_back(object.get(), common.space);
    if (auto* entity = dynamic_cast<OdDbEntity*>(object.get())) {
        // Has to be asked before the properties are moved away in the next statement.
        if (common.properties.colorObject)
            m_bookColored.push_back(entity);
        entity->editProperties() = std::move(common.properties);
        if (m_format.version < OdDb::kR2004)
            m_nextHandles[handle] = common.hasAdjacentNeighbours ? handle + 1 : common.next.handle().value;
    }
    m_database.addLoadedObject(object, {handle});
}

void DwgObjectReader::finish()
{
    for (const DwgEntityChain& chain : m_chains)
        followChain(chain);
    // Must come before the loop below, which takes the owners from the header.
    findSpaces();
    const OdDbHeaderVariables& header = m_database.header();
    for (const auto& [entity, space] : m_ownerless)
        entity->setOwnerId(space == DwgCommonFields::kPaperSpace ? header.paperSpace : header.modelSpace);
    for (OdDbEntity* entity : m_bookColored) {
        OdDbEntity::Properties& properties = entity->editProperties();
        if (const auto book = properties.colorObject.open<OdDbColor>())
            properties.color = book->color();
    }
    decodeAllExtendedData();
}

/// A chain that breaks leaves its later entities to the audit, which gives them back to their owner.
void DwgObjectReader::followChain(const DwgEntityChain& chain)
{
    // `extract` removes each link as it is used, so an entity enters one list at most, and a chain
    // that runs in a circle ends. With 0x31 to 0x33 filed and 0x32 lost, the list keeps 0x31 and
    // the break is noted at 0x32.
    for (std::uint64_t handle = chain.first.handle().value;;) {
        const auto link = m_nextHandles.extract(handle);
        if (!link) {
            // An empty list starts with a zero handle and ends here without a note.
            if (handle != 0)
                m_damage.note(subject("Objet", handle), "Liste d'entités interrompue", "Reconstruite");
            return;
        }
        chain.ids->push_back(m_database.getOdDbObjectId({handle}));
        // Tested after the entity is added, so a list whose first and last are the same gets its
        // one entry.
        if (handle == chain.last.handle().value)
            return;
        handle = link.mapped();
    }
}

/// The header variables name both spaces, unless they are lost.
void DwgObjectReader::findSpaces()
{
    OdDbHeaderVariables& header = m_database.editHeader();
    for (const auto& [space, name] : {std::pair(&header.modelSpace, OdDbBlockTableRecord::kModelSpaceName),
                                      std::pair(&header.paperSpace, OdDbBlockTableRecord::kPaperSpaceName)}) {
        // A space that the header names is left alone; the search through all objects is only for
        // a missing one, which stays null if no block has its name.
        if (*space)
            continue;
        const OdDbObjectIdArray all = m_database.liveObjects();
        const auto found = std::ranges::find_if(all, [name = name](OdDbObjectId id) {
            return id.open<OdDbBlockTableRecord>() && symbolName(id).compare(name, Qt::CaseInsensitive) == 0;
        });
        *space = found == all.end() ? OdDbObjectId() : *found;
    }
}

void DwgObjectReader::decodeAllExtendedData()
{
    for (const auto& [object, all] : m_extendedData) {
        for (const DwgExtendedData& data : all) {
            try {
                // Uses the format of the file even for an unwrapped proxy, since extended data
                // lies outside the wrapped part. A failure drops the data of one application and
                // keeps the others.
                object->editAttachments().xData.push_back(decodeExtendedData(data, m_format, m_database));
            } catch (const OdError&) {
                m_damage.note(subject(object->isA()->name(), object->handle().value), "Données étendues endommagées",
                              "Supprimé");
            }
        }
    }
}
