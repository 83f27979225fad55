// A spline, given either by its control points or by points that it passes through. DWG stores only one of the two.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/geometry/curves/OdGeNurbCurve3d.h"

class OdDbSpline : public OdDbCurve {
    ODRX_DECLARE(OdDbSpline)

    /// May not be valid, when it comes from a damaged file.
    const OdGeNurbCurve3d& nurbs() const { return m_nurbs; }
    const OdGePoint3dArray& fitPoints() const { return m_fitPoints; }
    /// Drops the fit points.
    void setNurbs(const OdGeNurbCurve3d& nurbs);
    /// A zero tangent leaves that end free.
    void setFitData(const OdGePoint3dArray& points, const OdGeVector3d& startTangent = {},
                    const OdGeVector3d& endTangent = {});
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    OdGeInterval paramRange() const override;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    static constexpr int kCustomKnots = 15;

    void fileFitDataDwg(OdDbDwgFiler& file);
    void fileControlDataDwg(OdDbDwgFiler& file);
    void fileFlagsDxf(OdDbDxfFiler& file);
    OdGeNurbCurve3d::KnotSpacing fitSpacing() const;
    OdGeNurbCurve3d fittedCurve() const;
    void refit();
    /// Whether the fit points alone, as that format holds them, give this very curve back.
    bool fitDataSuffices(OdDb::DwgVersion version) const;

    OdGeNurbCurve3d m_nurbs;
    OdGePoint3dArray m_fitPoints;
    OdGeVector3d m_startTangent;
    OdGeVector3d m_endTangent;
    double m_knotTolerance = 1e-10;
    double m_controlTolerance = 1e-10;
    double m_fitTolerance = 1e-10;
    /// An OdGeNurbCurve3d::KnotSpacing, or kCustomKnots.
    std::int32_t m_knotSpacing = kCustomKnots;
    bool m_isClosed = false;
    bool m_isPeriodic = false;
    bool m_showsFrame = false;
};
