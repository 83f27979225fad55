// Finds the point of the drawing that the cursor means, and marks it. A point under the cursor wins, then the nearest
// point of a curve, then what the touched entity offers elsewhere (its centre, a tangent, a perpendicular).
#pragma once

#include "drawing/editor/snap/SnapGeometry.h"

#include <QPointF>

#include <deque>
#include <unordered_map>

class OdGsView;
class QPainter;

class SnapManager {
public:
    /// Pixels, each way from the cursor.
    static constexpr double kAperture = 10;

    /// `lastPoint` is where perpendiculars and tangents come from.
    std::optional<OdGePoint3d> snap(const OdGsView& view, const QPointF& pixel, unsigned modes,
                                    const OdGePoint3d& lastPoint);

    /// The prompt has ended.
    void reset();
    void hideMarker() { m_marker.reset(); }
    void paint(QPainter& painter, const OdGsView& view) const;

private:
    void dropStaleGeometry(const OdGsView& view);
    const SnapGeometry& geometryOf(const OdDbEntity& entity, double pixelSize);
    void rememberCentre(const OdGePoint3d& centre);

    std::unordered_map<OdDbObjectId, SnapGeometry> m_geometry;
    std::uint64_t m_revision = 0;
    double m_pixelSize = 0;
    /// Of the arcs last touched. Nothing is drawn there, so they would not be found again when the cursor arrives.
    std::deque<OdGePoint3d> m_recentCentres;
    std::optional<SnapPoint> m_marker;
};
