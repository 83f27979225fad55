// The search for one snap point: it is shown what lies round the cursor, and keeps the best.
#pragma once

#include "drawing/display/camera/Projection.h"
#include "drawing/editor/snap/SnapGeometry.h"

#include <QPointF>

class OdGsView;

class SnapSearch {
public:
    SnapSearch(const OdGsView& view, const QPointF& pixel, double aperture, unsigned modes,
               const OdGePoint3d& lastPoint);

    /// `transform` leads from the geometry to the world.
    void add(const SnapGeometry& geometry, const OdGeMatrix3d& transform);
    /// A point that counts only under the cursor.
    void addPoint(const SnapPoint& point) { offer(point, Rank::UnderCursor); }

    std::optional<SnapPoint> finish();
    /// After `finish`: of the arc nearest to the cursor, if one is touched.
    const std::optional<OdGePoint3d>& touchedCentre() const { return m_touchedCentre; }

private:
    enum class Rank { UnderCursor, OnCurve, Remote, None };

    struct TouchedCurve {
        OdGeCurve3d curve;
        double distance;
    };

    bool wants(OdDb::OsnapMode mode) const { return m_modes & (1u << mode); }
    double pixelsTo(const OdGePoint3d& point) const;
    void offer(const SnapPoint& point, Rank rankElsewhere);
    void addCurve(OdGeCurve3d curve);
    OdGeLineSeg3d visiblePart(const SnapGeometry::Ray& ray, const OdGeMatrix3d& transform) const;
    void offerCentre();
    void offerPointsOf(const OdGeCurve3d& curve);

    const OdGsView& m_view;
    QPointF m_pixel;
    double m_aperture;
    unsigned m_modes;
    OdGePoint3d m_lastPoint;
    OdGePoint3d m_cursor;
    OdGeVector3d m_sightLine;
    Projection m_projection;

    std::vector<TouchedCurve> m_touched;
    std::optional<OdGePoint3d> m_touchedCentre;
    std::optional<SnapPoint> m_best;
    std::pair<Rank, double> m_bestScore{Rank::None, 0};
};
