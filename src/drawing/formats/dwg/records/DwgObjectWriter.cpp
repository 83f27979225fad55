/*
 * Turns the live objects of a drawing into the records of a DWG file's section of objects. The
 * constructor settles which objects the file can hold, and references to any others are then
 * written as null. During write, fileRecord fills the shared streams for one object and
 * appendRecord joins them and frames the result with a size and a checksum, so the two have to run
 * as a pair. Class numbers, solid payloads and further notes of losses arise in that pass, so
 * their accessors give complete answers only after write has returned.
 */
#include "drawing/formats/dwg/records/DwgObjectWriter.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/records/DwgCommonFields.h"
#include "drawing/formats/dwg/records/DwgExtendedData.h"
#include "drawing/formats/dwg/records/DwgProxyHeader.h"
#include "drawing/formats/dwg/records/ProxyGraphicsRecorder.h"

namespace {

constexpr char kKnownOnlyAsDxf[] = "Objets inconnus lus en DXF, non enregistrés en DWG";
constexpr char kNoPlaceInVersion[] = "Objets que cette version ne peut pas contenir, non enregistrés";
constexpr char kTextCut[] = "Textes trop longs, tronqués";
constexpr char kExtendedDataLost[] = "Données étendues non enregistrées";
constexpr char kDxfTagsLost[] = "Données lues en DXF que ce format ne garde pas, non enregistrées";

/// Before the 2000 format a viewport keeps its view in the extended data of "ACAD".
std::vector<OdXData> extendedDataOf(const OdDbObject& object, OdDb::DwgVersion version)
{
    // A copy, so that adding the view below leaves the object's own attachments as they were.
    std::vector<OdXData> xData = object.attachments().xData;
    const auto* viewport = dynamic_cast<const OdDbViewport*>(&object);
    if (!viewport || version >= OdDb::kR2000)
        return xData;
    // The view items go in front of those already stored under the name, and the old entry is
    // erased, so that the two become one. View items (a, b) and stored items (c) end up as a
    // single entry (a, b, c) at the end of the array.
    const auto own = std::ranges::find(xData, QString("ACAD"), &OdXData::appName);
    OdResBufList items = viewport->legacyViewData();
    if (own != xData.end()) {
        items.insert(items.end(), own->items.begin(), own->items.end());
        xData.erase(own);
    }
    xData.push_back({"ACAD", items});
    return xData;
}

/// A kept record stands as it is only in a file of its own version.
bool needsWrapping(const OdDbProxyData& proxy, OdDb::DwgVersion version)
{
    // A record that was wrapped before stays wrapped even when the versions agree.
    return proxy.record.version != version || proxy.isWrapped;
}

} // namespace

DwgObjectWriter::DwgObjectWriter(OdDbDatabase& database, const DwgFormat& format)
    : m_database(database), m_format(format), m_objects(database.liveObjects())
{
    // Gathered first and removed after the loop, because leaveOut shrinks the very list that is
    // being walked here.
    std::unordered_set<OdDbObjectId> unheld;
    for (OdDbObjectId id : m_objects) {
        // canHold also notes a loss when it refuses, so a second call for the same object would
        // note it again.
        if (!canHold(*id.open()))
            unheld.insert(id);
        // What an external reference shows comes from its file each time the drawing is opened.
        if (const auto block = id.open<OdDbBlockTableRecord>();
            block && (block->data().isXref || block->data().isOverlay)) {
            const OdDbObjectIdArray shown = block->entityIds();
            unheld.insert(shown.begin(), shown.end());
        }
    }
    leaveOut(std::move(unheld));
    // Must come after leaveOut and before linkNeighbours, which looks here to skip the objects
    // that stay out.
    m_contents = {&database, {m_objects.begin(), m_objects.end(), m_objects.size()}};
    // From 2004 on a block's entities are filed as a full list. Before that, ownedEntities files
    // just the first and the last, and a reader follows the links between neighbours to reach the
    // others.
    if (format.version >= OdDb::kR2004)
        return;
    for (OdDbObjectId id : m_objects) {
        if (const auto block = id.open<OdDbBlockTableRecord>()) {
            linkNeighbours(block->entityIds());
        } else if (const OdDbSubEntities* subEntities = id.open()->subEntities()) {
            OdDbObjectIdArray ids;
            for (const auto& entity : subEntities->all())
                ids.push_back(entity->objectId());
            linkNeighbours(std::move(ids));
        }
    }
}

