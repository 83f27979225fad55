// The X or the Y of a point, from an origin.
#pragma once

#include "drawing/entities/dimensions/OdDbDimension.h"

// Holds an origin, a feature and a leader end, plus the choice of the axis to measure along. The
// origin is kept in the inherited m_definitionPoint, and the setters go through redefine(). Moving
// the text carries the leader end with it.
class OdDbOrdinateDimension : public OdDbDimension {
    ODRX_DECLARE(OdDbOrdinateDimension)

    OdGePoint3d origin() const { return m_definitionPoint; }
    OdGePoint3d definingPoint() const { return m_feature; }
    OdGePoint3d leaderEndPoint() const { return m_leaderEnd; }
    void setOrigin(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }
    void setDefiningPoint(const OdGePoint3d& point) { redefine(m_feature, point); }
    void setLeaderEndPoint(const OdGePoint3d& point) { redefine(m_leaderEnd, point); }

    bool isUsingXAxis() const { return m_isUsingXAxis; }
    void useXAxis(bool isUsed = true) { redefine(m_isUsingXAxis, isUsed); }

    double measurement() const override;
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    int dxfFlags() const override;
    std::vector<OdGePoint3d*> definingPoints() override { return {&m_definitionPoint, &m_feature, &m_leaderEnd}; }
    void draft(DimensionDrafter& drafter) const override;
    void mapFields(const PlaneMapping& plane) override;
    // Origin and feature stay where they are, so dragging the text cannot change the measured
    // value.
    void followText(const OdGeVector3d& offset) override { m_leaderEnd += offset; }

private:
    /// The one that is measured along.
    OdGeVector2d axis() const;

    OdGePoint3d m_feature;
    OdGePoint3d m_leaderEnd;
    // Picks X when true and Y when false; dxfFlags() and fileDwg() each encode it with their own
    // bit.
    bool m_isUsingXAxis = true;
};
