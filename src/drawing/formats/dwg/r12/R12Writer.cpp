/*
 * Writes a drawing as an R11/12 DWG by way of DXF: the drawing is written as R12 DXF, read back
 * into records by section, and those records are encoded into the binary layout. The writer's
 * constructor prepares them: it drops what has no record, fixes the order of the names and
 * shortens the long ones. `write` then appends the sections and, once their places are known,
 * fills in the header, its checksum and the closing copy. Both steps count what the file cannot
 * keep, so the list of losses is built last.
 */
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/text/OdDbShape.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/r12/R12Entities.h"
#include "drawing/formats/dwg/r12/R12File.h"
#include "drawing/formats/dwg/r12/R12Header.h"
#include "drawing/formats/dwg/r12/R12Tables.h"
#include "drawing/formats/dxf/Dxf.h"
#include "drawing/formats/dxf/DxfRecordReader.h"

#include <cstring>
#include <map>

namespace {

using namespace R12;

/// What the file header holds between the version and the addresses, as R11 writes it.
constexpr std::uint8_t kHeaderStart[] = {0, 0, 0, 0, 0, 0, 0x01, 0x03, 0x00, 0x05, 0x00, 0xcd, 0x00, 0x00};
/// The closing copy of the addresses begins with these two words.
constexpr std::uint16_t kClosingMarks[] = {0x10, 0x8a};
constexpr std::size_t kClosingGap = 10;

void appendSentinel(QByteArray& out, const Sentinel& sentinel)
{
    out.append(reinterpret_cast<const char*>(sentinel.data()), qsizetype(sentinel.size()));
}

bool hasExtendedData(const DxfRecord& record)
{
    // In DXF, code 1001 names the application that opens a group of extended data, so one such tag
    // is enough to tell.
    return std::ranges::find(record.tags, 1001, &OdResBuf::code) != record.tags.end();
}

/// Whether its extrusion is other than the Z axis of the world.
bool isTilted(const DxfRecord& record)
{
    // Without code 210 the record has the default direction and is not tilted. With it, (0, 0, 1)
    // is not tilted, but (0, 0, -1) is, as is a direction whose x or y is not zero.
    const auto found = std::ranges::find(record.tags, 210, &OdResBuf::code);
    return found != record.tags.end() &&
           (found->real() != 0 || record.first(220).real() != 0 || record.first(230).real() <= 0);
}

bool isLayoutBlock(const QString& name)
{
    // Compares the start of the name, so that numbered paper spaces such as *PAPER_SPACE0 are
    // found as well.
    return name.startsWith("$MODEL_SPACE", Qt::CaseInsensitive) ||
           name.startsWith("$PAPER_SPACE", Qt::CaseInsensitive) ||
           name.startsWith("*MODEL_SPACE", Qt::CaseInsensitive) || name.startsWith("*PAPER_SPACE", Qt::CaseInsensitive);
}

/// What the DXF writer made of the drawing, by section.
struct DxfContents {
    OdResBufList variables;
    std::map<Table, std::vector<DxfRecord>> tables;
    /// Each block from its BLOCK record to its ENDBLK, those of the layouts left out.
    std::vector<std::vector<DxfRecord>> blocks;
    std::vector<DxfRecord> entities;
};

DxfContents readDxfContents(const QByteArray& bytes)
{
    DxfRecordReader reader(bytes, false);
    DxfContents contents;
    QString section;
    bool isLayout = false;
    while (std::optional<DxfRecord> record = reader.next()) {
        if (record->type == "ENDSEC") {
            section.clear();
        } else if (record->type == "SECTION") {
            section = record->first(2).text();
            // The variables have no records of their own: they follow the section's name as tags
            // of the SECTION record, and are taken from there.
            if (section == "HEADER")
                contents.variables = std::move(record->tags);
        } else if (section == "TABLES") {
            // Record types that belong to no table are dropped here.
            if (const std::optional<Table> table = tableOfRecord(record->type))
                contents.tables[*table].push_back(std::move(*record));
        } else if (section == "BLOCKS") {
            if (record->type == "BLOCK") {
                // The answer holds until the next BLOCK, so the content of a layout's block and
                // its ENDBLK are skipped along with it.
                isLayout = isLayoutBlock(record->first(2).text());
                if (!isLayout)
                    contents.blocks.emplace_back();
            }
            // The test for emptiness keeps `back` from being called when a record comes before the
            // first block that is kept.
            if (!isLayout && !contents.blocks.empty())
                contents.blocks.back().push_back(std::move(*record));
        } else if (section == "ENTITIES") {
            contents.entities.push_back(std::move(*record));
        }
    }
    return contents;
}

// Owns the contents and changes them, since names are shortened in place. One object makes one
// file: `write` adds to counters that the constructor has started.
class OldDwgWriter {
public:
    OldDwgWriter(OdDbDatabase& database, DxfContents contents) : m_database(database), m_contents(std::move(contents))
    {
        // Gives the names in the order of the records, which is also the order in which `write`
        // puts them in the file. Entities store places in these lists, so the two orders must stay
        // the same.
        const auto namesOf = [&](Table table) {
            QStringList names;
            for (const DxfRecord& record : m_contents.tables[table])
                names << record.first(2).text();
            return names;
        };
        // Block records are made from the BLOCKS section instead, so that a place in
        // `m_names.blocks` is also a place in `m_contents.blocks`.
        m_contents.tables.erase(kBlocks);
        // These two are given by special index values and have no record. They must go before the
        // linetype names are gathered, or they would shift the places of the linetypes after them.
        std::erase_if(m_contents.tables[kLinetypes], [](const DxfRecord& record) {
            const QString name = record.first(2).text();
            return name.compare("BYBLOCK", Qt::CaseInsensitive) == 0 ||
                   name.compare("BYLAYER", Qt::CaseInsensitive) == 0;
        });
        // `front` is always there: a list is started when a BLOCK is met and takes that record at
        // once.
        for (const std::vector<DxfRecord>& block : m_contents.blocks)
            m_names.blocks << block.front().first(2).text();
        m_names.layers = namesOf(kLayers);
        m_names.styles = namesOf(kStyles);
        m_names.linetypes = namesOf(kLinetypes);
        m_names.applications = namesOf(kApplications);
        m_names.ucss = namesOf(kUcss);
        m_names.dimStyles = namesOf(kDimStyles);
        // Must come after `m_names` is filled. A tag that refers to another record, such as the
        // linetype of a layer, keeps the whole name and is looked up there.
        for (auto& [table, records] : m_contents.tables) {
            m_withExtendedData += int(std::ranges::count_if(records, hasExtendedData));
            std::vector<DxfRecord*> named;
            for (DxfRecord& record : records) {
                m_cutTexts += cutTexts(table, record);
                named.push_back(&record);
            }
            shortenNames(namesOf(table), named, {2});
        }
        std::vector<DxfRecord*> blockStarts;
        for (std::vector<DxfRecord>& block : m_contents.blocks)
            blockStarts.push_back(&block.front());
        // Code 3 of a BLOCK repeats its name, so both tags are changed together.
        shortenNames(m_names.blocks, blockStarts, {2, 3});
        // The file has one paper space: that of the current layout.
        for (const auto& block : openTable(database, OdDb::kBlockTable)->records<OdDbBlockTableRecord>()) {
            // Model space and the current paper space are written; the entities of the other
            // layouts are counted here for the list of losses.
            if (block->isLayout() && block->objectId() != database.getModelSpaceId() &&
                block->objectId() != database.getPaperSpaceId())
                m_otherLayoutEntities += int(block->entities().size());
        }
    }

