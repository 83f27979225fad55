/*
 * Maps DXF record types to classes on reading, and numbers the classes that a file must list on
 * writing. Both directions share the functions that take a filer, since the same calls read or
 * write the tags. The reader collects CLASS records in file order, and a class number is a
 * position in that list plus an offset. Types without a usable class become proxies that remember
 * their original class. The writer gathers its list when constructed, and the numbers it puts in
 * proxy records point into that list.
 */
#include "drawing/formats/dxf/DxfClasses.h"

#include "drawing/database/filing/OdDbSimplifiable.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The first listed class has number 500, so number 503 stands for index 3.
constexpr int kFirstClassNumber = 500;

bool isEntityClass(const OdRxClass& rxClass)
{
    return rxClass.isDerivedFrom(OdDbEntity::desc());
}

// Reads or writes, as the filer does. The instance count comes by value, so a count that is read
// is dropped.
void fileClass(OdDbDxfFiler& file, OdDbForeignClass& description, int instances)
{
    file(1, description.info.dxfName);
    file(2, description.info.name);
    file(3, description.info.appName);
    file(90, description.info.proxyFlags);
    if (file.since(OdDb::kR2004))
        file(91, instances);
    file(280, description.wasProxy);
    file(281, description.isEntity);
}

/// A size, under the code that the version gives it, and the bytes after it.
void fileBlob(OdDbDxfFiler& file, int oldSizeCode, int sizeCode, std::uint64_t& size, int bytesCode, QByteArray& bytes)
{
    const bool isNew = file.since(OdDb::kR2010);
    // When reading, a newer file that still has the old code is accepted through the second call.
    // Without a size the bytes are not looked for.
    if (file(isNew ? sizeCode : oldSizeCode, size) || file(oldSizeCode, size))
        file.inOrder([&] { file(bytesCode, bytes); });
}

// The order of the calls is part of the format: code 310 carries an entity's graphics and then the
// object's data, so the graphics must be handled first.
void fileProxyFields(OdDbDxfFiler& file, bool isEntity, int& classNumber, OdDbRawRecord& record, QByteArray& graphics)
{
    const OdRxClass* proxyClass = isEntity ? OdDbProxyEntity::desc() : OdDbProxyObject::desc();
    // A reader takes whichever of the two subclass names the record has. A writer picks by
    // version.
    if (file.isWriting() ? file.since(OdDb::kR14) : !file.hasSubclass(qPrintable(proxyClass->name())))
        file.subclass(isEntity ? "AcDbProxyEntity" : "AcDbProxyObject");
    else
        file.subclass(qPrintable(proxyClass->name()));
    file.constant(90, proxyClass->info().dwgType);
    file(91, classNumber);

    if (file.since(OdDb::kR2018)) {
        file(71, record.version);
        file(97, record.maintenanceRelease);
    }
    // The version fills the low 16 bits and the maintenance release the bits above: 27 and 4 give
    // 4 * 65536 + 27 = 262171, and splitting that returns 27 and 4. The clamp keeps a value from a
    // file within the versions known here.
    if (int both = record.version | record.maintenanceRelease << 16;
        (file.isReading() || (file.since(OdDb::kR2000) && !file.since(OdDb::kR2018))) && file(95, both)) {
        record.version = OdDb::DwgVersion(std::clamp<int>(both & 0xFFFF, OdDb::kR13, OdDb::kLatest));
        record.maintenanceRelease = both >> 16;
    }
    if (file.since(OdDb::kR2000))
        file.constant(70, 0);

    if (std::uint64_t size = graphics.size(); isEntity)
        fileBlob(file, 92, 160, size, 310, graphics);
    // Whether strings stand apart depends on the version of the record's own data, not on that of
    // the file being written.
    if (file.isReading() || record.version >= OdDb::kR2007)
        fileBlob(file, 96, 162, record.stringBits, 311, record.strings);
    fileBlob(file, 93, 161, record.dataBits, 310, record.data);
    // Sizes are in bits. A count of 100 with 10 bytes present becomes 80, so the count cannot
    // exceed the data that came with it.
    record.stringBits = std::min<std::uint64_t>(record.stringBits, record.strings.size() * 8);
    record.dataBits = std::min<std::uint64_t>(record.dataBits, record.data.size() * 8);

    if (file.isReading()) {
        // References have no count: they run until a tag whose code is not a reference, such as
        // the closing 94.
        for (OdDbObjectId id; odDxfType(file.nextCode()) == OdDxfType::Reference;) {
            const int code = file.nextCode();
            if (!file(code, id))
                break;
            record.references.push_back({id, odDxfReferenceType(code)});
        }
    } else {
        // Indexed by reference type: type 2 gives 350 and type 3 gives 360. Types past the end
        // share the last code, 340.
        constexpr int kCodes[] = {330, 330, 350, 360, 330, 340};
        for (const auto& [id, type] : record.references)
            file.constant(kCodes[std::min<std::size_t>(type, std::size(kCodes) - 1)], id);
    }
    file.constant(94, 0);
}

