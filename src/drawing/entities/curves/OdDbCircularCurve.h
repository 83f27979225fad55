// What a circle and an arc share: a centre, a radius and a plane, and how those are filed and transformed.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"

struct OdGeCircArc3d;
struct PlaneMapping;

class OdDbCircularCurve : public OdDbCurve {
public:
    /// In world coordinates, whatever the normal.
    OdGePoint3d center() const;
    double radius() const { return m_radius; }
    OdGeVector3d normal() const { return m_normal; }
    double thickness() const { return m_thickness; }
    void setCenter(const OdGePoint3d& center);
    void setRadius(double radius) { change(m_radius, radius); }
    /// The centre stays where it is.
    void setNormal(const OdGeVector3d& normal);
    void setThickness(double thickness) { change(m_thickness, thickness); }

    virtual OdGeCircArc3d circArc() const;
    /// A circle takes no notice of the angles.
    virtual void setCircArc(const OdGeCircArc3d& arc);
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    virtual void transformAngles(const PlaneMapping&) {}
    OdGeInterval paramRange() const override;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;

private:
    /// In the coordinates of its plane, as files have it.
    OdGePoint3d m_center;
    double m_radius = 0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    double m_thickness = 0;
};