    DrawingWriteResult write()
    {
        // Most of the header stays zero until the sections have been appended and their places are
        // known.
        QByteArray file(qsizetype(kHeaderSize), '\0');
        std::memcpy(file.data(), "AC1009", 6);
        std::memcpy(file.data() + 6, kHeaderStart, sizeof kHeaderStart);
        // Makes room for the header's checksum, which is filled in after everything that it
        // covers.
        file.resize(qsizetype(kHeaderSize + sizeof(std::uint16_t)));
        appendSentinel(file, kHeaderEnd);

        const std::uint32_t entitiesStart = std::uint32_t(file.size());
        // These addresses are places in the whole file, so the start has to be taken before the
        // records are encoded.
        file += entityRecords(m_contents.entities, entitiesStart, false);
        const std::uint32_t entitiesEnd = std::uint32_t(file.size());
        appendSentinel(file, kEntitiesEndMark);

        // The block records give the places of the blocks, which come after the tables.
        std::vector<std::uint32_t> blockPlaces;
        QByteArray blocks;
        for (const std::vector<DxfRecord>& block : m_contents.blocks) {
            // A place counts from the start of the section of blocks, so it stays right wherever
            // that section lands. The first block gets `kInBlocks` with offset 0.
            blockPlaces.push_back(kInBlocks | std::uint32_t(blocks.size()));
            blocks += entityRecords(block, std::uint32_t(blocks.size()), true);
        }

        std::map<Table, std::pair<std::uint16_t, std::uint32_t>> entries;
        for (int table = 0; table < kTableCount; ++table) {
            const TableSpec& spec = tables()[table];
            // A table whose fields are not known still gets both sentinels and an entry, with a
            // count of 0.
            appendSentinel(file, spec.begin);
            const std::uint32_t start = std::uint32_t(file.size());
            std::uint16_t count = 0;
            if (table == kBlocks) {
                for (std::size_t index = 0; index < m_contents.blocks.size(); ++index, ++count)
                    file += encodeTableRecord(kBlocks, m_contents.blocks[index].front(), m_names, blockPlaces[index]);
            } else if (knowsRecordsOf(Table(table))) {
                for (const DxfRecord& record : m_contents.tables[Table(table)]) {
                    file += encodeTableRecord(Table(table), record, m_names);
                    ++count;
                }
            }
            entries[Table(table)] = {count, start};
            appendSentinel(file, closingOf(spec.begin));
        }

        appendSentinel(file, kBlocksBegin);
        const std::uint32_t blocksStart = std::uint32_t(file.size());
        file += blocks;
        appendSentinel(file, kBlocksEnd);
        appendSentinel(file, kExtrasBegin);
        const std::uint32_t extrasStart = std::uint32_t(file.size());
        appendSentinel(file, kExtrasEnd);

        putAt(file, kEntitiesStart, entitiesStart);
        putAt(file, kEntitiesEnd, entitiesEnd);
        putAt(file, kBlocksStart, blocksStart);
        putAt(file, kBlocksSize, kInBlocks | std::uint32_t(blocks.size()));
        putAt(file, kExtrasStart, extrasStart);
        putAt(file, kExtrasSize, kInExtras);
        for (const auto& [table, entry] : entries) {
            const TableSpec& spec = tables()[table];
            // An entry takes ten bytes: the record size at 0, the count at 2, a zero word at 4 and
            // the address of the first record at 6.
            putAt(file, spec.headerPlace, spec.recordSize);
            putAt(file, spec.headerPlace + 2, entry.first);
            putAt(file, spec.headerPlace + 4, std::uint16_t(0));
            putAt(file, spec.headerPlace + 6, entry.second);
        }
        encodeVariables(file, m_contents.variables, m_names);
        // Has to follow the last change to the header, since it covers the addresses and the
        // variables. A value put there afterwards would no longer agree with it.
        putAt(file, kHeaderSize, dwgCrc16(QByteArrayView(file).first(kHeaderSize)));

        const std::uint32_t closingStart = std::uint32_t(file.size());
        appendSentinel(file, kClosingBegin);
        // Built apart from the file, so that its checksum covers the closing copy alone and not
        // the sentinel before it.
        QByteArray closing;
        appendBytes(closing, kClosingMarks, entitiesStart, entitiesEnd, blocksStart, extrasStart);
        closing += QByteArray(kClosingGap, '\0');
        appendBytes(closing, std::uint16_t(kTableCount));
        // The map is sorted by `Table`, so the entries come in the same order as the tables in the
        // file.
        for (const auto& [table, entry] : entries) {
            const TableSpec& spec = tables()[table];
            appendBytes(closing, spec.number, spec.recordSize, entry.first, entry.second);
        }
        appendBytes(closing, closingStart);
        appendBytes(closing, dwgCrc16(closing));
        file += closing;
        appendSentinel(file, kClosingEnd);
        // The losses are gathered after the entities and blocks are encoded, because
        // `entityRecords` adds to several of the counters.
        return {file, losses()};
    }

private:
    /// A record keeps 31 bytes of its name, which must still differ from the others of its table. Entities and records
    /// name a record by its place in its table, so its own name alone changes: `m_names` keeps the whole ones.
    void shortenNames(const QStringList& names, const std::vector<DxfRecord*>& records,
                      std::initializer_list<int> codes)
    {
        const std::vector<std::pair<QString, QString>> shortened = shortenedNames(names);
        if (shortened.empty())
            return;
        const std::map<QString, QString> shorter(shortened.begin(), shortened.end());
        for (DxfRecord* record : records) {
            // Counted before the loop below replaces the name, since the shortened one no longer
            // tests as cut.
            m_cutNames += isCutInRecords(record->first(2).text());
            for (OdResBuf& tag : record->tags) {
                if (std::ranges::find(codes, tag.code) == codes.end())
                    continue;
                if (const auto found = shorter.find(tag.text()); found != shorter.end())
                    tag.value = found->second;
            }
        }
        m_shortened.insert(m_shortened.end(), shortened.begin(), shortened.end());
    }

