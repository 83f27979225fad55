// A tile of model space's window. The tiles shown are those named "*Active"; other names are saved configurations.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/database/views/OdDbViewSettings.h"

class OdDbViewportTableRecord : public OdDbSymbolTableRecord, public OdDbViewHolder {
    ODRX_DECLARE(OdDbViewportTableRecord)

    static constexpr const char* kActiveName = "*Active";

    /// Fractions of the window, from (0,0) at its lower left to (1,1).
    OdGePoint2d lowerLeftCorner() const { return m_lowerLeft; }
    OdGePoint2d upperRightCorner() const { return m_upperRight; }
    void setCorners(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight);

    OdDbViewSettings view() const override { return m_view; }
    OdDbViewSettings& editView() override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    OdGePoint2d m_lowerLeft;
    OdGePoint2d m_upperRight{1, 1};
    OdDbViewSettings m_view;
};
