// Writes a database as a DXF file, section by section.
#include "drawing/formats/dxf/Dxf.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/formats/SaveLosses.h"
#include "drawing/formats/dxf/DxfClasses.h"
#include "drawing/formats/dxf/DxfDataSection.h"
#include "drawing/formats/dxf/DxfTagWriter.h"

#include <algorithm>

namespace {

constexpr char kOwnFieldsLost[] = "Données propres que le format DXF ne conserve pas, non enregistrées";
constexpr char kNewerTagsLost[] = "Données d'une version plus récente de DXF, non enregistrées dans celle-ci";

/// Linetypes come before the layers that name them.
constexpr std::pair<OdDb::SymbolTable, OdDb::DwgVersion> kTableOrder[] = {
    {OdDb::kViewportTable, OdDb::kR10}, {OdDb::kLinetypeTable, OdDb::kR9},  {OdDb::kLayerTable, OdDb::kR9},
    {OdDb::kTextStyleTable, OdDb::kR9}, {OdDb::kViewTable, OdDb::kR9},      {OdDb::kUcsTable, OdDb::kR10},
    {OdDb::kRegAppTable, OdDb::kR12},   {OdDb::kDimStyleTable, OdDb::kR12}, {OdDb::kBlockTable, OdDb::kR13},
};

// Objects file their fields into m_file, which gathers tags until flush passes them to m_out.
// Markers such as SECTION go straight to m_out, so gathered tags must be flushed before the next
// marker or they would land behind it. m_losses collects along the way what the file could not
// hold as it was.
class DxfWriter {
public:
    DxfWriter(OdDbDatabase& database, OdDbFileFormat format)
        : m_database(database),
          m_version(format.version),
          m_objects(database.liveObjects()),
          m_classes(database, m_objects),
          m_file(database, format.version),
          m_out(format)
    {}

    DrawingWriteResult write();

private:
    void writeSection(const QString& name, const std::function<void()>& writeContents);
    void flush();
    void writeHeader();
    void writeTables();
    void writeBlocks();
    void writeEntities(OdDbObjectId blockId);
    void writeObjects();
    void writeRecord(const OdDbObject& object);