bool DwgObjectWriter::canHold(const OdDbObject& object)
{
    const OdDbProxyData* proxy = proxyDataOf(object);
    // A proxy is judged by the class that it stands for, not by the proxy class itself.
    const int type = (proxy ? proxy->originalClass->info : object.isA()->info()).dwgType;
    // These two types depend on the version alone, and are dropped without a note.
    if (type == DwgType::kViewportEntityTable || type == DwgType::kViewportEntityRecord)
        return m_format.version < OdDb::kR2004;
    if (!proxy)
        return true;
    // R13 and R14 cannot say in which version a proxy's record was written: only those of the file's own fit.
    const bool fitsVersion = (m_format.version >= OdDb::kR2000 || proxy->record.version == m_format.version) &&
                             (m_format.version >= OdDb::kR2013 || proxy->record.solidPayload.isEmpty());
    // A missing DWG record is given as the reason before an unsuitable version is. A solid payload
    // fits only from 2013 on, where fileRecord passes it on apart from the record.
    if (!proxy->hasDwgRecord || !fitsVersion)
        m_losses.note(proxy->hasDwgRecord ? kNoPlaceInVersion : kKnownOnlyAsDxf, object);
    return proxy->hasDwgRecord && fitsVersion;
}

/// With all that they own.
void DwgObjectWriter::leaveOut(std::unordered_set<OdDbObjectId> ids)
{
    // The test adds an object to the set as soon as its owner is in it, but an object listed
    // before its owner may already have been passed over, hence the repeated passes. With block B
    // left out and the order vertex, polyline, B, the first pass removes the polyline and B, the
    // second the vertex, and the third finds nothing and ends the loop.
    while (!ids.empty() && std::erase_if(m_objects, [&](OdDbObjectId id) {
                               return ids.contains(id) || (ids.contains(id.open()->ownerId()) && ids.insert(id).second);
                           }) > 0) {
    }
}

void DwgObjectWriter::linkNeighbours(OdDbObjectIdArray ids)
{
    // Done before pairing, so that the links close over a gap: if the middle one of three entities
    // stays out, the first names the third as its next.
    std::erase_if(ids, [this](OdDbObjectId id) { return !m_contents.objects.contains(id); });
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Neighbours neighbours{i > 0 ? ids[i - 1] : OdDbObjectId(),
                                    i + 1 < ids.size() ? ids[i + 1] : OdDbObjectId()};
        const std::uint64_t handle = ids[i].handle().value;
        // Only neighbours that do not follow from the handle are stored. For handles 0x20, 0x21
        // and 0x22 the middle entity gets no entry, while the outer two get one, since each has a
        // null neighbour on one side. commonFields relies on a missing entry meaning consecutive
        // handles.
        if (neighbours.previous.handle().value != handle - 1 || neighbours.next.handle().value != handle + 1)
            m_neighbours[ids[i]] = neighbours;
    }
}

void DwgObjectWriter::write(DwgContainer& container)
{
    QByteArray& section = container.sections[DwgSection::kObjects];
    if (m_format.version >= OdDb::kR2004)
        appendBytes(section, std::uint32_t(0x0DCA));
    container.objectPlaces.reserve(m_objects.size());
    for (OdDbObjectId id : m_objects) {
        // Taken before the record is appended, while the size of the section is still the offset
        // at which the record will start. The bytes put in front of the first record from 2004 on
        // are counted too.
        container.objectPlaces.push_back({id.handle().value, std::uint64_t(section.size())});
        appendRecord(section, fileRecord(*id.open()));
    }
}

// Each call counts one more object of the class, so it may run only once for a record: typeNumber
// calls it for records that are not wrapped, writeOwnFields for those that are.
int DwgObjectWriter::classNumber(const OdDbForeignClass& description)
{
    // For a new name the default is the next free index, which doubles as the sign that the class
    // has yet to be added. The third class met thus gets kFirstClass + 2, and later objects of it
    // find the same number.
    const int index = m_classIndexes.value(description.info.name, m_classes.size());
    if (index == int(m_classes.size())) {
        m_classIndexes.insert(description.info.name, index);
        m_classes.push_back({std::uint16_t(DwgType::kFirstClass + index), description});
    }
    ++m_classes[index].objectCount;
    return m_classes[index].number;
}

