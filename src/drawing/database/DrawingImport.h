// Copying from one drawing into another. The layers, styles and blocks that the copies use come along; where the
// destination has one of the same name, its own is used.
#pragma once

#include "drawing/database/DeepClone.h"
#include "drawing/database/OdDbDatabase.h"

class OdDbSymbolTableRecord;

class OdDbImportMapping : public OdDbIdMapping {
public:
    /// With a prefix, such as "plan|", records come under new names instead of merging, as those of an external
    /// reference do. Layer "0", the three basic linetypes and application names always merge.
    explicit OdDbImportMapping(OdDbDatabase& destination, const QString& namePrefix = {});

    /// The counterpart of a symbol record or of an entry of a named dictionary, copied if there is none.
    OdDbObjectId import(OdDbObjectId source);
    /// Copies a symbol record or a dictionary's entry, which will have that name in that table or dictionary.
    OdDbObjectId cloneEntry(OdDbObjectId source, OdDbObjectId owner, const QString& name);
    /// Copies the entities of a block into another, in their draw order.
    void importEntities(OdDbObjectId sourceBlockId, OdDbObjectId blockId);
    /// In place of `finish`: also enters the copies in their tables and dictionaries. Records that took the prefix
    /// become dependent on the external reference, if one is given.
    void finishImport(OdDbObjectId xrefBlockId = {});

protected:
    OdDbObjectId translateOutsider(OdDbObjectId source, OdDb::ReferenceType type) override;

private:
    struct Pending {
        OdDbObjectId copy;
        OdDbObjectId owner;
        QString name;
    };

    OdDbObjectId importRecord(const OdDbSymbolTableRecord& record, OdDb::SymbolTable table);
    OdDbObjectId importEntry(OdDbObjectId source);

    QString m_namePrefix;
    std::vector<Pending> m_pending;
};

/// A new drawing that holds copies of the entities, in its model space, and of the symbol records, which replace its
/// own of the same name.
OdDbDatabasePtr wblock(const OdDbObjectIdArray& objects, const OdGePoint3d& basePoint = {});

/// Makes a block of the other drawing's model space, based at its INSBASE. Throws eDuplicateKey when the name is taken
/// and eInvalidSymbolTableName when it will not do, and then changes nothing.
OdDbObjectId insertDrawing(OdDbDatabase& destination, const QString& blockName, const OdDbDatabase& source);
