/*
 * Replaces a polyline by a polygon, cutting each arc into equal chords, and moves it into other
 * coordinates where asked. The number of chords comes from one setting, so all callers approximate
 * the same arc alike.
 */
#include "solar/layout/ContourPoints.h"

#include "drawing/entities/polylines/OdDbPolyline.h"
#include "toolkit/settings/SettingsSection.h"

#include <algorithm>

namespace {

/// Both ends count, so 2 is the chord.
int pointsPerArc()
{
    constexpr int kDefault = 20;
    constexpr int kMost = 10000;
    // The lower bound of 2 keeps the number of chords at 1 or more, and it is later a divisor.
    return std::clamp(SettingsSection("Settings").ReadInt("CurveNbrPointBoolean2D", kDefault), 2, kMost);
}

} // namespace

OdGePoint2dArray contourPoints(const OdDbPolyline& polyline)
{
    const OdGePolyline2d line = polyline.centerLine();
    const int chordCount = polyline.hasBulges() ? pointsPerArc() - 1 : 1;
    OdGePoint2dArray points;
    for (size_t i = 0; i < line.vertices.size(); ++i) {
        points.push_back(line.vertices[i].point);
        // The last vertex of an open polyline begins no segment. With 20 points per arc there are
        // 19 chords, and this adds the 18 points between the two vertices.
        if (i < line.numSegments() && line.segmentAt(i).isArc()) {
            for (int chord = 1; chord < chordCount; ++chord)
                points.push_back(line.segmentAt(i).evalPoint(double(chord) / chordCount));
        }
    }
    return points;
}

OdGePoint2dArray contourPoints(const OdDbPolyline& polyline, const OdGeMatrix3d& worldToPlane)
{
    const OdGeMatrix3d matrix = worldToPlane * contourPlaneToWorld(polyline);
    OdGePoint2dArray points = contourPoints(polyline);
    for (OdGePoint2d& point : points)
        point = (matrix * point.atHeight()).convert2d();
    return points;
}

OdGeMatrix3d contourPlaneToWorld(const OdDbPolyline& polyline)
{
    // The elevation is applied first, along the polyline's own normal.
    return polyline.getEcs() * OdGeMatrix3d::translation({0, 0, polyline.elevation()});
}
