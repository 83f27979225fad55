// The lightweight polyline: straight and circular segments in one plane, with widths. Its vertices are in the
// coordinates of that plane. A vertex index out of range throws eInvalidIndex.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/entities/polylines/FlatPolyline.h"

class OdDbPolyline : public OdDbCurve {
    ODRX_DECLARE(OdDbPolyline)

    using Vertex = FlatPolyline::Vertex;

    int numVerts() const { return int(m_shape.vertices.size()); }
    const Vertex& vertexAt(int index) const;
    OdGePoint2d getPoint2dAt(int index) const { return vertexAt(index).point; }
    /// In world coordinates.
    OdGePoint3d getPointAt(int index) const { return getEcs() * getPoint2dAt(index).atHeight(elevation()); }
    /// Every vertex, in world coordinates.
    OdGePoint3dArray points() const;
    double getBulgeAt(int index) const { return vertexAt(index).bulge; }

    /// Before the vertex that has that index. A negative width is none of its own.
    void addVertexAt(int index, const OdGePoint2d& point, double bulge = 0, double startWidth = -1,
                     double endWidth = -1);
    void appendVertex(const OdGePoint2d& point, double bulge = 0) { addVertexAt(numVerts(), point, bulge); }
    void removeVertexAt(int index);
    void setPointAt(int index, const OdGePoint2d& point) { editVertex(index).point = point; }
    void setBulgeAt(int index, double bulge) { editVertex(index).bulge = bulge; }
    void setWidthsAt(int index, double startWidth, double endWidth);
    /// Replaces the vertices and the closed flag.
    void setCenterLine(const OdGePolyline2d& line);
    OdGePolyline2d centerLine() const { return m_shape.centerLine(); }

    bool isClosed() const override { return m_shape.isClosed; }
    double elevation() const { return m_shape.elevation; }
    double thickness() const { return m_shape.thickness; }
    OdGeVector3d normal() const { return m_shape.normal; }
    /// 0 when the widths differ.
    double getConstantWidth() const;
    bool hasBulges() const { return m_shape.hasBulges(); }
    /// From the coordinates of its plane, where Z is the elevation, to the world's.
    OdGeMatrix3d getEcs() const { return OdGeMatrix3d::planeToWorld(normal()); }
    void setClosed(bool isClosed) { change(m_shape.isClosed, isClosed); }
    void setElevation(double elevation) { change(m_shape.elevation, elevation); }
    void setThickness(double thickness) { change(m_shape.thickness, thickness); }
    void setNormal(const OdGeVector3d& normal) { change(m_shape.normal, normal.normal()); }
    /// Replaces the widths of every vertex.
    void setConstantWidth(double width);

    const FlatPolyline& shape() const { return m_shape; }
    void setShape(const FlatPolyline& shape) { change(m_shape, shape); }
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    /// The record after what every entity has. Stored proxy graphics hold polylines in this form too.
    static void fileShapeDwg(OdDbDwgFiler& file, FlatPolyline& shape);
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override { return m_shape.transformBy(matrix); }
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override { return m_shape.gripPoints(); }
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    Vertex& editVertex(int index);

    FlatPolyline m_shape;
};
