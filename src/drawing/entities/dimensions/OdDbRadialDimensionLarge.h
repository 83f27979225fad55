// The radius of an arc whose centre is too far away to show: its line jogs to a false centre.
#pragma once

#include "drawing/entities/dimensions/OdDbChordDimension.h"

// Adds a substitute centre and a jog point to a radius dimension, while the real centre stays in
// the inherited m_definitionPoint. The picture starts from the substitute, and the real centre
// gives the direction. The setters go through redefine().
class OdDbRadialDimensionLarge : public OdDbChordDimension {
    ODRX_DECLARE(OdDbRadialDimensionLarge)

    OdGePoint3d center() const { return m_definitionPoint; }
    OdGePoint3d overrideCenter() const { return m_overrideCenter; }
    OdGePoint3d jogPoint() const { return m_jogPoint; }
    void setCenter(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }
    void setOverrideCenter(const OdGePoint3d& point) { redefine(m_overrideCenter, point); }
    void setJogPoint(const OdGePoint3d& point) { redefine(m_jogPoint, point); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    int dxfFlags() const override;
    MeasureKind measureKind() const override { return MeasureKind::Radius; }
    // All four points are handed out by address, so whoever receives the list can change them in
    // place.
    std::vector<OdGePoint3d*> definingPoints() override
    {
        return {&m_definitionPoint, &m_chordPoint, &m_overrideCenter, &m_jogPoint};
    }
    void draft(DimensionDrafter& drafter) const override;

private:
    // Where the drawn line begins, in place of the real centre.
    OdGePoint3d m_overrideCenter;
    OdGePoint3d m_jogPoint;
};
