// What the dimensions of a circle share: a point on it, and a leader that goes on from there.
#pragma once

#include "drawing/entities/dimensions/OdDbDimension.h"

class OdDbChordDimension : public OdDbDimension {
public:
    OdGePoint3d chordPoint() const { return m_chordPoint; }
    double leaderLength() const { return m_leaderLength; }
    void setChordPoint(const OdGePoint3d& point) { redefine(m_chordPoint, point); }
    void setLeaderLength(double value) { redefine(m_leaderLength, value); }

    double measurement() const override;

protected:
    void fileDxfChord(OdDbDxfFiler& file);

    std::vector<OdGePoint3d*> definingPoints() override { return {&m_definitionPoint, &m_chordPoint}; }
    void draft(DimensionDrafter& drafter) const override;
    void mapFields(const PlaneMapping& plane) override;

    OdGePoint3d m_chordPoint;
    double m_leaderLength = 0;
};
