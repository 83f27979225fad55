// What the dimensions of a circle share: a point on it, and a leader that goes on from there.
#pragma once

#include "drawing/entities/dimensions/OdDbDimension.h"

class OdDbChordDimension : public OdDbDimension {
public:
    OdGePoint3d chordPoint() const { return m_chordPoint; }
    double leaderLength() const { return m_leaderLength; }
    void setChordPoint(const OdGePoint3d& point) { change(m_chordPoint, point); }
    void setLeaderLength(double value) { change(m_leaderLength, value); }

    double measurement() const override;
    void fileDwg(OdDbDwgFiler& file) override;

protected:
    std::vector<OdGePoint3d*> definingPoints() override { return {&m_definitionPoint, &m_chordPoint}; }
    void draft(DimensionDrafter& drafter) const override;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

    OdGePoint3d m_chordPoint;
    double m_leaderLength = 0;
};
