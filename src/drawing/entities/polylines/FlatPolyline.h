// The shape of a polyline in a plane, with its widths and thickness. The lightweight polyline holds one, and the older
// kind makes one from its vertices, so that both are drawn, transformed and exploded alike.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/geometry/curves/OdGePolyline2d.h"

struct FlatPolyline {
    /// The bulge and the widths are those of the segment that leaves it.
    struct Vertex {
        OdGePoint2d point;
        double bulge = 0;
        double startWidth = 0;
        double endWidth = 0;
        std::int32_t id = 0;

        bool hasWidth() const { return startWidth != 0 || endWidth != 0; }
    };

    std::vector<Vertex> vertices;
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    double elevation = 0;
    double thickness = 0;
    /// When it is not 0, it holds for every segment.
    double constantWidth = 0;
    bool isClosed = false;
    /// The linetype runs on through the vertices.
    bool hasPlinegen = false;

    bool hasBulges() const;
    bool hasVertexWidths() const;
    OdGePolyline2d centerLine() const;
    /// Includes the elevation.
    OdGeMatrix3d planeToWorld() const;
    OdGeCurve3d geometry() const;

    void draw(OdGiWorldDraw& sink) const;
    OdResult transformBy(const OdGeMatrix3d& matrix);
    /// For a transform that squashes its arcs: a spline with the properties of `source`. Null for any other.
    OdDbEntityPtr squashedCopy(const OdDbEntity& source, const OdGeMatrix3d& matrix) const;
    /// Lines and arcs, with the properties of `source`.
    void explode(const OdDbEntity& source, OdDbEntityPtrArray& parts) const;
    /// The vertices, then the middle of each segment.
    OdGePoint3dArray gripPoints() const;
    void moveGripPoints(const std::vector<int>& indexes, const OdGeVector3d& offset);
};
