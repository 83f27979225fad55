// A canvas that draws nothing, and notes instead how what it is given lies to a polygon or a fence.
#pragma once

#include "drawing/display/canvas/Canvas.h"
#include "drawing/display/selection/Selection.h"

class ProbeCanvas final : public Canvas {
public:
    struct Findings {
        /// A line, or the edge of an area, is inside the polygon or touches it.
        bool isTouched = false;
        /// An area covers some of the polygon.
        bool isCovered = false;
        bool reachesOutside = false;
        /// Of the nearest thing that met the polygon.
        double depth = -kInfinity;
        /// The entities that drew what met it.
        std::vector<NestedEntity> entities;

        bool isMet() const { return isTouched || isCovered; }
    };

    ProbeCanvas(OdGePoint2dArray points, SelectionMode mode);

    /// What was found since the last call.
    Findings takeFindings() { return std::exchange(m_findings, {}); }
    /// Whether all of a box is inside the polygon or all of it outside; nothing when that cannot be said.
    std::optional<bool> isInside(const OdGeExtents2d& box) const;

    void polyline(std::span<const OdGePoint3d> points, const Pen&) override;
    void fill(const Loops& loops, QRgb, FillKind) override { probeArea(loops); }
    void triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c) override;
    void dots(std::span<const ColouredPoint> centres, double) override;
    void image(const Loops& loops, const QImage&, const QTransform&, int) override { probeArea(loops); }
    void pushClip(const Loops& loops) override;
    void popClip() override { m_clips.pop_back(); }
    /// A curve that lies wholly inside the polygon, or wholly outside it, is found the same when it is drawn coarsely.
    bool needsDetailIn(const OdGeExtents2d& box) const override { return !m_clips.empty() || !isInside(box); }
    void enterEntity(const OdDbObjectId& id, const OdGeMatrix3d& toWorld) override;
    void leaveEntity() override;

private:
    size_t edgeCount() const { return m_points.size() - (m_mode == SelectionMode::Fence); }
    const OdGePoint2d& edgeEnd(size_t edge) const { return m_points[(edge + 1) % m_points.size()]; }
    bool isOnEdge(const OdGePoint2d& point) const;
    bool meets(const OdGePoint2d& from, const OdGePoint2d& to) const;
    bool leaves(const OdGePoint2d& from, const OdGePoint2d& to) const;
    /// The clips before `firstClip` have been applied.
    void probeSegment(const OdGePoint3d& from, const OdGePoint3d& to, size_t firstClip = 0);
    void probeArea(const Loops& loops);
    void noteMet(double depth);

    OdGePoint2dArray m_points;
    OdGeExtents2d m_box;
    SelectionMode m_mode;
    std::vector<OdGePoint2dArray> m_clips;
    OdDbObjectIdArray m_path;
    std::vector<OdGeMatrix3d> m_transforms;
    /// Whether the innermost entity is among the findings already.
    bool m_isNoted = false;
    Findings m_findings;
};
