/*
 * Reads a DWG file from before R13 by turning it into the tags of a DXF file in memory and handing
 * those to the DXF reader, which builds the drawing. The file header comes first, as it gives the
 * places of the sections and tables; then the tables, whose names and block records the variables,
 * entities and blocks need. What goes wrong on the way is gathered in counters and a damage log
 * that all steps share, and joins the result of the DXF reader at the end.
 */
#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/r12/R12Entities.h"
#include "drawing/formats/dwg/r12/R12File.h"
#include "drawing/formats/dwg/r12/R12Header.h"
#include "drawing/formats/dwg/r12/R12Tables.h"
#include "drawing/formats/dxf/Dxf.h"
#include "drawing/formats/dxf/DxfTagWriter.h"

#include <QSet>

#include <map>
#include <set>

namespace {

using namespace R12;

/// The flag of a table record that was erased.
constexpr std::uint8_t kErasedRecord = 0x80;
/// The type, flags and length that open every entity record.
constexpr std::size_t kLeastEntitySize = 4;

// A table as the file header describes it. The record size is the file's own, which may exceed
// what the version calls for.
struct TableEntry {
    std::uint16_t recordSize = 0;
    std::uint16_t count = 0;
    std::uint32_t address = 0;
};

// A range of places in the file, with `end` just past the last byte. An empty one, with both at 0,
// stands for a section that is missing or was dropped.
struct Section {
    std::size_t start = 0;
    std::size_t end = 0;
};

QString address(std::size_t place)
{
    return QString("0x%1").arg(place, 0, 16);
}

// Good for one call of `read`: the tables, names and counters fill up as it goes and are not
// reset.
class OldDwgReader {
public:
    OldDwgReader(QByteArrayView bytes, bool isRecovering)
        : m_bytes(bytes), m_version(versionOf(bytes)), m_damage(isRecovering)
    {}

    DrawingReadResult read(const QString& path, const DrawingReadOptions& options)
    {
        readFileHeader();
        readTables();
        // The variables name layers, styles and the like by place, so this has to wait until
        // `readTables` has filled `m_names`.
        const OdResBufList variables = decodeVariables(m_bytes.first(m_headerEnd), m_version, m_names);
        std::vector<DxfRecord> entities = readEntities(m_entities, "Entités");
        // Relies on the block records that `readTables` left in `m_records`, which hold the names
        // and flags of the blocks.
        std::vector<DxfRecord> blocks = readBlocks();

        DxfTagWriter out({OdDb::kDxb, m_version});
        out.write(0, "SECTION");
        out.write(2, "HEADER");
        out.write(9, "$ACADVER");
        out.write(1, m_version == OdDb::kR10 ? "AC1006" : "AC1009");
        out.write(variables);
        out.write(0, "ENDSEC");
        writeSection(out, "TABLES", [&] { writeTables(out); });
        writeSection(out, "BLOCKS", [&] { writeRecords(out, blocks); });
        writeSection(out, "ENTITIES", [&] { writeRecords(out, entities); });
        out.write(0, "EOF");

        // The findings and warnings below are added to those that the DXF reader gives, so this
        // call has to come before them.
        DrawingReadResult result = readDxfAs(out.takeBytes(), path, options, {OdDb::kDwg, m_version});
        std::ranges::copy(m_damage.findings(), std::back_inserter(result.findings));
        if (m_unreadable > 0)
            result.warnings << QString("%1 objet(s) illisible(s), ignoré(s).").arg(m_unreadable);
        if (m_unknown > 0)
            result.warnings << QString("%1 entité(s) d'un type inconnu, ignorée(s).").arg(m_unknown);
        if (m_cutExtendedData > 0)
            result.warnings
                << QString("%1 entité(s) aux données étendues illisibles, en partie ignorées.").arg(m_cutExtendedData);
        if (!m_renamed.isEmpty()) {
            // Names the first five and closes with an ellipsis if there are more: seven renamed
            // records give the count 7, five names and "…".
            constexpr qsizetype kNamed = 5;
            result.warnings << QString("%1 nom(s) en double dans leur table, renommé(s) : %2")
                                   .arg(m_renamed.size())
                                   .arg((m_renamed.mid(0, kNamed) +
                                         (m_renamed.size() > kNamed ? QStringList("…") : QStringList()))
                                            .join(", "));
        }
        if (m_damage.wrongSumCount() > 0)
            result.warnings << QString("%1 somme(s) de contrôle fausse(s) : le fichier est peut-être endommagé.")
                                   .arg(m_damage.wrongSumCount());
        return result;
    }

private:
    template <class T>
    T at(std::size_t place) const
    {
        // `readFileHeader` counts on an OdError when the place lies past the end of the file.
        // Later callers check their bounds before they read.
        ByteCursor in(m_bytes);
        in.seek(place);
        return in.read<T>();
    }

