// What one entity offers to snap to: its own points, and the lines and arcs that it draws. They are kept in a tree of
// boxes, so that moving over a terrain of a million edges costs no more than moving over a line.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

class ViewVolume;

struct SnapPoint {
    OdDb::OsnapMode mode;
    OdGePoint3d point;
};

/// In the coordinates of the entity's block.
class SnapGeometry {
public:
    struct Ray {
        OdGePoint3d base;
        OdGeVector3d direction;
        bool isBothWays;
    };

    struct Nearby {
        std::vector<SnapPoint> points;
        std::vector<OdGeCurve3d::Piece> pieces;
    };

    /// `deviation` is how far the chords of a spline may stray from it.
    SnapGeometry(const OdDbEntity& entity, double deviation);

    /// What may reach into the volume.
    Nearby within(const ViewVolume& volume) const;
    const std::vector<Ray>& rays() const { return m_rays; }
    /// Points that the entity offers wherever it is touched.
    const std::vector<SnapPoint>& remotePoints() const { return m_remotePoints; }

private:
    class Collector;

    /// A segment; a point, when it has a mode; or the diagonal of the box round an arc.
    struct Feature {
        OdGeLineSeg3d span;
        std::optional<OdDb::OsnapMode> mode = {};
        int arcIndex = -1;
    };

    void buildTree(size_t node, std::span<Feature> features);
    void search(size_t node, std::span<const Feature> features, const ViewVolume& volume, Nearby& found) const;

    std::vector<Feature> m_features;
    /// Node n covers a run of features; 2n + 1 and 2n + 2 cover its halves.
    std::vector<OdGeExtents3d> m_boxes;
    std::vector<OdGeEllipArc3d> m_arcs;
    std::vector<Ray> m_rays;
    std::vector<SnapPoint> m_remotePoints;
};