    /// `start` is where the first record goes, as a place in the file or, for a block, in the section of blocks.
    QByteArray entityRecords(const std::vector<DxfRecord>& records, std::uint32_t start, bool isInBlocks)
    {
        QByteArray out;
        // One context serves the whole run, so what one record leaves in it is there for those
        // that follow.
        EntityContext context;
        for (const DxfRecord& record : records) {
            // Taken before the record is encoded, so it is the address of its first byte. In a
            // block that starts at 0, with 120 bytes already out, the record gets `kInBlocks` |
            // 120.
            const std::uint32_t place = (isInBlocks ? kInBlocks : 0) | (start + std::uint32_t(out.size()));
            if (record.type == "SHAPE")
                context.shapeNumber = shapeNumberOf(record);
            const std::optional<EncodedEntity> entity = encodeEntity(record, m_names, context);
            // A record that cannot be encoded adds no bytes, so the places of the ones after it
            // stay right.
            if (!entity) {
                ++m_leftOut[record.type];
                continue;
            }
            m_withExtendedData += entity->losesExtendedData;
            // In DXF a 68 of 0 is a viewport that is off.
            m_viewportsTurnedOn += record.type == "VIEWPORT" && record.first(68).integer() == 0;
            m_flattenedDimensions += record.type == "DIMENSION" && isTilted(record);
            // Stays in the context until the next INSERT or POLYLINE, so that the records after
            // one can be given its address.
            if (record.type == "INSERT" || record.type == "POLYLINE")
                context.ownerAddress = place;
            out += entity->bytes;
        }
        return out;
    }

