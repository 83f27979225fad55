// Builds a database from the records of a DXF file. A record is handled by its type and the section it stands in, and
// nothing relies on a section being opened or closed, so that files with a broken outline still give their entities.
#include "drawing/formats/dxf/Dxf.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbMarks.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/objects/OdDbColor.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/formats/DrawingAudit.h"
#include "drawing/formats/dxf/DxfClasses.h"
#include "drawing/formats/dxf/DxfDataSection.h"
#include "drawing/formats/dxf/DxfRecordReader.h"

#include <QSet>

#include <algorithm>
#include <unordered_set>

namespace {

/// Up to R10 a line in space had a type of its own. It is listed as it came, and saved as a line.
class Line3d : public OdDbLine {
public:
    QString dxfName() const override { return "3DLINE"; }
};

/// Before R11 flat entities gave their height once, under code 38.
void spreadElevation(OdResBufList& tags)
{
    // The height leaves code 38 and becomes a z after each y that lacks one: 10 = 1, 20 = 2, 38 =
    // 5 turns into 10 = 1, 20 = 2, 30 = 5. A point that has its own z keeps it.
    const auto elevation = std::ranges::find(tags, 38, &OdResBuf::code);
    if (elevation == tags.end())
        return;
    const double height = elevation->real();
    tags.erase(elevation);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const int code = tags[i].code;
        // The step inside the insertion lands on the new tag, and the loop's own step then passes
        // it.
        if (code >= 20 && code <= 26 && (i + 1 == tags.size() || tags[i + 1].code != code + 10))
            tags.insert(tags.begin() + ++i, {code + 10, height});
    }
}

// The model space must match in full, but a paper space may have a suffix, which is kept:
// "$PAPER_SPACE1" becomes "*PAPER_SPACE1".
QString modernBlockName(const QString& name)
{
    if (name.compare("$MODEL_SPACE", Qt::CaseInsensitive) == 0)
        return OdDbBlockTableRecord::kModelSpaceName;
    return name.startsWith("$PAPER_SPACE", Qt::CaseInsensitive) ? '*' + name.mid(1) : name;
}

// Records go through readRecord() one by one. Symbols are declared by name first and get their
// fields in finishTables(), because they can refer to symbols that come later; entities and
// objects are read in full at once. The open block and the open complex entity are state between
// records, and the header waits until the end.
class DxfReader {
public:
    DxfReader(QByteArrayView bytes, bool isRecovering) : m_records(bytes, isRecovering), m_classes(*m_database) {}
    DrawingReadResult read(const QString& path, std::optional<OdDbFileFormat> format = std::nullopt);

private:
    /// A record whose object exists, but whose fields must wait until every symbol has its id.
    struct Pending {
        OdDbObjectPtr object;
        DxfRecord record;
    };

    OdDb::DwgVersion version() const { return m_records.format().version; }
    // This moves the tags out of the record. Whatever is needed from them, such as a flag or a
    // name, must be read before; type and place stay usable.
    OdDbDxfFiler filerFor(DxfRecord& record) { return {*m_database, version(), std::move(record.tags)}; }

    void readRecord(DxfRecord& record);
    void beginSection(DxfRecord& record);
    void endSection(const DxfRecord& record);
    void place(const OdDbObjectPtr& object, DxfFrame frame, OdDbObjectId owner);
    void readFields(OdDbObject& object, OdDbDxfFiler& file);
    OdDbObjectPtr readObject(DxfRecord& record, bool isEntity, DxfFrame frame, OdDbObjectId owner);

    void declareTableOrSymbol(DxfRecord& record);
    OdSmartPtr<OdDbSymbolTable> table(OdDb::SymbolTable kind, DxfFrame frame = {});
    void finishTables();

    std::vector<OdDbAuditFinding> madeRecords();

