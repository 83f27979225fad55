/*
 * Holds the ids of a table's records and finds, names, adds and files them. What differs between
 * tables follows from kind(), which also picks the row of kTables. Lookups go through a hash of
 * case-folded names that getAt rebuilds when the database's symbol revision has moved; add,
 * checkName and unusedName depend on it. Names are not checked while loading, and afterLoad then
 * puts those of the blocks in order.
 */
#include "drawing/database/tables/OdDbSymbolTable.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbMarks.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"

#include <QSet>

#include <algorithm>

ODRX_DEFINE(OdDbSymbolTable, OdDbObject, {.name = "AcDbSymbolTable"})

namespace {

struct TableNames {
    const char* className;
    const char* dxfName;
    int dwgType;
};

// The rows must stand in the order of OdDb::SymbolTable, whose values are used as indexes. The
// records' own type is one higher than the number given here: 50 for the layer table, 51 for a
// layer.
constexpr TableNames kTables[OdDb::kSymbolTableCount] = {
    {"AcDbBlockTable", "BLOCK_RECORD", 48}, {"AcDbLayerTable", "LAYER", 50},
    {"AcDbTextStyleTable", "STYLE", 52},    {"AcDbLinetypeTable", "LTYPE", 56},
    {"AcDbViewTable", "VIEW", 60},          {"AcDbUCSTable", "UCS", 62},
    {"AcDbViewportTable", "VPORT", 64},     {"AcDbRegAppTable", "APPID", 66},
    {"AcDbDimStyleTable", "DIMSTYLE", 68},  {"AcDbVXTable", "VX", 70},
};

template <std::size_t... Kind>
const OdRxClass* tableClass(OdDb::SymbolTable kind, std::index_sequence<Kind...>)
{
    // Built once, at the first call, with one entry for each kind. Being static, the entries keep
    // their addresses, so the pointers handed out stay valid.
    static const OdRxClass classes[] = {
        {{.name = kTables[Kind].className, .dxfName = "TABLE", .dwgType = kTables[Kind].dwgType},
         OdDbSymbolTable::desc(),
         odrxFactory<OdDbSymbolTableOf<OdDb::SymbolTable(Kind)>>()}...};
    return &classes[kind];
}

// A star and one more character, without a number: "*U", but not "*U1".
bool isBareAnonymous(const QString& name)
{
    return name.size() == 2 && name.startsWith('*');
}

// "*U12" gives "*U", and a name of digits alone gives an empty one.
QString withoutNumber(QString name)
{
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return name;
}

} // namespace

const OdRxClass* symbolTableClass(OdDb::SymbolTable kind)
{
    return tableClass(kind, std::make_index_sequence<OdDb::kSymbolTableCount>());
}

std::optional<OdDb::SymbolTable> symbolTableFromDxfName(const QString& recordName)
{
    // The search ends before kViewportEntityTable, so no name leads to that kind. Letter case
    // counts here.
    for (int kind = 0; kind < OdDb::kViewportEntityTable; ++kind) {
        if (recordName == QLatin1String(kTables[kind].dxfName))
            return OdDb::SymbolTable(kind);
    }
    return std::nullopt;
}

QString OdDbSymbolTable::recordDxfName() const
{
    return kTables[kind()].dxfName;
}

OdSmartPtr<OdDbSymbolTableRecord> OdDbSymbolTable::createRecord() const
{
    // In DWG the type of a table's records follows its own.
    for (const OdRxClass* rxClass : odrxClasses()) {
        if (rxClass->info().dwgType == kTables[kind()].dwgType + 1)
            return odCast<OdDbSymbolTableRecord>(createDbObject(*rxClass));
    }
    throw OdError(eNotInitializedYet);
}

OdDbObjectId OdDbSymbolTable::getAt(const QString& name) const
{
    if (database() && m_indexedRevision != database()->symbolRevision()) {
        m_byName.clear();
        // Backwards, because insert replaces an earlier entry with the same key: of several
        // namesakes the first in m_records goes in last and wins. Records that can't be opened are
        // left out.
        for (auto id = m_records.rbegin(); id != m_records.rend(); ++id) {
            if (const auto record = id->open<OdDbSymbolTableRecord>())
                m_byName.insert(record->getName().toCaseFolded(), *id);
        }
        m_indexedRevision = database()->symbolRevision();
    }
    return m_byName.value(name.toCaseFolded());
}

void OdDbSymbolTable::checkName(const QString& name, const OdDbSymbolTableRecord& record) const
{
    // A text style may have an empty name only if it has one already, as the records of shape
    // files do.
    if (database()->isLoading() || (kind() == OdDb::kTextStyleTable && name.isEmpty() && record.getName().isEmpty()))
        return;
    if (!isValidSymbolName(name) || (name.contains('|') && !record.isDependent()))
        throw OdError(eInvalidSymbolTableName, QString("Nom incorrect : « %1 »").arg(name));
    const OdDbObjectId namesake = getAt(name);
    // A record is no duplicate of itself, so it may keep its name or change only the case of its
    // letters.
    if (kind() != OdDb::kViewportTable && namesake && namesake != record.objectId())
        throw OdError(eDuplicateKey, QString("Le nom « %1 » existe déjà").arg(name));
}

