// What aligned and rotated dimensions share: the distance between two points, along one direction.
#pragma once

#include "drawing/entities/dimensions/OdDbDimension.h"

class OdDbLinearDimension : public OdDbDimension {
public:
    OdGePoint3d xLine1Point() const { return m_xLine1Point; }
    OdGePoint3d xLine2Point() const { return m_xLine2Point; }
    OdGePoint3d dimLinePoint() const { return m_definitionPoint; }
    double oblique() const { return m_oblique; }
    void setXLine1Point(const OdGePoint3d& point) { redefine(m_xLine1Point, point); }
    void setXLine2Point(const OdGePoint3d& point) { redefine(m_xLine2Point, point); }
    void setDimLinePoint(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }
    void setOblique(double value) { redefine(m_oblique, value); }

    double measurement() const override;
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    /// Of the dimension line, in the plane.
    virtual OdGeVector2d direction() const = 0;
    std::vector<OdGePoint3d*> definingPoints() override { return {&m_definitionPoint, &m_xLine1Point, &m_xLine2Point}; }
    void draft(DimensionDrafter& drafter) const override;
    void tidyPoints() override;
    void followText(const OdGeVector3d& offset) override;
    void mapFields(const PlaneMapping& plane) override;

private:
    /// Where the extension line from that point meets the dimension line.
    OdGePoint2d footOf(const OdGePoint3d& origin) const;

    OdGePoint3d m_xLine1Point;
    OdGePoint3d m_xLine2Point;
    /// Of the extension lines, from the dimension line. Zero stands for a right angle.
    double m_oblique = 0;
};