    void beginBlock(DxfRecord& record);
    void endBlock(DxfRecord& record);
    void readEntity(DxfRecord& record);
    void readSubEntity(DxfRecord& record, DxfFrame frame);
    void endComplexEntity();
    OdDbObjectId spaceOf(const DxfRecord& record, const DxfFrame& frame) const;
    void readNamedObject(DxfRecord& record);
    OdDbHandle readHeader();

    // Must stay ahead of m_classes, which is constructed with a reference to it: members are
    // initialised in the order of their declaration.
    OdDbDatabasePtr m_database = odCreate<OdDbDatabase>();
    DxfRecordReader m_records;
    DxfClassReader m_classes;
    QString m_section;
    DxfRecord m_header;
    std::vector<Pending> m_pending;
    bool m_areTablesFinished = false;
    // Set between BLOCK and ENDBLK. While it is null, entities go to a model or paper space.
    OdSmartPtr<OdDbBlockTableRecord> m_block;
    // The entity whose vertices or attributes are being read, until its end mark or another record
    // closes it.
    OdDbEntityPtr m_complexEntity;
    QSet<QString> m_applications;
    /// The records that the file defines, and those that every drawing holds, even where its version has no record.
    std::unordered_set<OdDbObjectId> m_declared;
    // Gathered while objects are placed, but reported by a recovery alone.
    std::vector<OdDbAuditFinding> m_duplicates;
    /// Newer than their class reads, unreadable by it, or of a later class of our own applications.
    int m_keptAsProxies = 0;
};

DrawingReadResult DxfReader::read(const QString& path, std::optional<OdDbFileFormat> format)
{
    m_database->setFilename(path);
    while (std::optional<DxfRecord> record = m_records.next()) {
        // An error is caught per record, so that the loop can go on with the next one.
        try {
            readRecord(*record);
        } catch (const OdError& error) {
            m_records.reportDamage(record->place, record->type + " : " + error.description(), "Ignoré");
        }
    }
    // Needed for files without entities or objects, since it is otherwise called when the first of
    // those is read.
    finishTables();
    endComplexEntity();
    // Payloads are matched to solids by handle, so the solids must be in the database by now.
    takeSolidPayloads(*m_database);
    // The header was set aside by beginSection(). It is read here, when the symbols and objects
    // that its variables refer to exist.
    const OdDbHandle seed = readHeader();

    QStringList applications = m_applications.values();
    // A set has no dependable order; sorting makes the new records come out in the same order on
    // each load.
    applications.sort();
    for (const QString& name : applications)
        m_database->findOrAddSymbol(OdDb::kRegAppTable, name);
    std::vector<OdDbAuditFinding> findings = m_records.takeFindings();
    if (m_records.isRecovering()) {
        // Runs after the applications have received their records, so those that the file did not
        // define are reported too.
        std::ranges::move(madeRecords(), std::back_inserter(findings));
        std::ranges::move(m_duplicates, std::back_inserter(findings));
        std::ranges::move(auditLoadedDrawing(*m_database), std::back_inserter(findings));
    } else {
        m_database->resolveLoadedObjects();
        completeDrawing(*m_database);
    }
    linkBookColors(*m_database);
    m_database->endLoading(format.value_or(m_records.format()), seed);

    DrawingReadResult result{.database = m_database, .findings = findings};
    if (m_keptAsProxies > 0)
        result.warnings << keptAsTheyCameWarning(m_keptAsProxies);
    return result;
}

// Section marks are recognised in any state. Entities of blocks and of spaces take the same path,
// as m_block tells them apart later.
void DxfReader::readRecord(DxfRecord& record)
{
    if (record.type == QLatin1String("SECTION"))
        beginSection(record);
    else if (record.type == QLatin1String("ENDSEC"))
        endSection(record);
    else if (m_section == QLatin1String("ENTITIES") || m_section == QLatin1String("BLOCKS"))
        readEntity(record);
    else if (m_section == QLatin1String("OBJECTS"))
        readNamedObject(record);
    else if (m_section == QLatin1String("TABLES"))
        declareTableOrSymbol(record);
    else if (m_section == QLatin1String("CLASSES"))
        m_classes.addClass(record);
    else if (m_section.isEmpty())
        throw OdError(eBadDxfSequence, "enregistrement hors de toute section");
    else if (auto& kept = m_database->fileExtras().dxfSections; !kept.empty() && kept.back().name == m_section) {
        // The record's type goes back in as a tag of code 0, which makes the kept section a flat
        // list again. takeSolidPayloads() cuts it into records at these tags.
        kept.back().tags.push_back({0, record.type});
        std::ranges::move(record.tags, std::back_inserter(kept.back().tags));
    }
}