    int shapeNumberOf(const DxfRecord& record) const
    {
        // Code 2 may hold the number itself. When it holds a name, the number comes from the shape
        // in the database that has the record's handle, so DXF and database must share handles. It
        // is 0 if that shape cannot be opened.
        bool isNumber = false;
        const int number = record.first(2).text().toInt(&isNumber);
        if (isNumber)
            return number;
        const auto shape = m_database.getOdDbObjectId(record.first(5).handle()).open<OdDbShape>();
        return shape ? shape->data().number : 0;
    }

    // A count of zero adds no line, so an empty list means that nothing tracked here was lost.
    QStringList losses() const
    {
        QStringList losses;
        QStringList names;
        for (const auto& [type, count] : m_leftOut)
            names << QString("%1 %2").arg(count).arg(type);
        if (!names.isEmpty())
            losses << "Objets que cette version ne peut pas contenir, non enregistrés : " + names.join(", ");
        if (m_withExtendedData > 0)
            losses << QString("Les données étendues ne sont enregistrées en DWG R11/12 que dans l'espace papier : "
                              "%1 objet(s) les perdent")
                          .arg(m_withExtendedData);
        if (const QStringList unplaced = unplacedVariables(m_contents.variables); !unplaced.isEmpty())
            losses << "Variables que le DWG R11/12 ne conserve pas, non enregistrées : " + unplaced.join(", ");
        if (m_cutNames > 0) {
            // Of seven shortened names the first five are shown and then an ellipsis, while the
            // number in front still counts all the records concerned.
            constexpr std::size_t kNamed = 5;
            QStringList named;
            for (std::size_t index = 0; index < std::min(kNamed, m_shortened.size()); ++index)
                named << m_shortened[index].first + " → " + m_shortened[index].second;
            if (m_shortened.size() > kNamed)
                named << "…";
            losses << QString("Noms de plus de 31 caractères, raccourcis en DWG R11/12 : %1 (%2)")
                          .arg(m_cutNames)
                          .arg(named.join(", "));
        }
        if (m_cutTexts > 0)
            losses << QString("Textes trop longs pour les tables du DWG R11/12, raccourcis : %1").arg(m_cutTexts);
        if (const QStringList cut = cutVariables(m_contents.variables); !cut.isEmpty())
            losses << "Variables trop longues pour le DWG R11/12, raccourcies : " + cut.join(", ");
        if (m_viewportsTurnedOn > 0)
            losses << QString(
                          "Une fenêtre est toujours active en DWG R11/12 : %1 fenêtre(s) inactive(s) enregistrée(s) "
                          "active(s)")
                          .arg(m_viewportsTurnedOn);
        if (m_flattenedDimensions > 0)
            losses << QString("Les cotes sont enregistrées dans le plan XY en DWG R11/12 : %1 cote(s) hors de ce plan")
                          .arg(m_flattenedDimensions);
        if (m_otherLayoutEntities > 0)
            losses << QString("Seule la présentation courante est enregistrée en DWG R11/12 : %1 entité(s) des autres "
                              "présentations non enregistrée(s)")
                          .arg(m_otherLayoutEntities);
        for (int table = 0; table < kTableCount; ++table) {
            const auto found = m_contents.tables.find(Table(table));
            // The counterpart of the empty tables in `write`: records that were given no place
            // there are reported here.
            if (!knowsRecordsOf(Table(table)) && found != m_contents.tables.end() && !found->second.empty())
                losses << QString("Table %1 non enregistrée en DWG R11/12 : %2 enregistrement(s)")
                              .arg(tables()[table].dxfName)
                              .arg(found->second.size());
        }
        return losses;
    }

