// A table, shown by the anonymous block that its author built. Its cells are kept as they came, and written back so
// wherever the layout is the same. One that was read from DWG goes to other layouts as a TableGrid. One that was read
// from DXF has a style that no DWG file can hold; where it does not fit, it is a plain reference to the block.
#pragma once

#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/entities/annotation/TableGrid.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"

class OdDbTable : public OdDbBlockReference, public OdDbSimplifiable {
    ODRX_DECLARE(OdDbTable)

    const OdRxClass* classIn(const OdDbFileFormat& format) const override;
    bool losesDetailIn(const OdDbFileFormat& format) const override;
    const std::optional<TableGrid>& grid() const { return m_grid; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

private:
    bool fitsAsKept(const OdDbFileFormat& format) const;
    void fileOwnRecord(OdDbDwgFiler& file);

    std::optional<TableGrid> m_grid;
    OdDbRawRecord m_record;
    OdResBufList m_tags;
    OdDb::DwgVersion m_tagsVersion = OdDb::kLatest;
};
