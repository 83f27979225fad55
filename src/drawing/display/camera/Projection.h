// From the coordinates of a drawing, or of one of its blocks, to a device's: X to the right, Y downwards, and a depth
// that grows towards the viewer. All of it is in doubles, so what reaches a device is small however far the site lies.
#pragma once

#include "drawing/display/camera/OdGsCamera.h"

#include <QRectF>

/// A projected point before the division by `w`, where what lies behind the eye can still be cut away.
struct ClipPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;

    OdGePoint3d onDevice() const { return w == 1 ? OdGePoint3d{x, y, z} : OdGePoint3d{x / w, y / w, z / w}; }
    ClipPoint towards(const ClipPoint& p, double t) const
    {
        return {x + (p.x - x) * t, y + (p.y - y) * t, z + (p.z - z) * t, w + (p.w - w) * t};
    }
};

class Projection {
public:
    Projection() = default;
    /// Shows the camera's field on that rectangle of the device.
    Projection(const OdGsCamera& camera, const QRectF& rectangle);
    /// A parallel projection.
    explicit Projection(const OdGeMatrix3d& toDevice) : m_matrix(toDevice) {}

    bool operator==(const Projection&) const = default;
    bool isPerspective() const { return m_isPerspective; }

    ClipPoint operator*(const OdGePoint3d& p) const
    {
        const OdGePoint3d q = m_matrix * p;
        return {q.x, q.y, q.z, m_isPerspective ? m_wAxis.dotProduct(p.asVector()) + m_wOffset : 1};
    }
    ClipPoint operator*(const OdGeVector3d& v) const
    {
        const OdGeVector3d q = m_matrix * v;
        return {q.x, q.y, q.z, m_wAxis.dotProduct(v)};
    }
    /// The projection of what `first` transforms.
    Projection operator*(const OdGeMatrix3d& first) const;

    /// Spreads depths from `farthest` to `nearest` over 0 to 1. Those of a perspective lie there already.
    Projection withDepthRange(double farthest, double nearest) const;
    /// Device units to one unit of the drawing, at most, anywhere in the box.
    double largestScaleIn(const OdGeExtents3d& box) const;

private:
    OdGeMatrix3d m_matrix;
    OdGeVector3d m_wAxis;
    double m_wOffset = 1;
    /// The scale where `w` is 1.
    double m_scale = m_matrix.scale();
    bool m_isPerspective = false;
};