// The object must be one of the two proxy classes, because the second cast is not checked.
OdDbProxyData& editProxyOf(OdDbObject& proxy)
{
    auto* entity = dynamic_cast<OdDbProxyEntity*>(&proxy);
    return entity ? entity->editProxy() : static_cast<OdDbProxyObject&>(proxy).editProxy();
}

} // namespace

// Several classes may share a DXF name, so a name leads to a list in the order of registration.
// Custom classes are left out and are reached through the file's own class list instead.
DxfClassReader::DxfClassReader(OdDbDatabase& database) : m_database(database)
{
    for (const OdRxClass* rxClass : odrxClasses()) {
        if (!rxClass->dxfName().isEmpty() && rxClass->factory().create && !rxClass->info().isCustom &&
            rxClass != OdDbProxyEntity::desc() && rxClass != OdDbProxyObject::desc())
            m_registered[rxClass->dxfName()].push_back(rxClass);
    }
}

void DxfClassReader::addClass(const DxfRecord& record)
{
    // The entry is added before its fields are read, so that even a bad record takes its place and
    // the numbers of later classes stay right.
    OdDbForeignClass& description = m_listed.emplace_back();
    OdDbDxfFiler file(m_database, OdDb::kLatest, record.tags);
    fileClass(file, description, 0);
    description.info.since = OdDb::kR13;
    if (record.type != "CLASS") {
        // The early form, in which the names stand one code lower.
        OdRxClassInfo& info = description.info;
        // The inner exchange runs first. For a record of type FOO with "AcDbFoo" under 1 and "App"
        // under 2, the DXF name becomes FOO, the class name AcDbFoo and the application App.
        info.appName = std::exchange(info.name, std::exchange(info.dxfName, record.type));
    }
    if (!odrxFindClass(description.info.name))
        m_database.fileExtras().foreignClass(description);
}

// The first class with this type name is the default; a later one replaces it if the record has a
// subclass marker of that class's name. The pointer goes stale when addClass() adds another entry.
const OdDbForeignClass* DxfClassReader::listedClass(const QString& type, const OdDbDxfFiler& file) const
{
    const OdDbForeignClass* found = nullptr;
    for (const OdDbForeignClass& listed : m_listed) {
        if (listed.info.dxfName == type && (!found || file.hasSubclass(qPrintable(listed.info.name))))
            found = &listed;
    }
    return found;
}

const OdRxClass* DxfClassReader::registeredClass(const QString& type, const OdDbDxfFiler& file) const
{
    const auto namesakes = m_registered.constFind(type);
    if (namesakes == m_registered.cend()) {
        const OdDbForeignClass* listed = listedClass(type, file);
        return listed ? odrxFindClass(listed->info.name) : nullptr;
    }
    // Classes that can test the record come before the first one without a test, which serves as a
    // fallback. The result is null if there is neither.
    const OdRxClass* general = nullptr;
    for (const OdRxClass* rxClass : *namesakes) {
        if (!rxClass->info().matchesDxf)
            general = general ? general : rxClass;
        else if (rxClass->info().matchesDxf(file))
            return rxClass;
    }
    return general;
}

OdDbObjectPtr DxfClassReader::create(const QString& type, bool isEntity, const OdDbDxfFiler& file)
{
    const OdRxClass* rxClass = registeredClass(type, file);
    // A class of the wrong kind, such as an object's class for a record among the entities, is
    // refused and the record becomes a proxy.
    const OdDbObjectPtr object = rxClass && isEntityClass(*rxClass) == isEntity ? createDbObject(*rxClass) : nullptr;
    return object && !proxyDataOf(*object) ? object : createProxy(type, isEntity, file);
}

OdDbObjectPtr DxfClassReader::createProxy(const QString& type, bool isEntity, const OdDbDxfFiler& file)
{
    const OdDbObjectPtr proxy = createDbObject(isEntity ? *OdDbProxyEntity::desc() : *OdDbProxyObject::desc());
    const OdDbForeignClass* listed = listedClass(type, file);
    // For a type that the file did not list, a description is made up from the type name and a set
    // of permissions.
    const OdDbForeignClass unlisted{{.dxfName = type,
                                     .proxyFlags = OdDb::kEraseAllowed | OdDb::kCloningAllowed |
                                                   OdDb::kColorChangeAllowed | OdDb::kLayerChangeAllowed},
                                    isEntity};
    editProxyOf(*proxy).originalClass = m_database.fileExtras().foreignClass(listed ? *listed : unlisted);
    return proxy;
}

