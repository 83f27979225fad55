// A block placed in rows and columns, as one entity.
#pragma once

#include "drawing/entities/blocks/OdDbBlockReference.h"

class OdDbMInsertBlock : public OdDbBlockReference {
    ODRX_DECLARE(OdDbMInsertBlock)

    struct Grid {
        std::uint16_t columns = 1;
        std::uint16_t rows = 1;
        /// Along the turned axes of the block, whatever its scale.
        double columnSpacing = 0;
        double rowSpacing = 0;
    };

    const Grid& grid() const { return m_grid; }
    void setGrid(const Grid& grid);

protected:
    std::vector<OdGeVector3d> copyOffsets() const override;
    void fileArray(OdDbDwgFiler& file) override;
    void fileArray(OdDbDxfFiler& file) override;
    const char* dxfSubclass() const override { return "AcDbMInsertBlock"; }
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    /// Into single references.
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;

private:
    Grid m_grid;
};
