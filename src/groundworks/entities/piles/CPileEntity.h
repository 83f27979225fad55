// One pile of a ground-works project, as another application recorded it: the positions along the pile, each with a
// row of attribute texts, and how to show one attribute. Every read rebuilds the display path from the records, and
// the pile draws it as an axis line, as a column of coloured discs or as a coloured faceted solid.
#pragma once

#include "groundworks/entities/piles/PileRecordEntity.h"

class CPileEntity : public PileRecordEntity {
    ODRX_DECLARE(CPileEntity)

    static constexpr std::int32_t kVersion = 2;

    void setParentHandle(OdDbHandle handle) { change(m_parentHandle, handle); }
    /// The whole record, as a reader would fill it; the display is rebuilt.
    void setRecord(const PileRecord& pile);

    /// Shows the attribute of that name (the case counts) and rebuilds the display; an unknown name changes nothing.
    void selectAttribute(const QString& name);

    void fileDwg(OdDbDwgFiler& file) override;
    /// The record must hold the class's marker.
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// Moves the base point only: the path is made of offsets from it, so a turn moves the pile without turning it.
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
};
