// A chain of straight segments in space, whose vertices are entities. It may be fitted with a spline.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/entities/polylines/VertexOwner.h"

class OdDb3dPolyline : public VertexOwner<OdDbCurve> {
    ODRX_DECLARE(OdDb3dPolyline)

    OdDbObjectId appendVertex(const OdSmartPtr<OdDb3dPolylineVertex>& vertex) { return appendSubEntity(vertex); }
    /// With the polyline's own properties.
    void appendVertex(const OdGePoint3d& position) { appendVertexAt<OdDb3dPolylineVertex>(position); }
    bool isClosed() const override { return m_isClosed; }
    void setClosed(bool isClosed) { change(m_isClosed, isClosed); }
    OdDb::PolySplineType splineType() const { return m_splineType; }
    /// Makes the vertices a frame, and draws the spline that it pulls. kNoSpline brings the frame back.
    void splineFit(OdDb::PolySplineType type, int segmentsPerSpan);
    /// With the SPLINETYPE and SPLINESEGS of that drawing.
    void splineFit(const OdDbDatabase& database);
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    OdDb::PolySplineType m_splineType = OdDb::kNoSpline;
    bool m_isClosed = false;
};