void DxfReader::endSection(const DxfRecord& record)
{
    // Other programs read such a file, so only a recovery reports what is left out of it.
    if (m_records.isRecovering() && m_section.isEmpty())
        m_records.addFinding(record.place, "fin de section hors de toute section", "Ignorée");
    if (m_records.isRecovering() && !record.tags.empty())
        m_records.addFinding(record.place, QString("%1 valeur(s) hors de toute section").arg(record.tags.size()),
                             "Ignorées");
    m_section.clear();
}

void DxfReader::beginSection(DxfRecord& record)
{
    // The previous section may have ended without ENDBLK or SEQEND, so whatever is still open is
    // closed here.
    endComplexEntity();
    m_block = nullptr;
    m_section = record.first(2).text().trimmed().toUpper();
    if (m_section.isEmpty())
        throw OdError(eBadDxfSequence, "section sans nom");
    // The search cannot fail, since a name was just found under this code. What remains are the
    // section's own tags.
    record.tags.erase(std::ranges::find(record.tags, 2, &OdResBuf::code));

    if (m_section == "HEADER")
        m_header = std::move(record);
    else if (!QStringList{"CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS", "THUMBNAILIMAGE"}.contains(m_section))
        m_database->fileExtras().dxfSections.push_back({m_section, std::move(record.tags)});
}

// Gives the object its id, owner and attachments before its fields are read. Application names are
// collected first, because the attachments are moved away at the end.
void DxfReader::place(const OdDbObjectPtr& object, DxfFrame frame, OdDbObjectId owner)
{
    // Must be asked before the object is added, as afterwards the handle would be found in any
    // case.
    if (m_database->getOdDbObjectId(frame.handle))
        m_duplicates.push_back(duplicateHandleFinding(*object, frame.handle));
    m_database->addLoadedObject(object, frame.handle);
    object->setOwnerId(owner);
    OdDbObject::Attachments& attached = frame.attachments;
    for (const OdXData& entry : attached.xData)
        m_applications.insert(entry.appName);
    if (attached.extensionDictionary || !attached.reactors.empty() || !attached.xData.empty())
        object->editAttachments() = std::move(attached);
}

// Unread tags are collected last: they are what neither the object nor the proxy reader took, and
// they stay attached to the object.
void DxfReader::readFields(OdDbObject& object, OdDbDxfFiler& file)
{
    object.dxfInFields(file);
    if (proxyDataOf(object))
        m_classes.readProxyFields(object, file);
    if (OdDbKeptTags unread = file.unreadTags(); !unread.tags.empty())
        object.editAttachments().keptTags = std::move(unread);
}

// Callers must use the returned object, which can differ from the one first placed. If the fields
// cannot be read, a proxy replaces it and reads the same tags again; an error in that second
// reading goes to the caller.
OdDbObjectPtr DxfReader::readObject(DxfRecord& record, bool isEntity, DxfFrame frame, OdDbObjectId owner)
{
    // Built before the object, because the choice of a class can depend on the record's subclass
    // markers.
    OdDbDxfFiler file = filerFor(record);
    OdDbObjectPtr object = isEntity && record.type == QLatin1String("3DLINE")
                               ? odCreate<Line3d>()
                               : m_classes.create(record.type, isEntity, file);
    place(object, std::move(frame), owner);
    if (const OdDbProxyData* proxy = proxyDataOf(*object); proxy && isLaterClassOfOwnApplication(*proxy))
        ++m_keptAsProxies;
    try {
        readFields(*object, file);
    } catch (const OdError& error) {
        // One bad record does not cost the drawing: it is kept as it came. A newer one too, and both are counted.
        ++m_keptAsProxies;
        if (error.code() != eMakeMeProxy)
            m_records.addFinding(record.place, record.type + " : " + error.description(), "Conservé tel quel");
        // The tags come back from the first filer, since the record's own were moved into it.
        OdDbDxfFiler again(*m_database, version(), std::move(file.tags()));
        const OdDbObjectPtr proxy = m_classes.createProxy(record.type, isEntity, again);
        m_database->replaceLoadedObject(*object, proxy);
        object = proxy;
        readFields(*object, again);
    }
    return object;
}