    OdDbDatabase& m_database;
    OdDb::DwgVersion m_version;
    // Listed once at construction, and declared before m_classes, whose constructor takes it.
    OdDbObjectIdArray m_objects;
    DxfClassWriter m_classes;
    OdDbDxfFiler m_file;
    DxfTagWriter m_out;
    SaveLosses m_losses;
};

// The version decides which sections exist: CLASSES and OBJECTS need R13. Runs once per writer, as
// the result takes the bytes out of m_out.
DrawingWriteResult DxfWriter::write()
{
    writeSection("HEADER", [this] { writeHeader(); });
    if (m_version >= OdDb::kR13)
        writeSection("CLASSES", [this] { m_classes.writeClasses(m_file); });
    writeSection("TABLES", [this] { writeTables(); });
    writeSection("BLOCKS", [this] { writeBlocks(); });
    writeSection("ENTITIES", [this] {
        writeEntities(m_database.getModelSpaceId());
        // Before R12 only model space is written here.
        if (m_version >= OdDb::kR12)
            writeEntities(m_database.getPaperSpaceId());
    });
    if (m_version >= OdDb::kR13)
        writeSection("OBJECTS", [this] { writeObjects(); });
    // Called back for solids while the trailing sections are put together; a fit other than these
    // two leaves no note.
    const auto noteFit = [this](const OdDbObject& solid, PayloadFit fit) {
        if (fit == PayloadFit::kSimplified)
            m_losses.note(kSavedSimpler, solid);
        else if (fit == PayloadFit::kNewer)
            m_losses.note(kNewerDataKept, solid);
    };
    for (const OdDbFileExtras::DxfSection& section : trailingSections(m_database, m_objects, m_version, noteFit))
        writeSection(section.name, [&] { m_out.write(section.tags); });
    m_out.write(0, "EOF");

    return {m_out.takeBytes(), m_losses.lines()};
}

// The flush before ENDSEC puts whatever the contents left in m_file inside the section. Contents
// that write to m_out themselves leave nothing to flush.
void DxfWriter::writeSection(const QString& name, const std::function<void()>& writeContents)
{
    m_out.write(0, "SECTION");
    m_out.write(2, name);
    writeContents();
    flush();
    m_out.write(0, "ENDSEC");
}

void DxfWriter::flush()
{
    m_out.write(m_file.tags());
    // Without this the next flush would write the same tags again.
    m_file.tags().clear();
}

void DxfWriter::writeHeader()
{
    m_file.variable("$ACADVER");
    m_file.constant(1, OdDb::versionTag(m_version));
    if (m_version >= OdDb::kR12) {
        m_file.variable("$DWGCODEPAGE");
        m_file.constant(3, CodePage().dxfName());
    }
    headerToSave(m_database).fileDxf(m_file);
    if (m_version >= OdDb::kR10) {
        m_file.variable("$HANDSEED");
        m_file.constant(5, m_database.handseed());
    }
    const OdDbKeptTags& kept = m_database.fileExtras().dxfVariables;
    // Drops a mark left from earlier filing, so that the check below speaks only of the kept tags
    // added next.
    m_file.takeLeftOutKeptTags();
    m_file.addKeptTags(kept);
    // Who saved the file last, and with which build, is nothing of the drawing's.
    const auto isDrawingData = [](const OdResBuf& tag) {
        // Code 9 names a header variable. If the kept tags name only these two, leaving them out
        // is not reported.
        return tag.code == 9 && tag.text() != "$ACADMAINTVER" && tag.text() != "$LASTSAVEDBY";
    };
    if (m_file.takeLeftOutKeptTags() && std::ranges::any_of(kept.tags, isDrawingData))
        m_losses.note(kNewerTagsLost, "HEADER");
}

void DxfWriter::writeTables()
{
    // Each table has the first version that knows it. An R12 file lacks only the block table; an
    // R10 file also lacks the registered applications and dimension styles.
    for (const auto& [kind, since] : kTableOrder) {
        if (m_version < since)
            continue;
        const auto table = openTable(m_database, kind);
        m_out.write(0, "TABLE");
        m_out.write(2, table->recordDxfName());
        if (m_version >= OdDb::kR13)
            writeFrameStart(*table, m_file);
        table->dxfOutFields(m_file);
        if (m_version >= OdDb::kR13)
            writeFrameEnd(*table, m_file);
        // The table's own tags must be out before its records, because writeRecord starts by
        // writing to m_out directly.
        flush();
        for (const auto& symbol : table->records<OdDbSymbolTableRecord>())
            writeRecord(*symbol);
        m_out.write(0, "ENDTAB");
    }
}

void DxfWriter::writeBlocks()
{
    for (const auto& block : openTable(m_database, OdDb::kBlockTable)->records<OdDbBlockTableRecord>()) {
        // Before R13 layout blocks, the two spaces included, get no block here; the ENTITIES
        // section fetches their contents by itself.
        if (m_version < OdDb::kR13 && block->isLayout())
            continue;
        const OdDbObjectId id = block->objectId();
        writeRecord(*block->beginId().safeOpen());
        // Model and paper space have their entities in the ENTITIES section, and writing them here
        // too would double them. An external reference keeps its begin and end but no contents.
        // Other layouts are written in full.
        if (id != m_database.getModelSpaceId() && id != m_database.getPaperSpaceId() && !block->data().isXref)
            writeEntities(id);
        writeRecord(*block->endId().safeOpen());
    }
}

// Writes each entity, followed at once by its parts and the record that closes them, since a
// reader assigns parts to an entity by their order.
void DxfWriter::writeEntities(OdDbObjectId blockId)
{
    for (const auto& entity : blockId.safeOpen<OdDbBlockTableRecord>()->entities()) {
        writeRecord(*entity);
        const OdDbSubEntities* parts = entity->subEntities();
        if (!parts)
            continue;
        for (const auto& part : parts->all())
            writeRecord(*part);
        // A closing record is written only after at least one part. A POLYLINE needs its SEQEND
        // even when it has no vertices or no closing object, so it gets a bare one; other entities
        // without parts get none.
        if (const auto end = parts->sequenceEnd().open(); end && !parts->isEmpty())
            writeRecord(*end);
        else if (entity->dxfName() == QLatin1String("POLYLINE"))
            m_out.write(0, "SEQEND");
    }
}

void DxfWriter::writeObjects()
{
    const OdDbObjectId root = m_database.getNamedObjectsDictionaryId();
    // The named objects dictionary must be the first object in the section, so it goes ahead of
    // the list and is skipped within it.
    writeRecord(*root.safeOpen());
    for (OdDbObjectId id : m_objects) {
        const auto object = id.open();
        // Entities, tables and table records have sections of their own.
        if (id != root && !object->isKindOf(OdDbEntity::desc()) && !object->isKindOf(OdDbSymbolTable::desc()) &&
            !object->isKindOf(OdDbSymbolTableRecord::desc()))
            writeRecord(*object);
    }
}

// Files one object and notes what was lost on the way. The filer raises marks while fields are
// written, and taking a mark also clears it. The four takes at the start therefore discard older
// marks, so that the ones read after the flush belong to this object alone.
void DxfWriter::writeRecord(const OdDbObject& object)
{
    m_file.takeIndexedTrueColor();
    m_file.takeLeftOutKeptTags();
    m_file.takeLostDetail();
    m_file.takeNewerData();
    // The type goes straight to m_out, ahead of the fields that wait in m_file until the flush.
    m_out.write(0, DxfClassWriter::typeOf(object, m_version));
    writeFrameStart(object, m_file);
    m_classes.writeFields(object, m_file);
    writeFrameEnd(object, m_file);
    flush();
    // The same words as a DWG save's, for the same simplifications.
    if (object.isA()->info().isCustom)
        m_losses.note(kOwnFieldsLost, object);
    // Either sign is enough: detail dropped while filing, or an object known to be simplified in
    // this format and version.
    if (m_file.takeLostDetail() || isSimplifiedInFile(object, {OdDb::kDxf, m_version}))
        m_losses.note(kSavedSimpler, object);
    // A DXF file holds a kept record only inside a proxy, even in the record's own version, where a DWG file holds its
    // class: it is news unless the record came as a proxy already.
    if (const OdDbProxyData* proxy = proxyDataOf(object); proxy && proxy->hasDwgRecord &&
                                                          proxy->originalClass->isEntity &&
                                                          (proxy->record.version != m_version || !proxy->isWrapped))
        m_losses.note(kKeptAsProxies, object);
    // A true color turned into an index counts as a loss only where the color can be seen on the
    // object.
    if (m_file.takeIndexedTrueColor() && isIndexedColorSeen(object))
        m_losses.note(kTrueColorsIndexed, object);
    if (m_file.takeLeftOutKeptTags())
        m_losses.note(kNewerTagsLost, object);
    if (m_file.takeNewerData())
        m_losses.note(kNewerDataKept, object);
}

} // namespace

// The writer lives for this one call, so no state passes from one save to the next.
DrawingWriteResult writeDxf(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    return DxfWriter(database, options.format).write();
}