    bool isR11() const { return hasChecksums(m_version); }

    // The second number is either a size or an end. A size loses its two top bits, which are
    // address flags: with a start of 0x1000, a size of 0x40000200 gives an end of 0x1200.
    Section sectionAt(std::size_t startPlace, std::size_t sizeOrEndPlace, bool isSize) const
    {
        const std::size_t start = at<std::uint32_t>(startPlace);
        const std::uint32_t second = at<std::uint32_t>(sizeOrEndPlace);
        const std::size_t end = isSize ? start + (second & kAddressMask) : second;
        return {start, end};
    }

    void readFileHeader()
    {
        try {
            m_entities = sectionAt(kEntitiesStart, kEntitiesEnd, false);
            m_blocks = sectionAt(kBlocksStart, kBlocksSize, true);
            m_extras = sectionAt(kExtrasStart, kExtrasSize, true);
            for (int table = 0; table < kTableCount; ++table) {
                // A table that R10 lacks gets no entry in `m_tables`, so `forEachRecord` finds
                // nothing to visit for it.
                const TableSpec& spec = tables()[table];
                if (spec.sinceR11 && !isR11())
                    continue;
                // The size is at +0, the count at +2 and the address at +6; the two bytes at +4
                // are not read.
                m_tables[Table(table)] = {at<std::uint16_t>(spec.headerPlace), at<std::uint16_t>(spec.headerPlace + 2),
                                          at<std::uint32_t>(spec.headerPlace + 6)};
            }
            // The header of R10 is taken to run up to the entities, but not past the end of the
            // file, as the start of the entities has not been checked yet.
            m_headerEnd = isR11() ? kHeaderSize : std::min<std::size_t>(m_entities.start, m_bytes.size());
            if (isR11())
                m_damage.checkSum("En-tête", dwgCrc16(m_bytes.first(kHeaderSize)) == at<std::uint16_t>(kHeaderSize));
        } catch (const OdError&) {
            throw OdError(eDamagedFile, "Le fichier s'arrête dans son en-tête");
        }
        const std::size_t size = m_bytes.size();
        // After this loop each section lies within the file, so `readEntities` need only check
        // against the end of its section. In a file of 5000 bytes, a section from 4000 to 6000 is
        // read up to 5000, and one that starts at 6000 is emptied.
        for (Section* section : {&m_entities, &m_blocks, &m_extras}) {
            if (section->start > section->end || section->start > size) {
                m_damage.noteLoss("Sections", "Adresses impossibles " + address(section->start), "Ignorée");
                *section = {};
            } else if (section->end > size) {
                m_damage.noteLoss("Sections", "Le fichier est tronqué", "Lu jusque-là");
                section->end = size;
            }
        }
    }

