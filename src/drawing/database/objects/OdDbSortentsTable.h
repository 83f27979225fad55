// The draw order of a block. Entities are drawn in the order of their handles; this table, in the block's extension
// dictionary, lends some of them other handles to be sorted by. A new entity thus always comes on top.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbSortentsTable : public OdDbObject {
    ODRX_DECLARE(OdDbSortentsTable)

    /// The block's table, made if it has none, open for write.
    static OdSmartPtr<OdDbSortentsTable> forBlock(OdDbObjectId blockId);

    /// Entities of the block, back to front.
    OdDbObjectIdArray sorted(OdDbObjectIdArray ids) const;
    // The entities keep their order among themselves. Those of other blocks are ignored.
    void moveToTop(const OdDbObjectIdArray& ids) { moveToEnd(ids, true); }
    void moveToBottom(const OdDbObjectIdArray& ids) { moveToEnd(ids, false); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterClone(OdDbObjectId original, const OdDbIdMapping& mapping) override;

private:
    struct Entry {
        OdDbObjectId entity;
        OdDbHandle sortHandle;
    };

    OdDbObjectIdArray fullDrawOrder() const;
    void setFullDrawOrder(const OdDbObjectIdArray& backToFront);
    void moveToEnd(const OdDbObjectIdArray& ids, bool isTop);
    std::vector<Entry> liveEntries() const;

    OdDbObjectId m_block;
    std::vector<Entry> m_entries;
};
