// What piles and double piles have alike: the pile record, read and set field by field, and the project-tree entry
// that the pile hangs under. Each keeps its own class, filing and drawing.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "groundworks/entities/piles/PileRecord.h"

class PileRecordEntity : public OdDbEntity {
public:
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

    // The display is not redone until the next read or the next choice of attribute.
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

protected:
    PileRecord m_pile;
    OdDbHandle m_parentHandle;
};