const OdDbSimplifiable* DwgObjectWriter::simplifiableOf(const OdDbObject& object)
{
    // The first object of a class settles the answer for the whole class; try_emplace leaves an
    // existing entry untouched.
    const auto [known, isNew] = m_isSimplifiable.try_emplace(object.isA(), false);
    if (isNew)
        known->second = dynamic_cast<const OdDbSimplifiable*>(&object) != nullptr;
    return known->second ? dynamic_cast<const OdDbSimplifiable*>(&object) : nullptr;
}

int DwgObjectWriter::typeNumber(const OdDbObject& object, const OdDbProxyData* proxy)
{
    // The record goes under the proxy's own type. The number of the original class follows in the
    // proxy header, which is why classNumber is not called here.
    if (proxy && needsWrapping(*proxy, m_format.version))
        return object.isA()->info().dwgType;
    const OdDbFileFormat format{OdDb::kDwg, m_format.version};
    const OdDbSimplifiable* simplifiable = simplifiableOf(object);
    // The class may differ from the object's own when this version stores it in a simpler form,
    // and the type has to match the fields that are filed.
    const OdRxClass* filedClass = simplifiable ? simplifiable->classIn(format) : object.isA();
    if (simplifiable && simplifiable->losesDetailIn(format))
        m_losses.note(kSavedSimpler, object);
    const OdRxClassInfo& info = proxy ? proxy->originalClass->info : filedClass->info();
    if (hasFixedType(info, m_format.version))
        return info.dwgType;
    return classNumber(proxy ? *proxy->originalClass : OdDbForeignClass{info, object.isKindOf(OdDbEntity::desc())});
}

DwgCommonFields DwgObjectWriter::commonFields(const OdDbObject& object, const OdDbEntity* entity) const
{
    DwgCommonFields common{.owner = object.ownerId(),
                           .reactors = object.persistentReactors(),
                           .extensionDictionary = object.extensionDictionary()};
    if (!entity)
        return common;
    const OdDbHeaderVariables& header = m_database.header();
    // An entity owned by neither space, such as one in an ordinary block, keeps the default value
    // and is placed by its owner.
    if (common.owner == header.modelSpace)
        common.space = DwgCommonFields::kModelSpace;
    else if (common.owner == header.paperSpace)
        common.space = DwgCommonFields::kPaperSpace;
    common.properties = entity->properties();
    if (!common.properties.layer.isValid())
        common.properties.layer = m_database.getLayerZeroId();
    // The map is empty from 2004 on, so there the default stands.
    if (const auto found = m_neighbours.find(object.objectId()); found != m_neighbours.end()) {
        common.hasAdjacentNeighbours = false;
        common.previous = found->second.previous;
        common.next = found->second.next;
    }
    return common;
}

void DwgObjectWriter::writeGraphics(const OdDbEntity& entity)
{
    // Custom classes are drawn afresh for this version; others pass on the graphics that they were
    // stored with.
    const QByteArray graphics = entity.isA()->info().isCustom ? recordProxyGraphics(entity, m_format.version)
                                                              : entity.properties().proxyGraphics;
    DwgBitWriter& out = m_streams.values;
    // The flag is written even without graphics, as a reader expects it before it can go on to the
    // next field.
    out.bit(!graphics.isEmpty());
    if (graphics.isEmpty())
        return;
    if (m_format.version >= OdDb::kR2010)
        out.bitLongLong(graphics.size());
    else
        out.rawLong(graphics.size());
    out.bytes(graphics);
}

void DwgObjectWriter::writeOwnFields(const OdDbObject& object, DwgOutFiler& file)
{
    const OdDbProxyData* proxy = proxyDataOf(object);
    if (!proxy) {
        // Has to be set before the fields are filed, since it changes how long texts and 64-bit
        // integers are written.
        file.setCustom(object.isA()->info().isCustom);
        object.dwgOutFields(file);
        if (file.hasCutText())
            m_losses.note(kTextCut, object);
        if (file.hasLostDetail())
            m_losses.note(kSavedSimpler, object);
        if (file.hasNewerData())
            m_losses.note(kNewerDataKept, object);
        return;
    }
    const OdDbRawRecord& record = proxy->record;
    // The header tells a reader which class and version the record belongs to. Without wrapping,
    // the type number and the file's own version say as much.
    if (needsWrapping(*proxy, m_format.version)) {
        DwgProxyHeader{classNumber(*proxy->originalClass), "cn:" + proxy->originalClass->info.name,
                       std::uint32_t(record.version), std::uint32_t(record.maintenanceRelease), record.isFromDxf}
            .fileDwg(file, object.isA()->info().dwgType);
        if (proxy->originalClass->isEntity && record.version != m_format.version)
            m_losses.note(kKeptAsProxies, object);
    }
    file.writeRawRecord(record);
}

