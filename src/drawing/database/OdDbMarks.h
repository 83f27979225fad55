// The entities with which files mark where a block begins and ends, and where sub-entities end. They draw nothing.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbMark : public OdDbEntity {
public:
    bool subWorldDraw(OdGiWorldDraw&) const override { return true; }
};

/// Files the name, base point and path of the block that owns it.
class OdDbBlockBegin : public OdDbMark {
    ODRX_DECLARE(OdDbBlockBegin)
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

    /// In DWG only this record has the whole name of an anonymous block.
    const QString& loadedName() const { return m_loadedName; }

private:
    QString m_loadedName;
};

class OdDbBlockEnd : public OdDbMark {
    ODRX_DECLARE(OdDbBlockEnd)
    void fileDxf(OdDbDxfFiler& file) override;
};

class OdDbSequenceEnd : public OdDbMark {
    ODRX_DECLARE(OdDbSequenceEnd)
};
