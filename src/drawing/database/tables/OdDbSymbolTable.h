// The tables of named records. Names ignore case and are unique, except in the viewport table, where the tiles of one
// configuration share theirs, and among shape files, which have none.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"

#include <QHash>

struct OdDbHeaderVariables;

class OdDbSymbolTable : public OdDbObject {
    ODRX_DECLARE(OdDbSymbolTable)

    virtual OdDb::SymbolTable kind() const = 0;
    /// "LAYER": the name of the table in DXF, and of its records.
    QString recordDxfName() const;
    /// A record with default values that is in no database. Its class must be registered.
    OdSmartPtr<OdDbSymbolTableRecord> createRecord() const;

    /// Those that are not erased, in the order of their making.
    OdDbObjectIdArray recordIds() const { return validIds(m_records); }
    template <class Record>
    std::vector<OdSmartPtr<const Record>> records() const
    {
        std::vector<OdSmartPtr<const Record>> result;
        for (OdDbObjectId id : m_records) {
            if (auto record = id.open<Record>())
                result.push_back(std::move(record));
        }
        return result;
    }
    /// The first of that name; null when there is none.
    OdDbObjectId getAt(const QString& name) const;
    bool has(const QString& name) const { return !getAt(name).isNull(); }

    /// Adds the record to the database if it is in none. Throws eInvalidSymbolTableName or eDuplicateKey, except
    /// while loading. An anonymous block named "*U", "*D" and so on gets the next free number.
    OdDbObjectId add(const OdSmartPtr<OdDbSymbolTableRecord>& record);
    /// Throws as `add` does, if `record` could not have that name here.
    void checkName(const QString& name, const OdDbSymbolTableRecord& record) const;
    /// The prefix followed by a number that no record has.
    QString unusedName(const QString& prefix) const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;

private:
    OdDbObjectIdArray recordsFiledApart(const OdDbHeaderVariables& header) const;

    OdDbObjectIdArray m_records;
    mutable QHash<QString, OdDbObjectId> m_byName;
    mutable std::optional<std::uint64_t> m_indexedRevision;
    mutable int m_lastNumber = 0;
};

/// The classes differ only in their names and type numbers.
template <OdDb::SymbolTable Kind>
class OdDbSymbolTableOf : public OdDbSymbolTable {
    ODRX_DECLARE(OdDbSymbolTableOf)
    OdDb::SymbolTable kind() const override { return Kind; }
};

const OdRxClass* symbolTableClass(OdDb::SymbolTable kind);
std::optional<OdDb::SymbolTable> symbolTableFromDxfName(const QString& recordName);

template <OdDb::SymbolTable Kind>
const OdRxClass* OdDbSymbolTableOf<Kind>::desc()
{
    return symbolTableClass(Kind);
}

using OdDbBlockTable = OdDbSymbolTableOf<OdDb::kBlockTable>;
using OdDbLayerTable = OdDbSymbolTableOf<OdDb::kLayerTable>;
using OdDbViewportTable = OdDbSymbolTableOf<OdDb::kViewportTable>;

/// That table of the drawing, for reading or for writing.
OdSmartPtr<const OdDbSymbolTable> openTable(const OdDbDatabase& database, OdDb::SymbolTable kind);
OdSmartPtr<OdDbSymbolTable> openTableForWrite(OdDbDatabase& database, OdDb::SymbolTable kind);