    /// The names first, since records name the records of other tables by their place.
    void readTables()
    {
        std::map<Table, QStringList> names;
        // Viewports are not listed, so they keep the names they were decoded with, even when
        // several share one, as tiled viewports share *ACTIVE.
        for (const Table table : {kBlocks, kLayers, kStyles, kLinetypes, kApplications, kUcss, kViews, kDimStyles}) {
            std::vector<bool> isErased;
            forEachRecord(table, [&](QByteArrayView record) {
                names[table] << recordName(record);
                isErased.push_back(std::uint8_t(record.front()) & kErasedRecord);
            });
            // An anonymous block has only its letter in the file: its place numbers it.
            for (int index = 0; table == kBlocks && index < names[table].size(); ++index) {
                // The record at place 3 with the name "*U" becomes "*U3"; a longer name stays as
                // it is. This has to come before `keepNamesApart`, which would otherwise take all
                // the "*U" blocks for duplicates.
                if (names[table][index].size() == 2 && names[table][index].startsWith('*'))
                    names[table][index] += QString::number(index);
            }
            keepNamesApart(table, names[table], isErased);
        }
        // Erased records are still in these lists, since a name is looked up by its place.
        m_names = {names[kBlocks],       names[kLayers], names[kStyles],   names[kLinetypes],
                   names[kApplications], names[kUcss],   names[kDimStyles]};
        for (const auto& [table, entry] : m_tables) {
            if (!knowsRecordsOf(table))
                continue;
            int index = 0;
            forEachRecord(table, [&](QByteArrayView bytes) {
                DxfRecord record = decodeTableRecord(table, bytes, m_version, m_names);
                // The first tag of a record is taken to be its name. It gets the numbered or
                // changed name, so that the record agrees with what refers to it through
                // `m_names`.
                if (names.contains(table))
                    record.tags.front().value = names[table].value(index);
                // Counts erased records too, to stay in step with the list of names.
                ++index;
                // An erased record keeps its place, by which the others are found.
                if (!(std::uint8_t(bytes.front()) & kErasedRecord))
                    m_records[table].push_back(std::move(record));
            });
        }
    }

    /// Records name one another by place, so two records of a table may have one name, as a name cut to what a
    /// record holds makes them: each one after the first takes another, so that what names it stays apart.
    void keepNamesApart(Table table, QStringList& names, const std::vector<bool>& isErased)
    {
        // Holds the names of all living records before any is changed, so that a new name can also
        // avoid one that comes later in the table. Case is folded, so "Wall" and "WALL" count as
        // the same name.
        QSet<QString> taken;
        for (std::size_t index = 0; index < isErased.size(); ++index) {
            if (!isErased[index])
                taken.insert(names[qsizetype(index)].toCaseFolded());
        }
        QSet<QString> seen;
        for (std::size_t index = 0; index < isErased.size(); ++index) {
            QString& name = names[qsizetype(index)];
            // An erased record neither takes a new name nor forces one on a living record.
            if (isErased[index] || name.isEmpty())
                continue;
            if (!seen.contains(name.toCaseFolded())) {
                seen.insert(name.toCaseFolded());
                continue;
            }
            const QString unlike = recordNameUnlike(name, taken);
            // Added at once, so that a third record of the same name is given yet another.
            taken.insert(unlike.toCaseFolded());
            m_renamed << QString("%1 %2 → %3").arg(tables()[table].dxfName, name, unlike);
            name = unlike;
        }
    }

    template <class Visit>
    void forEachRecord(Table table, Visit visit)
    {
        const auto found = m_tables.find(table);
        if (found == m_tables.end() || found->second.count == 0)
            return;
        const TableEntry& entry = found->second;
        const QString subject = QString("Table %1").arg(tables()[table].dxfName);
        const std::uint16_t expected = recordSize(tables()[table], m_version);
        // Records that are too short cannot be decoded, so the table is left out. Longer ones are
        // accepted, and what follows the expected length is ignored by the checksum.
        if (entry.recordSize < expected) {
            m_damage.noteLoss(subject, QString("Enregistrements de %1 octets").arg(entry.recordSize), "Ignorée");
            return;
        }
        // Reckoned in `size_t`, because the product of two 16-bit numbers added to a 32-bit
        // address can exceed 32 bits.
        const std::size_t end = std::size_t(entry.address) + std::size_t(entry.recordSize) * entry.count;
        // A table that runs past the end of the file is dropped whole, since a partial one would
        // leave places without a name.
        if (end > std::size_t(m_bytes.size())) {
            m_damage.noteLoss(subject, "Le fichier est tronqué", "Ignorée");
            return;
        }
        for (std::size_t place = entry.address; place < end; place += entry.recordSize) {
            const QByteArrayView record = m_bytes.sliced(place, entry.recordSize);
            // The checksum closes the expected length, not the file's own: with 40 bytes expected,
            // it covers the first 38 and is stored at +38, even if the records are 44 bytes apart.
            if (isR11())
                m_damage.checkSum(subject,
                                  dwgCrc16(record.first(expected - 2)) == at<std::uint16_t>(place + expected - 2));
            visit(record);
        }
    }

