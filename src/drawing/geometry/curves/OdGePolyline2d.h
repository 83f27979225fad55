// A chain of straight and circular segments in a plane.
#pragma once

#include "drawing/geometry/curves/OdGeSegment2d.h"

class OdGeCurve3d;
struct OdGeNurbCurve3d;

struct OdGePolyline2d {
    struct Vertex {
        OdGePoint2d point;
        /// Of the segment that leaves this vertex.
        double bulge = 0;

        bool operator==(const Vertex&) const = default;
    };

    std::vector<Vertex> vertices;
    bool closed = false;

    size_t numSegments() const { return closed || vertices.empty() ? vertices.size() : vertices.size() - 1; }
    OdGeSegment2d segmentAt(size_t index) const
    {
        return {vertices[index].point, vertices[(index + 1) % vertices.size()].point, vertices[index].bulge};
    }

    double length() const;
    /// Positive when it runs counter-clockwise. An open one is closed by a straight line.
    double signedArea() const;
    OdGeExtents2d extents() const;
    OdGePolyline2d reversed() const;
    /// Points whose chords keep within `deviation`. A closed polyline ends on its first point again.
    OdGePoint2dArray samplePoints(double deviation) const;
    /// In space, one piece for each segment.
    OdGeCurve3d asCurve(const OdGeMatrix3d& planeToWorld = {}) const;
    /// The very same shape as one rational spline, which any transform can take. It must have a segment.
    OdGeNurbCurve3d asNurbs() const;
};