// The frame matters just when the table does not exist yet; a second header for the same table
// opens the first one.
OdSmartPtr<OdDbSymbolTable> DxfReader::table(OdDb::SymbolTable kind, DxfFrame frame)
{
    if (!m_database->tableId(kind)) {
        const OdDbObjectPtr created = createDbObject(*symbolTableClass(kind));
        place(created, std::move(frame), {});
        m_database->editHeader().tables[kind] = created->objectId();
    }
    return openTableForWrite(*m_database, kind);
}

void DxfReader::declareTableOrSymbol(DxfRecord& record)
{
    const bool isTable = record.type == "TABLE";
    const QString name = record.first(2).text();
    const std::optional<OdDb::SymbolTable> kind = symbolTableFromDxfName(isTable ? name.trimmed() : record.type);
    if (!kind)
        return;
    DxfFrame frame = takeFrame(record, *m_database, version());
    if (isTable) {
        table(*kind, std::move(frame));
        return;
    }

    if (!m_database->tableId(*kind))
        m_records.addFinding(record.place, QString("La table %1 n'a pas d'en-tête").arg(record.type), "Créé");
    const auto symbols = table(*kind);
    // Viewport configurations use one name for several records, and unnumbered anonymous blocks
    // share names of two characters: "*U" may repeat, while "*U12" is checked.
    const bool mayRepeat = *kind == OdDb::kViewportTable || name.isEmpty() || (name.size() == 2 && name[0] == '*');
    if (!mayRepeat && symbols->has(name)) {
        m_records.addFinding(record.place, QString("%1 « %2 » est défini deux fois").arg(record.type, name), "Ignoré");
        return;
    }
    const auto symbol = symbols->createRecord();
    symbol->setName(*kind == OdDb::kBlockTable ? modernBlockName(name) : name);
    place(symbol, std::move(frame), symbols->objectId());
    symbols->add(symbol);
    m_declared.insert(symbol->objectId());
    // The name is enough for other records to refer to this symbol. Its fields wait for
    // finishTables().
    m_pending.push_back({symbol, std::move(record)});
}

// Runs before each entity and object, so it must be cheap to repeat. The first call makes missing
// tables and standard symbols; later ones just fill symbols that were declared since, as in a file
// whose tables follow its entities.
void DxfReader::finishTables()
{
    if (!std::exchange(m_areTablesFinished, true)) {
        for (int kind = 0; kind < OdDb::kViewportEntityTable; ++kind)
            table(OdDb::SymbolTable(kind));
        OdDbHeaderVariables& header = m_database->editHeader();
        header.linetypeByBlock = m_database->findOrAddSymbol(OdDb::kLinetypeTable, "ByBlock");
        header.linetypeByLayer = m_database->findOrAddSymbol(OdDb::kLinetypeTable, "ByLayer");
        header.linetypeContinuous = m_database->findOrAddSymbol(OdDb::kLinetypeTable, "Continuous");
        header.modelSpace = m_database->findOrAddSymbol(OdDb::kBlockTable, OdDbBlockTableRecord::kModelSpaceName);
        header.paperSpace = m_database->findOrAddSymbol(OdDb::kBlockTable, OdDbBlockTableRecord::kPaperSpaceName);
        // Continuous is left out, so that madeRecords() lists it when the file did not define it.
        m_declared.insert({header.linetypeByBlock, header.linetypeByLayer, header.modelSpace, header.paperSpace});
    }
    for (auto& [object, record] : std::exchange(m_pending, {})) {
        try {
            OdDbDxfFiler file = filerFor(record);
            readFields(*object, file);
        } catch (const OdError& error) {
            // The symbol stays in its table under its name, so references to it still hold.
            m_records.reportDamage(record.place, record.type + " : " + error.description(), "Valeurs par défaut");
        }
    }
}