    // Gives an empty section, whose end is 0, when no section holds the place; `readEntities`
    // tests for that.
    Section sectionHolding(std::size_t place) const
    {
        for (const Section& section : {m_entities, m_blocks, m_extras}) {
            if (place >= section.start && place < section.end)
                return section;
        }
        return {};
    }

    /// Follows the jumps from one section to another, each at most once.
    std::vector<DxfRecord> readEntities(Section section, const QString& subject,
                                        std::vector<std::size_t>* places = nullptr)
    {
        std::vector<DxfRecord> records;
        // The targets already jumped to. A second jump to the same target ends the reading, which
        // would otherwise go round for ever.
        std::set<std::size_t> jumps;
        std::size_t place = section.start;
        while (place < section.end) {
            if (section.end - place < kLeastEntitySize) {
                m_damage.noteLoss(subject, "Entité tronquée à " + address(place), "Lu jusque-là");
                break;
            }
            const auto type = at<std::uint8_t>(place);
            const auto length = at<std::uint16_t>(place + 2);
            // At least 8 bytes, or 10 in R11, where each entity but a jump closes with a checksum
            // of 2. The minimum also makes sure that `place` moves forward.
            const std::size_t least = kLeastEntitySize + 4 + (isR11() && type != kJumpType ? 2 : 0);
            if (length < least || length > section.end - place) {
                m_damage.noteLoss(subject, QString("Longueur impossible de l'entité à %1").arg(address(place)),
                                  "Lu jusque-là");
                break;
            }
            const QByteArrayView bytes = m_bytes.sliced(place, length);
            if (isR11() && type != kJumpType)
                m_damage.checkSum(subject, dwgCrc16(bytes.first(length - 2)) == at<std::uint16_t>(place + length - 2));
            // Stepped over by its length without being decoded, so an erased jump is not followed.
            if (type & kErased) {
                place += length;
                continue;
            }
            try {
                EntityRecord entity = decodeEntity(bytes, m_version, m_names);
                if (type == kJumpType) {
                    const std::size_t target = targetOf(entity.address);
                    // The section changes along with the place, so that the bounds tested by the
                    // loop are those of where the jump lands. Reading then goes on to the end of
                    // that section unless another jump leads away.
                    section = sectionHolding(target);
                    if (section.end == 0 || !jumps.insert(target).second) {
                        m_damage.noteLoss(subject, "Saut impossible à " + address(place), "Lu jusque-là");
                        break;
                    }
                    place = target;
                    continue;
                }
                m_cutExtendedData += entity.isExtendedDataCut;
                if (!entity.isKnown)
                    ++m_unknown;
                else {
                    // Kept in step with `records`, so that `places[i]` is where `records[i]`
                    // begins; entities that are skipped go into neither.
                    if (places)
                        places->push_back(place);
                    records.push_back(std::move(entity.record));
                }
            } catch (const OdError&) {
                // The length was checked before decoding, so one entity that fails can be passed
                // over and the next one still found.
                ++m_unreadable;
                m_damage.note(subject, "Entité illisible à " + address(place), "Ignorée");
            }
            place += length;
        }
        return records;
    }

    // Turns an address from the file into a place counted from its first byte. With the blocks at
    // 0x1000, 0x40000200 gives 0x1200; without either flag the address is already such a place.
    std::size_t targetOf(std::uint32_t address) const
    {
        if (address & kInExtras)
            return m_extras.start + (address & kAddressMask);
        if (address & kInBlocks)
            return m_blocks.start + (address & kAddressMask);
        return address;
    }