QString OdDbSymbolTable::unusedName(const QString& prefix) const
{
    // There may be thousands of anonymous blocks: don't count from 1 for each.
    int first = 0;
    // The bare anonymous prefixes share one counter that lives on between calls, so "*U1" may be
    // followed by "*D2". For other prefixes the count starts at 1 each time.
    int& number = isBareAnonymous(prefix) ? m_lastNumber : first;
    QString name;
    do {
        name = prefix + QString::number(++number);
    } while (has(name));
    return name;
}

OdDbObjectId OdDbSymbolTable::add(const OdSmartPtr<OdDbSymbolTableRecord>& record)
{
    if (!database())
        throw OdError(eNoDatabase);
    assertWriteEnabled();
    if (kind() == OdDb::kBlockTable && isBareAnonymous(record->getName())) {
        record->setName(unusedName(record->getName()));
        odCast<OdDbBlockTableRecord>(record)->edit().isAnonymous = true;
    }
    checkName(record->getName(), *record);

    // Asked before the id joins m_records, since afterwards a rebuilt hash could find the record
    // itself.
    const bool isFirstOfItsName = !has(record->getName());
    const OdDbObjectId id = record->database() ? record->objectId() : database()->addOdDbObject(record, objectId());
    record->setOwnerId(objectId());
    m_records.push_back(id);
    // A later namesake must not displace the first one, which getAt is to return.
    if (isFirstOfItsName)
        m_byName.insert(record->getName().toCaseFolded(), id);
    return id;
}

// fileDwg files these two in the order given here, after the list of the others.
OdDbObjectIdArray OdDbSymbolTable::recordsFiledApart(const OdDbHeaderVariables& header) const
{
    if (kind() == OdDb::kBlockTable)
        return {header.modelSpace, header.paperSpace};
    if (kind() == OdDb::kLinetypeTable)
        return {header.linetypeByBlock, header.linetypeByLayer};
    return {};
}

void OdDbSymbolTable::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    if (!file.isFile()) {
        file.references(m_records, OdDb::kSoftOwner);
        return;
    }

    OdDbObjectIdArray apart = recordsFiledApart(file.database()->header());
    OdDbObjectIdArray listed = m_records;
    std::erase_if(listed, [&](OdDbObjectId id) { return std::ranges::count(apart, id) > 0; });
    file.references(listed, OdDb::kSoftOwner);
    for (OdDbObjectId& id : apart)
        file.hardOwner(id);
    if (kind() == OdDb::kDimStyleTable && file.since(OdDb::kR2000)) {
        // The styles that dimensions use, which readers find out again.
        OdDbObjectIdArray used;
        // Written as an empty list. On reading, the ids are taken from the file and dropped.
        file.list<std::uint8_t>(used, [&](OdDbObjectId& id) { file.hardPointer(id); });
    }
    if (file.isReading()) {
        // The two filed apart come first, then the rest in file order. Ids that were null in the
        // file go, so that m_records holds none.
        m_records = std::move(apart);
        m_records.insert(m_records.end(), listed.begin(), listed.end());
        std::erase(m_records, OdDbObjectId());
    }
}

void OdDbSymbolTable::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbSymbolTable");
    // Erased records don't count, and the number stops at 32767, the most that 16 signed bits
    // hold.
    file.constant(70, std::min<std::size_t>(recordIds().size(), INT16_MAX));
    if (kind() == OdDb::kDimStyleTable && file.since(OdDb::kR2000)) {
        file.subclass("AcDbDimStyleTable");
        file.skip(71);
        file.skip(340);
    }
}

void OdDbSymbolTable::afterLoad()
{
    if (kind() != OdDb::kBlockTable)
        return;
    // Files spell the two spaces in several ways, and may give many anonymous blocks or papers one name.
    QSet<QString> taken = {QString(OdDbBlockTableRecord::kPaperSpaceName).toCaseFolded()};
    int number = 0;
    for (const auto& block : records<OdDbBlockTableRecord>()) {
        QString name = block->getName();
        const auto begin = block->beginId().open<OdDbBlockBegin>();
        if (block->objectId() == database()->getModelSpaceId()) {
            name = OdDbBlockTableRecord::kModelSpaceName;
        } else if (block->objectId() == database()->getPaperSpaceId()) {
            name = OdDbBlockTableRecord::kPaperSpaceName;
        } else if (name.startsWith('*')) {
            if (begin && begin->loadedName().startsWith('*'))
                name = begin->loadedName();
            // The number is replaced until the name is free: a second "*U3" becomes "*U0" if
            // nobody has that. The counter runs on from block to block, whatever their letters.
            while (isBareAnonymous(name) || taken.contains(name.toCaseFolded()))
                name = withoutNumber(name) + QString::number(number++);
        }
        taken.insert(name.toCaseFolded());
        upgradeOpen(*block)->setName(name);
    }
}

OdSmartPtr<const OdDbSymbolTable> openTable(const OdDbDatabase& database, OdDb::SymbolTable kind)
{
    return database.tableId(kind).safeOpen<OdDbSymbolTable>();
}

OdSmartPtr<OdDbSymbolTable> openTableForWrite(OdDbDatabase& database, OdDb::SymbolTable kind)
{
    return database.tableId(kind).safeOpenForWrite<OdDbSymbolTable>();
}