/// A reader keeps the names that objects carry, and so makes a record for each name that the file does not define.
std::vector<OdDbAuditFinding> DxfReader::madeRecords()
{
    OdDbObjectIdArray made;
    for (int kind = 0; kind < OdDb::kViewportEntityTable; ++kind) {
        for (OdDbObjectId id : openTable(*m_database, OdDb::SymbolTable(kind))->recordIds()) {
            if (!m_declared.contains(id))
                made.push_back(id);
        }
    }
    return madeRecordFindings(*m_database, made);
}

void DxfReader::beginBlock(DxfRecord& record)
{
    DxfFrame frame = takeFrame(record, *m_database, version());
    const QString name = modernBlockName(record.first(2).text());
    if (name.isEmpty())
        throw OdError(eBadDxfSequence, "bloc sans nom");
    // The owner handle leads to the block if there is one. Otherwise the name does, and a block
    // without a table record is made here.
    m_block = frame.owner.openForWrite<OdDbBlockTableRecord>();
    if (!m_block)
        m_block = m_database->findOrAddSymbol(OdDb::kBlockTable, name).safeOpenForWrite<OdDbBlockTableRecord>();
    // The BLOCK record itself counts as a definition, so such a block is not reported as made up.
    m_declared.insert(m_block->objectId());
    // The table holds the name by which the block is found.
    std::ranges::find(record.tags, 2, &OdResBuf::code)->value = m_block->getName();

    // The file's mark takes the place of one that the block already has, which would otherwise
    // stay behind unused.
    if (m_block->beginId().isValid())
        m_block->beginId().erase();
    const OdDbObjectPtr begin = readObject(record, true, std::move(frame), m_block->objectId());
    m_block->setMarks(begin->objectId(), m_block->endId());
}

void DxfReader::endBlock(DxfRecord& record)
{
    // Cleared before anything can throw, so that a bad ENDBLK does not leave later entities inside
    // the block.
    const auto block = std::exchange(m_block, nullptr);
    if (!block)
        return;
    if (block->endId().isValid())
        block->endId().erase();
    const OdDbObjectPtr end = readObject(record, true, takeFrame(record, *m_database, version()), block->objectId());
    block->setMarks(block->beginId(), end->objectId());
}

// An open block wins. Then the owner counts if it is a layout and code 67 does not contradict it;
// otherwise the code decides. An entity owned by the model space but with 67 = 1 goes to the paper
// space. An owner that is an ordinary block is ignored here.
OdDbObjectId DxfReader::spaceOf(const DxfRecord& record, const DxfFrame& frame) const
{
    if (m_block)
        return m_block->objectId();
    if (frame.owner == m_database->getModelSpaceId() && record.first(67).integer() == 0)
        return frame.owner;
    const auto owner = frame.owner.open<OdDbBlockTableRecord>();
    if (owner && owner->isLayout() && frame.owner != m_database->getModelSpaceId())
        return frame.owner;
    return record.first(67).integer() != 0 ? m_database->getPaperSpaceId() : m_database->getModelSpaceId();
}

