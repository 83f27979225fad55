// A pile of two parallel columns: one pile record drawn twice, half a spacing to either side of the recorded path,
// the pair turned about the vertical through the base point. Records at one level merge before the walk.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "groundworks/entities/piles/PileRecord.h"

class CPileDoubleEntity : public OdDbEntity {
    ODRX_DECLARE(CPileDoubleEntity)

    static constexpr std::int32_t kVersion = 1;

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
    double spacing() const { return m_spacing; }
    /// Degrees.
    double rotation() const { return m_rotation; }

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

    PileRecord m_pile;
    double m_spacing = 30.0;
    double m_rotation = 0;
    OdDbHandle m_parentHandle;
};
