// A table, shown by the anonymous block that its author built. Its cells are kept as they came, and so can only be
// written back in the form in which they were read; any other file gets a plain reference to the block.
#pragma once

#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"

class OdDbTable : public OdDbBlockReference, public OdDbSimplifiable {
    ODRX_DECLARE(OdDbTable)

    const OdRxClass* classIn(const OdDbFileFormat& format) const override;
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

private:
    OdDbRawRecord m_record;
    OdResBufList m_tags;
    OdDb::DwgVersion m_tagsVersion = OdDb::kLatest;
};