void DxfReader::readEntity(DxfRecord& record)
{
    finishTables();
    const auto is = [&](const char* type) { return record.type == QLatin1String(type); };
    // LWPOLYLINE is exempt because code 38 is its own elevation and not a height to spread over
    // points.
    if (version() < OdDb::kR13 && !is("LWPOLYLINE"))
        spreadElevation(record.tags);
    // An ATTRIB without an open entity falls through and is read as an entity of its own.
    if (is("VERTEX") || is("SEQEND") || (is("ATTRIB") && m_complexEntity))
        return readSubEntity(record, takeFrame(record, *m_database, version()));

    // Reaching this point means that the parts are over, even if the file had no SEQEND.
    endComplexEntity();
    if (is("BLOCK"))
        return beginBlock(record);
    if (is("ENDBLK"))
        return endBlock(record);

    DxfFrame frame = takeFrame(record, *m_database, version());
    // Must come before readObject(), which takes both the frame and the tags that spaceOf() looks
    // at.
    const OdDbObjectId space = spaceOf(record, frame);
    const OdDbObjectPtr entity = readObject(record, true, std::move(frame), space);
    space.safeOpen<OdDbBlockTableRecord>()->appendLoaded(entity->objectId());
    // Remembered so that the VERTEX, ATTRIB and SEQEND records that follow find their owner.
    if (entity->subEntities())
        m_complexEntity = odCast<OdDbEntity>(entity);
}

void DxfReader::readSubEntity(DxfRecord& record, DxfFrame frame)
{
    const bool isEnd = record.type == QLatin1String("SEQEND");
    if (!m_complexEntity) {
        m_records.addFinding(record.place, record.type + " sans propriétaire", "Ignoré");
        return;
    }
    OdDbSubEntities& parts = *m_complexEntity->subEntities();
    // An end mark is read just when there are parts to close; for an entity without any it is
    // dropped.
    if (!isEnd)
        parts.appendLoaded(readObject(record, true, std::move(frame), m_complexEntity->objectId())->objectId());
    else if (!parts.isEmpty())
        parts.setSequenceEnd(readObject(record, true, std::move(frame), m_complexEntity->objectId())->objectId());
    if (isEnd)
        endComplexEntity();
}

void DxfReader::endComplexEntity()
{
    // This adds the end mark if the file had none.
    if (const OdDbEntityPtr entity = std::exchange(m_complexEntity, nullptr))
        entity->subEntities()->enterDatabase(*entity);
}

void DxfReader::readNamedObject(DxfRecord& record)
{
    finishTables();
    DxfFrame frame = takeFrame(record, *m_database, version());
    // Before R14 an object names its owner only among its reactors.
    const OdDbObjectIdArray& reactors = frame.attachments.reactors;
    // Worked out before the frame is moved, since the reactors are a reference into it. With no
    // owner and no reactors the result is null.
    const OdDbObjectId owner = frame.owner || reactors.empty() ? frame.owner : reactors.front();
    const OdDbObjectPtr object = readObject(record, false, std::move(frame), owner);
    // The first plain dictionary without an owner becomes the root of the named objects; later
    // ones do not replace it.
    if (!m_database->getNamedObjectsDictionaryId() && !owner && object->isA() == OdDbDictionary::desc())
        m_database->editHeader().namedObjects = object->objectId();
}

// Without a HEADER section there are no tags, and the seed stays at its default.
OdDbHandle DxfReader::readHeader()
{
    OdDbDxfFiler file = filerFor(m_header);
    OdDbHandle seed;
    // The version and code page are passed over so that they do not count as unread and end up
    // among the kept variables.
    if (file.variable("$ACADVER"))
        file.skip(1);
    if (file.variable("$DWGCODEPAGE"))
        file.skip(3);
    if (file.variable("$HANDSEED"))
        file(5, seed);
    m_database->editHeader().fileDxf(file);
    // Must follow the reading of the known variables, because it collects what is left of them.
    m_database->fileExtras().dxfVariables = file.unreadTags();
    return seed;
}

} // namespace

DrawingReadResult readDxf(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options)
{
    return DxfReader(bytes, options.recover).read(path);
}

DrawingReadResult readDxfAs(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options,
                            OdDbFileFormat format)
{
    return DxfReader(bytes, options.recover).read(path, format);
}
