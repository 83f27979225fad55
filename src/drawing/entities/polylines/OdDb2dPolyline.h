// The older polyline in a plane, whose vertices are entities. It may have been fitted with arcs or with a spline.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/entities/polylines/FlatPolyline.h"
#include "drawing/entities/polylines/VertexOwner.h"

class OdDb2dPolyline : public VertexOwner<OdDbCurve> {
    ODRX_DECLARE(OdDb2dPolyline)

    /// As it is drawn.
    FlatPolyline shape() const;
    /// Replaces the vertices and all else, and drops any fit.
    void setShape(const FlatPolyline& shape);
    bool isClosed() const override { return m_flags & OdDb::kPolyClosed; }
    OdGeVector3d normal() const { return m_normal; }
    double defaultStartWidth() const { return m_startWidth; }
    double defaultEndWidth() const { return m_endWidth; }
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    void refitSpline();

    std::uint16_t m_flags = 0;
    OdDb::PolySplineType m_splineType = OdDb::kNoSpline;
    double m_startWidth = 0;
    double m_endWidth = 0;
    double m_thickness = 0;
    double m_elevation = 0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
