// One pile of a ground-works project, as another application recorded it: the positions along the pile, each with a
// row of attribute texts, and how to show one attribute. Every read rebuilds the display path from the records, and
// the pile draws it as an axis line, as a column of coloured discs or as a coloured faceted solid.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "groundworks/entities/piles/PileRecord.h"

class CPileEntity : public OdDbEntity {
    ODRX_DECLARE(CPileEntity)

    static constexpr std::int32_t kVersion = 2;

    QString getName() const { return m_pile.name; }
    double getDiameter() const { return m_pile.diameter; }
    std::int16_t getFacetCount() const { return m_pile.facetCount; }
    double getReservedReal() const { return m_pile.reservedReal; }
    bool getAutoRange() const { return m_pile.autoRange; }
    double getRangeMin() const { return m_pile.rangeMin; }
    double getRangeMax() const { return m_pile.rangeMax; }
    QString getGradientColours() const { return m_pile.gradientColours; }
    QString getGradientPositions() const { return m_pile.gradientPositions; }
    std::int8_t getInterpolationMethod() const { return m_pile.interpolationMethod; }
    bool getVertical() const { return m_pile.vertical; }
    std::int8_t getDrawMode() const { return m_pile.drawMode; }
    OdDbHandle getParentHandle() const { return m_parentHandle; }
    const PileRecord& record() const { return m_pile; }

    // The display is not redone until the next read or `selectAttribute`.
    void setName(const QString& name) { change(m_pile.name, name); }
    void setDiameter(double diameter) { change(m_pile.diameter, diameter); }
    void setFacetCount(std::int16_t count) { change(m_pile.facetCount, count); }
    void setReservedReal(double value) { change(m_pile.reservedReal, value); }
    void setAutoRange(bool isAuto) { change(m_pile.autoRange, isAuto); }
    void setRangeMin(double value) { change(m_pile.rangeMin, value); }
    void setRangeMax(double value) { change(m_pile.rangeMax, value); }
    void setGradientColours(const QString& colours) { change(m_pile.gradientColours, colours); }
    void setGradientPositions(const QString& positions) { change(m_pile.gradientPositions, positions); }
    void setInterpolationMethod(std::int8_t method) { change(m_pile.interpolationMethod, method); }
    void setVertical(bool isVertical) { change(m_pile.vertical, isVertical); }
    void setDrawMode(std::int8_t mode) { change(m_pile.drawMode, mode); }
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

private:
    PileRecord m_pile;
    OdDbHandle m_parentHandle;
};
