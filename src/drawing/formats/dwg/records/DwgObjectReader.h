// Reads the records of a file into a database: the part common to all objects here, the rest by each one's class.
// What has no class, or cannot be read by it, becomes a proxy.
#pragma once

#include "drawing/formats/dwg/records/DwgCommonFields.h"
#include "drawing/formats/dwg/records/DwgExtendedData.h"
#include "drawing/formats/dwg/records/DwgInFiler.h"
#include "drawing/formats/dwg/sections/DwgClasses.h"
#include "drawing/formats/dwg/sections/DwgDataStore.h"

#include <unordered_map>

struct DwgRecordFrame;

class DwgObjectReader {
public:
    DwgObjectReader(OdDbDatabase& database, const DwgFormat& format, const std::vector<DwgClassEntry>& classes,
                    DwgSolidPayloads payloads, DwgDamage& damage);

    void read(QByteArrayView objects, const DwgObjectPlace& place);
    /// Completes what had to wait for other objects: lists, owners, extended data and book colours.
    void finish();

    /// Those kept as they came, as proxies, that this program should have read: newer than their class reads,
    /// unreadable by it, or of a later class of its own applications. Then those of which nothing could be kept.
    int keptAsProxyCount() const { return m_keptAsProxyCount; }
    int lostCount() const { return m_lostCount; }

private:
    struct Type {
        const OdRxClass* rxClass = nullptr;
        OdDbForeignClass description;
    };

    /// The class's own fields, and how they are to be read.
    struct OwnFields {
        const Type* type;
        DwgFormat format;
        DwgInStreams streams;
        std::uint64_t handle;
        bool isWrapped = false;
        bool isFromDxf = false;
    };

    const Type& typeOf(int number);
    void readRecord(DwgRecordFrame& frame);
    void unwrapProxy(OwnFields& fields);
    OdDbObjectPtr readOwnFields(const OwnFields& fields);
    void fill(OdDbObject& object, OwnFields fields);
    void place(const OdDbObjectPtr& object, std::uint64_t handle, DwgCommonFields& common);

    void followChain(const DwgEntityChain& chain);
    void findSpaces();
    void decodeAllExtendedData();

    OdDbDatabase& m_database;
    DwgFormat m_format;
    DwgSolidPayloads m_payloads;
    DwgDamage& m_damage;
    std::unordered_map<int, Type> m_types;
    int m_keptAsProxyCount = 0;
    int m_lostCount = 0;

    std::vector<DwgEntityChain> m_chains;
    /// For each entity that no chain has taken yet, the handle of the next.
    std::unordered_map<std::uint64_t, std::uint64_t> m_nextHandles;
    std::vector<std::pair<OdDbObject*, DwgCommonFields::Space>> m_ownerless;
    std::vector<std::pair<OdDbObject*, std::vector<DwgExtendedData>>> m_extendedData;
    std::vector<OdDbEntity*> m_bookColored;
};
