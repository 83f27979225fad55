// Draws plain geometry of one coordinate system on a canvas: it projects, flattens arcs as finely as the device shows
// them, and cuts away what is out of view.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/display/camera/ViewVolume.h"
#include "drawing/display/canvas/Canvas.h"

/// An arc as a run of points. Parts that are out of view are left coarse, so the points are not evenly spaced.
struct FlatArc {
    OdGePoint3dArray points;
    /// The arc's parameter at each point.
    std::vector<double> angles;
};

class Projector {
public:
    /// How far a chord may stray from its curve, in device units.
    static constexpr double kDeviation = 0.2;

    /// Room to work in, shared by the projectors of one picture so that drawing allocates nothing.
    struct Workspace {
        OdGePoint3dArray run;
        std::vector<ClipPoint> loop;
        Loops loops;
        FlatArc arc;
    };

    Projector(Canvas& canvas, const ViewVolume& volume, Workspace& workspace);
    /// For what `placement` brings into this one's coordinates.
    Projector placed(const OdGeMatrix3d& placement) const;

    Canvas& canvas() const { return m_canvas; }
    const ViewVolume& volume() const { return m_volume; }
    const Projection& projection() const { return m_volume.projection(); }

    /// `isInView` promises that nothing has to be cut.
    void polyline(std::span<const OdGePoint3d> points, const Pen& pen, bool isInView = false) const;
    void line(const ClipPoint& from, const ClipPoint& to, const Pen& pen) const;
    void triangle(const std::array<ClipPoint, 3>& corners, const std::array<QRgb, 3>& colours) const;
    void image(const OdGiImage& image, int alpha) const;
    void pushClip(const OdGiClip& clip) const;

    // What these return is valid until the next call of either.
    /// `scale` is device units to one of the arc's.
    const FlatArc& flatten(const OdGiArc& arc, double scale) const;
    const Loops& project(const Loops& loops, bool isInView = false) const;

private:
    void addArcPoints(const OdGiArc& arc, double from, double sweep, double step) const;
    void addVisibleArcPoints(const OdGiArc& arc, double from, double sweep, double step) const;
    bool needsDetailIn(const OdGeExtents3d& box) const;

    Canvas& m_canvas;
    ViewVolume m_volume;
    Workspace& m_workspace;
};