std::uint64_t DwgObjectWriter::fileRecord(const OdDbObject& object)
{
    const OdDb::DwgVersion version = m_format.version;
    const std::uint64_t handle = object.handle().value;
    // The class tree answers without the string compares of a failing dynamic_cast, once for each record.
    const auto* entity = object.isKindOf(OdDbEntity::desc()) ? static_cast<const OdDbEntity*>(&object) : nullptr;
    // The streams are shared by all records, so what the previous one left must go first.
    m_streams.clear();
    DwgBitWriter& out = m_streams.values;
    std::uint64_t sizePosition = 0;
    // The size is not known until all values are written, so a zero holds its place and
    // appendRecord patches it. From 2010 on there is no such field, and the returned position
    // stays 0 and unused.
    const auto reserveSize = [&] {
        sizePosition = out.position();
        out.rawLong(0);
    };

    const int type = typeNumber(object, proxyDataOf(object));
    if (version >= OdDb::kR2010)
        out.objectType(type);
    else
        out.bitShort(type);
    if (version >= OdDb::kR2000 && version < OdDb::kR2010)
        reserveSize();
    out.handle({0, handle});
    if (!writeExtendedData(out, extendedDataOf(object, version), m_format, m_database))
        m_losses.note(kExtendedDataLost, object);
    if (entity)
        writeGraphics(*entity);
    if (version < OdDb::kR2000)
        reserveSize();

    // Writes into the same streams as `out`, so the two must be used in the order in which the
    // fields lie in the file.
    DwgOutFiler file(m_format, m_contents, m_streams, handle);
    DwgCommonFields common = commonFields(object, entity);
    common.fileOwnership(file, entity);
    // Has to be taken straight after fileOwnership, as it points at the last bit written there.
    // Whether there is a payload shows only after the object's own fields, so that bit is patched
    // at the end.
    const std::uint64_t storedDataFlag = out.position() - 1;
    if (entity)
        common.fileEntity(file);
    writeOwnFields(object, file);
    // What a DXF record held beyond the fields that we know is written back to DXF only; an object kept in a simpler
    // form is named as such already.
    const OdDbSimplifiable* simplifiable = simplifiableOf(object);
    if (!object.attachments().keptTags.tags.empty() &&
        !(simplifiable && simplifiable->losesDetailIn({OdDb::kDwg, version})))
        m_losses.note(kDxfTagsLost, object);
    if (file.hasIndexedTrueColor() && isIndexedColorSeen(object))
        m_losses.note(kTrueColorsIndexed, object);
    if (version >= OdDb::kR2013 && !file.filedSolidPayload().isEmpty()) {
        m_payloads[handle] = file.filedSolidPayload();
        out.patchBit(storedDataFlag);
    }
    return sizePosition;
}

void DwgObjectWriter::appendRecord(QByteArray& section, std::uint64_t sizePosition)
{
    DwgBitWriter& record = m_streams.values;
    // The texts count as part of the values, so they are joined before the position is measured.
    if (m_format.hasTextStream())
        m_streams.appendTextStream();
    const std::uint64_t valueBits = record.position();
    if (m_format.version < OdDb::kR2010) {
        if (valueBits > UINT32_MAX)
            throw OdError(eFileWriteError, "Un objet est trop grand pour cette version DWG");
        record.patchRawLong(sizePosition, valueBits);
    }
    // References start right where the measured values end, which is how a reader finds them.
    record.append(m_streams.references);

    m_sizes.clear();
    m_sizes.modularShort(record.view().size());
    // Counts the bits after the values, padding included. With 100 bits of values and 21 of
    // references the record takes 16 bytes, so 128 - 100 = 28 is written, and a reader gets back
    // to 100 by subtracting.
    if (m_format.version >= OdDb::kR2010)
        m_sizes.unsignedModularChar(record.view().size() * 8 - valueBits);
    const qsizetype start = section.size();
    section.append(m_sizes.view()).append(record.view());
    // The checksum covers the size fields and the record, but the size itself does not count the
    // checksum.
    appendBytes(section, dwgCrc16(QByteArrayView(section).sliced(start)));
}
