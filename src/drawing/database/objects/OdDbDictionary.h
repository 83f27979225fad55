// Objects under keys. Keys ignore case; an entry whose object is erased counts as absent.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbDictionary : public OdDbObject {
    ODRX_DECLARE(OdDbDictionary)

    struct Entry {
        QString key;
        OdDbObjectId id;
    };

    std::vector<Entry> entries() const;
    /// Null when there is none.
    OdDbObjectId getAt(const QString& key) const;
    bool has(const QString& key) const { return !getAt(key).isNull(); }
    /// Empty when the object is no entry.
    QString nameAt(OdDbObjectId id) const;

    /// Adds the object to the database if it is in none, and erases the one that had the key.
    OdDbObjectId setAt(const QString& key, const OdDbObjectPtr& object);
    /// The dictionary under the key, added if there is none. Throws eNotThatKindOfClass if it is something else.
    OdDbObjectId findOrAddDictionary(const QString& key) const;
    /// Erases the entry's object too.
    void remove(const QString& key);
    /// Throws eKeyNotFound or eDuplicateKey.
    void setName(const QString& oldKey, const QString& newKey);

    /// Whether its entries are filed as hard owners, as those of an extension dictionary are.
    void setTreatElementsAsHard(bool isHard);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    /// Takes the entries that came without an owner.
    void afterLoad() override;

private:
    std::vector<Entry> m_entries;
    std::int16_t m_mergeStyle = 1;
    bool m_isHardOwner = false;
};
