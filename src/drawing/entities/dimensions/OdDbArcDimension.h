// The length of an arc.
#pragma once

#include "drawing/entities/dimensions/OdDbSectorDimension.h"

// The fields below are filed but do not shape the picture: measurement and drawing go by the
// inherited sector.
class OdDbArcDimension : public OdDbSectorDimension {
    ODRX_DECLARE(OdDbArcDimension)

    /// 0 before the text, 1 above it, 2 none. It overrides DIMARCSYM.
    void setArcSymbolType(int type);

    double measurement() const override;
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    void draft(DimensionDrafter& drafter) const override;
    OdGeVector2d roomForSymbol(const OdDbDimVars& style) const override;
    void tidyPoints() override;

private:
    bool m_isPartial = false;
    // Both angles are as the file gave them until tidyPoints() sets them from the sector, when the
    // block is rebuilt.
    double m_startAngle = 0;
    double m_endAngle = 0;
    bool m_hasLeader = false;
    OdGePoint3d m_leaderStart;
    OdGePoint3d m_leaderEnd;
};
