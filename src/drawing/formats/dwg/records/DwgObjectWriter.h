// Writes the objects of a drawing as records, and numbers their classes on the way.
#pragma once

#include "drawing/formats/SaveLosses.h"
#include "drawing/formats/dwg/records/DwgOutFiler.h"
#include "drawing/formats/dwg/sections/DwgClasses.h"
#include "drawing/formats/dwg/sections/DwgDataStore.h"

#include <unordered_map>

class OdDbEntity;
class OdDbSimplifiable;
struct DwgCommonFields;
struct OdDbProxyData;

class DwgObjectWriter {
public:
    /// Decides what the file can hold.
    DwgObjectWriter(OdDbDatabase& database, const DwgFormat& format);

    /// Fills in the container's section of objects and their places.
    void write(DwgContainer& container);

    const DwgFileContents& contents() const { return m_contents; }
    const std::vector<DwgClassEntry>& classes() const { return m_classes; }
    const DwgSolidPayloads& solidPayloads() const { return m_payloads; }
    /// For the console.
    QStringList losses() const { return m_losses.lines(); }

private:
    struct Neighbours {
        OdDbObjectId previous;
        OdDbObjectId next;
    };

    bool canHold(const OdDbObject& object);
    void leaveOut(std::unordered_set<OdDbObjectId> ids);
    void linkNeighbours(OdDbObjectIdArray ids);

    int classNumber(const OdDbForeignClass& description);
    int typeNumber(const OdDbObject& object, const OdDbProxyData* proxy);
    /// Null for the objects of most classes.
    const OdDbSimplifiable* simplifiableOf(const OdDbObject& object);
    DwgCommonFields commonFields(const OdDbObject& object, const OdDbEntity* entity) const;
    void writeGraphics(const OdDbEntity& entity);
    void writeOwnFields(const OdDbObject& object, DwgOutFiler& file);
    /// Leaves the record in the streams. Returns where the size of its values is to be filled in.
    std::uint64_t fileRecord(const OdDbObject& object);
    void appendRecord(QByteArray& section, std::uint64_t sizePosition);

    OdDbDatabase& m_database;
    DwgFormat m_format;
    OdDbObjectIdArray m_objects;
    DwgFileContents m_contents;
    std::unordered_map<OdDbObjectId, Neighbours> m_neighbours;
    std::vector<DwgClassEntry> m_classes;
    QHash<QString, int> m_classIndexes;
    /// Whether the objects of a class may be filed in a simpler form. Asking the object each time costs more than
    /// writing a vertex.
    std::unordered_map<const OdRxClass*, bool> m_isSimplifiable;
    DwgSolidPayloads m_payloads;
    DwgOutStreams m_streams;
    DwgBitWriter m_sizes;
    SaveLosses m_losses;
};