void DxfClassReader::readProxyFields(OdDbObject& proxy, OdDbDxfFiler& file)
{
    const OdResBuf* number = file.peek(91);
    const OdResBuf* isInDxfForm = file.peek(70);
    const bool isWrapped = proxy.dxfName() == proxy.isA()->dxfName() || proxy.dxfName().startsWith("ACAD_ZOMBIE");
    // The cast makes numbers below 500 huge, so one comparison checks both ends: 499 becomes -1,
    // then the largest 64-bit value. Records that fail here keep the fields read so far as a plain
    // proxy.
    if (!isWrapped || !number || std::uint64_t(number->integer() - kFirstClassNumber) >= m_listed.size() ||
        (isInDxfForm && isInDxfForm->integer() != 0))
        return;

    OdDbProxyData& data = editProxyOf(proxy);
    auto* entity = dynamic_cast<OdDbEntity*>(&proxy);
    data.originalClass = m_database.fileExtras().foreignClass(m_listed[number->integer() - kFirstClassNumber]);
    data.hasDwgRecord = data.isWrapped = true;
    // Set beforehand, for records that do not state the version of their data.
    data.record.version = file.version();
    int classNumber = 0;
    QByteArray none;
    fileProxyFields(file, entity, classNumber, data.record, entity ? entity->editProperties().proxyGraphics : none);
}

// Objects with a fixed DWG type need no entry, except proxies in DWG form, whose record must name
// a class number. The file's own classes follow, with no instances if no object uses them.
DxfClassWriter::DxfClassWriter(const OdDbDatabase& database, const OdDbObjectIdArray& objects)
{
    std::unordered_map<const void*, std::size_t> known;
    for (OdDbObjectId id : objects) {
        const auto object = id.open();
        const OdDbProxyData* proxy = proxyDataOf(*object);
        const OdDbForeignClass* foreign = proxy ? proxy->originalClass.get() : nullptr;
        const OdRxClassInfo& info = foreign ? foreign->info : object->isA()->info();
        if (info.name.isEmpty() || (info.dwgType != 0 && !(proxy && proxy->hasDwgRecord)))
            continue;
        const auto [entry, isNew] = known.try_emplace(&info);
        if (isNew) {
            const Listed& listed = list(foreign ? *foreign : OdDbForeignClass{info, isEntityClass(*object->isA())});
            // An index is stored and not a pointer, because the vector moves its elements as it
            // grows.
            entry->second = &listed - m_listed.data();
        }
        ++m_listed[entry->second].instances;
    }
    for (const auto& foreign : database.fileExtras().foreignClasses) {
        if (!foreign->info.name.isEmpty() && foreign->info.dwgType == 0)
            list(*foreign);
    }
}

std::size_t DxfClassWriter::indexOf(const OdRxClassInfo& info) const
{
    const auto isSame = [&](const Listed& listed) { return listed.description.info.name == info.name; };
    return std::ranges::find_if(m_listed, isSame) - m_listed.begin();
}

DxfClassWriter::Listed& DxfClassWriter::list(const OdDbForeignClass& description)
{
    const std::size_t index = indexOf(description.info);
    return index < m_listed.size() ? m_listed[index] : m_listed.emplace_back(description);
}

void DxfClassWriter::writeClasses(OdDbDxfFiler& file) const
{
    for (auto [description, instances] : m_listed) {
        file.constant(0, QString("CLASS"));
        fileClass(file, description, instances);
    }
}

QString DxfClassWriter::typeOf(const OdDbObject& object, OdDb::DwgVersion version)
{
    const OdDbProxyData* proxy = proxyDataOf(object);
    return proxy && !proxy->hasDwgRecord ? object.dxfName() : classInFile(object, {OdDb::kDxf, version})->dxfName();
}

void DxfClassWriter::writeFields(const OdDbObject& object, OdDbDxfFiler& file) const
{
    const OdDbProxyData* proxy = proxyDataOf(object);
    if (!proxy || !proxy->hasDwgRecord) {
        object.dxfOutFields(file);
        return;
    }

    QByteArray graphics;
    const auto* entity = dynamic_cast<const OdDbEntity*>(&object);
    if (entity) {
        // Here the picture belongs to the proxy's part of the record.
        entity->dxfOutFields(file);
        graphics = entity->properties().proxyGraphics;
        // Strips tags from the end until another code appears. fileProxyFields() writes the same
        // picture again in its own place.
        while (file.tags().back().code == 310 || file.tags().back().code == 92 || file.tags().back().code == 160)
            file.tags().pop_back();
    }
    // The class must be in the list, so the object has to be among those given to the constructor.
    int classNumber = kFirstClassNumber + int(indexOf(proxy->originalClass->info));
    // A copy, because the shared function takes fields it can change while the object here is
    // const.
    OdDbRawRecord record = proxy->record;
    fileProxyFields(file, entity, classNumber, record, graphics);
}
