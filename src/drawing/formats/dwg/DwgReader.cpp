/*
 * Turns the bytes of a DWG file into a loaded drawing. Files that isOldDwg accepts go to the
 * reader in r12/; the others get a DwgReader, whose constructor splits the file into sections and
 * whose read fills the variables, the small sections and the objects, in that order. One DwgDamage
 * goes through these steps, gathering findings and, unless a recovery was asked for, ending the
 * read at the first loss. What it gathered then decides whether the drawing is audited or simply
 * completed.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/formats/DrawingAudit.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/DwgFile.h"
#include "drawing/formats/dwg/r12/R12File.h"
#include "drawing/formats/dwg/records/DwgObjectReader.h"
#include "drawing/formats/dwg/records/DwgRecordFrame.h"
#include "drawing/formats/dwg/sections/DwgCodedSection.h"
#include "drawing/formats/dwg/sections/DwgObjectMap.h"
#include "drawing/formats/dwg/sections/DwgSmallSections.h"

namespace {

class DwgReader {
public:
    // fromRawData does not copy, so the caller's bytes must outlive the reader. The whole
    // container is read here, and an unsupported version already throws at this point.
    DwgReader(QByteArrayView bytes, bool isRecovering)
        : m_damage(isRecovering),
          m_container(readDwgContainer(QByteArray::fromRawData(bytes.data(), bytes.size()), m_damage)),
          m_format{m_container.version, m_container.maintenance, CodePage::fromDwgNumber(m_container.codePage)}
    {}

    DrawingReadResult read(const QString& path)
    {
        m_database->setFilename(path);
        m_database->fileExtras().codePage = m_format.codePage;
        readVariables();
        readSmallSections(m_container, *m_database);
        QStringList warnings = readObjects();
        m_container.sections.clear();

        // Taken before the audit or the completion works on the database, so endLoading gets the
        // value as it was read.
        const OdDbHandle seed = m_database->header().handseed;
        std::vector<OdDbAuditFinding> findings = m_damage.findings();
        // Even a finding that stopped nothing, such as one wrong checksum, sends the drawing
        // through the audit. Only a read without findings, outside a recovery and with its tables
        // present, takes the short way.
        if (m_damage.isRecovering() || !findings.empty() || !hasAllTables()) {
            std::ranges::move(auditLoadedDrawing(*m_database), std::back_inserter(findings));
        } else {
            m_database->resolveLoadedObjects();
            completeDrawing(*m_database);
        }
        m_database->endLoading({OdDb::kDwg, m_format.version}, seed);
        return {m_database, warnings, findings};
    }

private:
    bool hasAllTables() const
    {
        // Stops before the viewport entity table, whose absence does not call for an audit.
        const auto tables = std::span(m_database->header().tables).first(OdDb::kViewportEntityTable);
        return std::ranges::all_of(tables, [](OdDbObjectId id) { return bool(id.open<OdDbSymbolTable>()); });
    }

    /// Only a recovery goes on without a section.
    template <class Read>
    auto readSection(const QString& name, const QString& remedy, Read read) -> decltype(read())
    {
        try {
            return read();
        } catch (const OdError& error) {
            // Throws unless recovering, so the empty value below is reached only in a recovery.
            // For the object map that means no places, which makes readObjects search for the
            // records.
            m_damage.noteLoss(name, error.description(), remedy);
            return {};
        }
    }

    void readVariables()
    {
        // The lambda fills a header of its own, so a failure halfway leaves default values and not
        // a mixture.
        m_database->editHeader() = readSection(DwgSection::kVariables, "Valeurs par défaut", [&] {
            DwgInStreams streams = openCodedSection(m_container, DwgSection::kVariables, kVariablesSentinel, m_damage);
            DwgInFiler file(m_format, m_database.get(), streams);
            OdDbHeaderVariables header;
            header.fileDwg(file);
            return header;
        });
    }

    /// Returns the warnings for the console.
    QStringList readObjects()
    {
        const QByteArray objects = m_container.section(DwgSection::kObjects);
        const auto classes =
            readSection(DwgSection::kClasses, "Ignorée", [&] { return readClasses(m_container, m_format, m_damage); });
        auto payloads = readSection(DwgSection::kDataStore, "Ignorée",
                                    [&] { return readDataStore(m_container.section(DwgSection::kDataStore)); });
        auto places = readSection(DwgSection::kObjectMap, "Reconstruite",
                                  [&] { return readObjectMap(m_container.section(DwgSection::kObjectMap)); });
        // Also covers a map that was read without error but lists nothing. Outside a recovery,
        // that case ends in the throw below.
        if (places.empty() && m_damage.isRecovering())
            places = searchRecords(objects, m_format.version);
        if (places.empty())
            throw OdError(eDamagedFile, "Le dessin ne contient aucun objet lisible");

        DwgObjectReader reader(*m_database, m_format, classes, std::move(payloads), m_damage);
        for (const DwgObjectPlace& place : places)
            reader.read(objects, place);
        // Comes after the last place has been read and before the counts are taken.
        reader.finish();

        QStringList warnings;
        if (reader.keptAsProxyCount() > 0)
            warnings << keptAsTheyCameWarning(reader.keptAsProxyCount());
        if (reader.lostCount() > 0)
            warnings << QString("%1 objet(s) détruit(s) dans le fichier, ignoré(s).").arg(reader.lostCount());
        // Includes the wrong sums met while the container and the sections were read, since they
        // report to the same m_damage.
        if (m_damage.wrongSumCount() > 0)
            warnings << QString("%1 somme(s) de contrôle fausse(s) : le fichier est peut-être endommagé.")
                            .arg(m_damage.wrongSumCount());
        return warnings;
    }

    // Members are initialised in this order: reading the container reports to m_damage, and
    // m_format is made from m_container. Moving one above another would use it before it exists.
    DwgDamage m_damage;
    DwgContainer m_container;
    DwgFormat m_format;
    OdDbDatabasePtr m_database = odCreate<OdDbDatabase>();
};

} // namespace

bool looksLikeDwg(QByteArrayView bytes)
{
    return bytes.startsWith("AC1") || bytes.startsWith("AC2.");
}

DrawingReadResult readDwg(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options)
{
    // Has to be asked first, because the container reader knows no version before R13 and would
    // throw.
    if (isOldDwg(bytes))
        return readOldDwg(bytes, path, options);
    return DwgReader(bytes, options.recover).read(path);
}