    // Held by reference, so the database must outlive the writer.
    OdDbDatabase& m_database;
    DxfContents m_contents;
    SymbolNames m_names;
    // How many records could not be encoded, by DXF type.
    std::map<QString, int> m_leftOut;
    // Table records are counted in the constructor, entities while they are encoded.
    int m_withExtendedData = 0;
    int m_cutNames = 0;
    /// Each name that a record could not hold whole, with the one it took.
    std::vector<std::pair<QString, QString>> m_shortened;
    int m_cutTexts = 0;
    int m_otherLayoutEntities = 0;
    int m_viewportsTurnedOn = 0;
    int m_flattenedDimensions = 0;
};

} // namespace

DrawingWriteResult writeOldDwg(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    // The DXF writer brings the drawing down to R12, so that the steps after it deal with R12
    // records alone. What it loses on the way comes first in the result.
    DrawingWriteResult dxf = writeDxf(database, {{OdDb::kDxb, OdDb::kR12}, options.preview});
    DxfContents contents = readDxfContents(dxf.bytes);
    // Must come before the contents are moved into the writer, which files the variables and
    // reports those that have no place.
    R12::addVariablesOfTheFileOnly(contents.variables, headerVariableTags(database, database.header(), OdDb::kLatest));
    DrawingWriteResult written = OldDwgWriter(database, std::move(contents)).write();
    written.losses = dxf.losses + written.losses;
    return written;
}