    /// A block's name and flags are in its record, which gives its place in the section.
    std::vector<DxfRecord> readBlocks()
    {
        std::vector<std::size_t> places;
        std::vector<DxfRecord> records = readEntities(m_blocks, "Blocs", &places);
        // Points into `m_records[kBlocks]`, which must not change while this map is in use.
        std::map<std::size_t, const DxfRecord*> blockAt;
        for (const DxfRecord& block : m_records[kBlocks]) {
            // Code 0 of a block record holds the address of its BLOCK entity, brought here to the
            // same form as `places`.
            blockAt[targetOf(std::uint32_t(block.first(0).integer()))] = &block;
        }
        std::vector<DxfRecord> blocks;
        bool isInBlock = false;
        for (std::size_t index = 0; index < records.size(); ++index) {
            DxfRecord& record = records[index];
            if (record.type == "BLOCK") {
                const auto found = blockAt.find(places[index]);
                // The name in the table wins, as it may have been numbered or changed; the
                // entity's own name serves only when no record points to this place.
                QString name = record.first(3).text();
                if (found != blockAt.end())
                    name = found->second->first(2).text();
                if (name.isEmpty()) {
                    m_damage.note("Blocs", "Bloc sans nom à " + address(places[index]), "Ignoré");
                    // What follows a nameless block, its ENDBLK included, is dropped until the
                    // next named BLOCK.
                    isInBlock = false;
                    continue;
                }
                record.tags.push_back({2, name});
                if (found != blockAt.end())
                    record.tags.push_back({70, found->second->first(70).integer()});
                if (record.first(3).text().isEmpty())
                    record.tags.push_back({3, name});
                isInBlock = true;
            } else if (!isInBlock) {
                continue;
            } else if (record.type == "ENDBLK") {
                isInBlock = false;
            }
            blocks.push_back(std::move(record));
        }
        // The section ended inside a block, as it does when it is cut short; the block is closed
        // here so that its BLOCK has an ENDBLK.
        if (isInBlock)
            blocks.push_back({.type = "ENDBLK", .tags = {{8, QString("0")}}});
        return blocks;
    }

    static void writeSection(DxfTagWriter& out, const char* name, const std::function<void()>& contents)
    {
        out.write(0, "SECTION");
        out.write(2, name);
        contents();
        out.write(0, "ENDSEC");
    }

    static void writeRecords(DxfTagWriter& out, const std::vector<DxfRecord>& records)
    {
        for (const DxfRecord& record : records) {
            out.write(0, record.type);
            out.write(record.tags);
        }
    }

    void writeTables(DxfTagWriter& out)
    {
        // Blocks are not written as a table: their names and flags go into the BLOCK records. A
        // table that the file lacks is written empty, with a count of 0.
        for (const Table table : {kViewports, kLinetypes, kLayers, kStyles, kViews, kUcss, kApplications, kDimStyles}) {
            const std::vector<DxfRecord>& records = m_records[table];
            out.write(0, "TABLE");
            out.write(2, tables()[table].dxfName);
            out.write({70, std::int64_t(records.size())});
            writeRecords(out, records);
            out.write(0, "ENDTAB");
        }
    }

    // Only a view, so the caller's bytes must outlive the reader.
    QByteArrayView m_bytes;
    OdDb::DwgVersion m_version;
    DwgDamage m_damage;
    Section m_entities;
    Section m_blocks;
    Section m_extras;
    std::size_t m_headerEnd = 0;
    std::map<Table, TableEntry> m_tables;
    // The living records of the tables, without the erased ones, so an index here is not the place
    // by which the file refers to a record.
    std::map<Table, std::vector<DxfRecord>> m_records;
    SymbolNames m_names;
    /// "LAYER name → other name", for each record that took another name.
    QStringList m_renamed;
    int m_unreadable = 0;
    int m_unknown = 0;
    int m_cutExtendedData = 0;
};

} // namespace

// The call is qualified because the plain name would match this function as well.
bool isOldDwg(QByteArrayView bytes)
{
    return R12::isOldDwg(bytes);
}

DrawingReadResult readOldDwg(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options)
{
    return OldDwgReader(bytes, options.recover).read(path, options);
}
