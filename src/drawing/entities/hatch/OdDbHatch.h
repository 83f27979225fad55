// An area in a plane, filled with a colour, a gradient or a pattern of lines. An associative hatch follows the
// entities that bound it, and lets go of them when it no longer can. Its picture always follows from its fields, so
// there is nothing to evaluate after a change.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/entities/hatch/HatchGradient.h"
#include "drawing/entities/hatch/HatchLoop.h"
#include "drawing/entities/hatch/HatchPattern.h"

class OdDbHatch : public OdDbEntity {
    ODRX_DECLARE(OdDbHatch)

    /// Which nested areas are filled: every other one, only the outermost, or all within the outer boundary.
    enum HatchStyle : std::int16_t { kNormal, kOuter, kIgnore };
    enum PatternType : std::int16_t { kUserDefined, kPreDefined, kCustomDefined };

    /// A denser pattern is shown as a solid fill.
    static constexpr double kMaxStrokes = 500'000;

    OdGeVector3d normal() const { return m_normal; }
    double elevation() const { return m_elevation; }
    HatchStyle hatchStyle() const { return m_style; }
    bool isAssociative() const { return m_isAssociative; }
    void setNormal(const OdGeVector3d& normal) { change(m_normal, normal.normal()); }
    void setElevation(double elevation) { change(m_elevation, elevation); }
    void setHatchStyle(HatchStyle style) { change(m_style, style); }
    /// Set it before appending loops.
    void setAssociative(bool isAssociative);

    const QString& patternName() const { return m_patternName; }
    bool isSolidFill() const { return m_isSolid; }
    double patternScale() const { return m_patternScale; }
    double patternAngle() const { return m_patternAngle; }
    const HatchGradient& gradient() const { return m_gradient; }
    /// "SOLID", or a pattern in the measurement of the context database, at the present scale and angle.
    /// Throws eKeyNotFound.
    void setPattern(const QString& name);
    /// Throws eInvalidInput unless it is positive.
    void setPatternScale(double scale);
    void setPatternAngle(double radians);
    void setGradient(const HatchGradient& gradient);

    const std::vector<HatchLoop>& loops() const { return m_loops; }
    /// The loops that these entities make (see HatchLoop::fromEntities). Set the normal first. The first loop of a
    /// hatch gives it its elevation.
    void appendLoop(HatchLoop::Type type, const OdDbObjectIdArray& ids);
    /// In the coordinates of the plane.
    void appendLoop(HatchLoop::Type type, const OdGePolyline2d& outline);
    /// Of what the style fills.
    double getArea() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void afterAppend() override;
    void afterClone(OdDbObjectId original, const OdDbIdMapping& mapping) override;
    void afterModify() override;
    void dependencyChanged(const OdDbObject& dependency) override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGeExtents3d subGetGeomExtents() const override;
    OdGePoint3dArray subGetGripPoints() const override;

private:
    OdGeMatrix3d planeToWorld() const;
    /// The flattened loops that the style heeds.
    std::vector<OdGePoint2dArray> outlines(double deviation) const;
    OdGeExtents3d planeExtents() const;
    bool hasDerivedLoop() const;
    void transformPattern(const OdGeMatrix3d& matrix);
    void filePatternDxf(OdDbDxfFiler& file);

    OdDbObjectIdArray sourceIds() const;
    bool liesOnSources() const;
    void listenToSources();
    bool rebuild(HatchLoop& loop);

    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    double m_elevation = 0;
    std::vector<HatchLoop> m_loops;
    HatchStyle m_style = kNormal;
    bool m_isAssociative = false;
    /// Since `afterModify` last ran: it may have left its boundary entities behind.
    bool m_wasTransformed = false;

    QString m_patternName = "SOLID";
    PatternType m_patternType = kPreDefined;
    bool m_isSolid = true;
    bool m_isDouble = false;
    double m_patternAngle = 0;
    double m_patternScale = 1;
    /// With the angle and the scale applied.
    HatchPatternLines m_patternLines;
    HatchGradient m_gradient;

    /// How the loops were traced, kept for the programs that trace them again.
    double m_pixelSize = 0;
    OdGePoint2dArray m_seedPoints;
};
