// A pile of two parallel columns: one pile record drawn twice, half a spacing to either side of the recorded path,
// the pair turned about the vertical through the base point. Records at one level merge before the walk.
#pragma once

#include "groundworks/entities/piles/PileRecordEntity.h"

class CPileDoubleEntity : public PileRecordEntity {
    ODRX_DECLARE(CPileDoubleEntity)

    static constexpr std::int32_t kVersion = 1;

    double spacing() const { return m_spacing; }
    /// Degrees.
    double rotation() const { return m_rotation; }

    /// The record, the spacing and the turn, as a reader would fill them; the display is rebuilt.
    void setRecord(const PileRecord& pile, double spacing, double rotation, OdDbHandle parent);

    void selectAttribute(const QString& name);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// The base point only; the spacing and the turn stay.
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

private:
    /// Where a column puts an offset: -1 for the first, +1 for the second, 0 for the recorded axis.
    OdGePoint3d columnPoint(const OdGePoint3d& offset, int side, bool upright) const;
    OdGeMatrix3d turn() const;

    double m_spacing = 30.0;
    double m_rotation = 0;
};
