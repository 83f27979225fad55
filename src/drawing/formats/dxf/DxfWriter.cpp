// Writes a database as a DXF file, section by section.
#include "drawing/formats/dxf/Dxf.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/formats/dxf/DxfClasses.h"
#include "drawing/formats/dxf/DxfDataSection.h"
#include "drawing/formats/dxf/DxfTagWriter.h"

#include <algorithm>
#include <map>

namespace {

/// Linetypes come before the layers that name them.
constexpr std::pair<OdDb::SymbolTable, OdDb::DwgVersion> kTableOrder[] = {
    {OdDb::kViewportTable, OdDb::kR10}, {OdDb::kLinetypeTable, OdDb::kR9},  {OdDb::kLayerTable, OdDb::kR9},
    {OdDb::kTextStyleTable, OdDb::kR9}, {OdDb::kViewTable, OdDb::kR9},      {OdDb::kUcsTable, OdDb::kR10},
    {OdDb::kRegAppTable, OdDb::kR12},   {OdDb::kDimStyleTable, OdDb::kR12}, {OdDb::kBlockTable, OdDb::kR13},
};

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
    OdDbObjectIdArray m_objects;
    DxfClassWriter m_classes;
    OdDbDxfFiler m_file;
    DxfTagWriter m_out;
    /// How many objects of each of our own classes were written without their fields.
    std::map<QString, int> m_stripped;
    /// How many objects of each type had true colours written as indexes.
    std::map<QString, int> m_indexedColors;
    std::map<QString, int> m_newerTagsLeftOut;
    /// How many objects of each type said that they went out simpler, or with data newer than the file.
    std::map<QString, int> m_simplified;
    std::map<QString, int> m_newerData;
};

DrawingWriteResult DxfWriter::write()
{
    writeSection("HEADER", [this] { writeHeader(); });
    if (m_version >= OdDb::kR13)
        writeSection("CLASSES", [this] { m_classes.writeClasses(m_file); });
    writeSection("TABLES", [this] { writeTables(); });
    writeSection("BLOCKS", [this] { writeBlocks(); });
    writeSection("ENTITIES", [this] {
        writeEntities(m_database.getModelSpaceId());
        if (m_version >= OdDb::kR12)
            writeEntities(m_database.getPaperSpaceId());
    });
    if (m_version >= OdDb::kR13)
        writeSection("OBJECTS", [this] { writeObjects(); });
    const auto noteFit = [this](const OdDbObject& solid, PayloadFit fit) {
        if (fit == PayloadFit::kSimplified)
            ++m_simplified[solid.dxfName()];
        else if (fit == PayloadFit::kNewer)
            ++m_newerData[solid.dxfName()];
    };
    for (const OdDbFileExtras::DxfSection& section : trailingSections(m_database, m_objects, m_version, noteFit))
        writeSection(section.name, [&] { m_out.write(section.tags); });
    m_out.write(0, "EOF");

    DrawingWriteResult result{m_out.takeBytes()};
    for (const auto& [type, count] : m_stripped)
        result.losses
            << QString("Le format DXF ne conserve pas les données propres de %1 objet(s) %2.").arg(count).arg(type);
    QStringList indexed;
    for (const auto& [type, count] : m_indexedColors)
        indexed << QString("%1 %2").arg(count).arg(type);
    if (!indexed.isEmpty())
        result.losses << kTrueColorsIndexed + QString(" : ") + indexed.join(", ");
    QStringList newer;
    for (const auto& [type, count] : m_newerTagsLeftOut)
        newer << QString("%1 %2").arg(count).arg(type);
    if (!newer.isEmpty())
        result.losses << "Données d'une version plus récente de DXF, non enregistrées dans celle-ci : " +
                             newer.join(", ");
    for (const auto& [what, counts] :
         {std::pair(kSavedSimpler, &m_simplified), std::pair(kNewerDataKept, &m_newerData)}) {
        QStringList types;
        for (const auto& [type, count] : *counts)
            types << QString("%1 %2").arg(count).arg(type);
        if (!types.isEmpty())
            result.losses << QString(what) + " : " + types.join(", ");
    }
    return result;
}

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
    m_file.takeLeftOutKeptTags();
    m_file.addKeptTags(kept);
    // Who saved the file last, and with which build, is nothing of the drawing's.
    const auto isDrawingData = [](const OdResBuf& tag) {
        return tag.code == 9 && tag.text() != "$ACADMAINTVER" && tag.text() != "$LASTSAVEDBY";
    };
    if (m_file.takeLeftOutKeptTags() && std::ranges::any_of(kept.tags, isDrawingData))
        ++m_newerTagsLeftOut["HEADER"];
}

void DxfWriter::writeTables()
{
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
        flush();
        for (const auto& symbol : table->records<OdDbSymbolTableRecord>())
            writeRecord(*symbol);
        m_out.write(0, "ENDTAB");
    }
}

void DxfWriter::writeBlocks()
{
    for (const auto& block : openTable(m_database, OdDb::kBlockTable)->records<OdDbBlockTableRecord>()) {
        if (m_version < OdDb::kR13 && block->isLayout())
            continue;
        const OdDbObjectId id = block->objectId();
        writeRecord(*block->beginId().safeOpen());
        if (id != m_database.getModelSpaceId() && id != m_database.getPaperSpaceId() && !block->data().isXref)
            writeEntities(id);
        writeRecord(*block->endId().safeOpen());
    }
}

void DxfWriter::writeEntities(OdDbObjectId blockId)
{
    for (const auto& entity : blockId.safeOpen<OdDbBlockTableRecord>()->entities()) {
        writeRecord(*entity);
        const OdDbSubEntities* parts = entity->subEntities();
        if (!parts)
            continue;
        for (const auto& part : parts->all())
            writeRecord(*part);
        if (const auto end = parts->sequenceEnd().open(); end && !parts->isEmpty())
            writeRecord(*end);
        else if (entity->dxfName() == QLatin1String("POLYLINE"))
            m_out.write(0, "SEQEND");
    }
}

void DxfWriter::writeObjects()
{
    const OdDbObjectId root = m_database.getNamedObjectsDictionaryId();
    writeRecord(*root.safeOpen());
    for (OdDbObjectId id : m_objects) {
        const auto object = id.open();
        if (id != root && !object->isKindOf(OdDbEntity::desc()) && !object->isKindOf(OdDbSymbolTable::desc()) &&
            !object->isKindOf(OdDbSymbolTableRecord::desc()))
            writeRecord(*object);
    }
}

void DxfWriter::writeRecord(const OdDbObject& object)
{
    m_file.takeIndexedTrueColor();
    m_file.takeLeftOutKeptTags();
    m_file.takeLostDetail();
    m_file.takeNewerData();
    m_out.write(0, DxfClassWriter::typeOf(object, m_version));
    writeFrameStart(object, m_file);
    m_classes.writeFields(object, m_file);
    writeFrameEnd(object, m_file);
    flush();
    if (object.isA()->info().isCustom || isSimplifiedInFile(object, {OdDb::kDxf, m_version}))
        ++m_stripped[object.dxfName()];
    if (m_file.takeIndexedTrueColor() && isIndexedColorSeen(object))
        ++m_indexedColors[object.dxfName()];
    if (m_file.takeLeftOutKeptTags())
        ++m_newerTagsLeftOut[object.dxfName()];
    if (m_file.takeLostDetail())
        ++m_simplified[object.dxfName()];
    if (m_file.takeNewerData())
        ++m_newerData[object.dxfName()];
}

} // namespace

DrawingWriteResult writeDxf(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    return DxfWriter(database, options.format).write();
}
