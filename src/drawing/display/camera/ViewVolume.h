// The part of space that a projection shows inside a rectangle of the device. It tells which boxes are worth drawing,
// and cuts lines and polygons down to what is seen, so that no device meets a coordinate far outside its surface.
#pragma once

#include "drawing/display/camera/Projection.h"

#include <optional>
#include <utility>
#include <vector>

class ViewVolume {
public:
    enum class Overlap { None, Partial, Whole };

    ViewVolume(const Projection& projection, const QRectF& rectangle);
    /// By its edges, which stay exact however far from each other they lie: a rectangle keeps its width instead.
    ViewVolume(const Projection& projection, const OdGeExtents2d& window);

    const Projection& projection() const { return m_projection; }
    const OdGeExtents2d& window() const { return m_window; }
    QRectF rectangle() const;

    Overlap overlapOf(const OdGeExtents3d& box) const;
    /// One bit for each side that the point is outside of.
    unsigned sidesExcluding(const ClipPoint& point) const;
    /// The parameters, within `range`, between which the line from `a` (0) through `b` (1) is inside.
    std::optional<std::pair<double, double>> clipLine(const ClipPoint& a, const ClipPoint& b,
                                                      std::pair<double, double> range = {0, 1}) const;
    /// Cuts a closed loop; what it enclosed inside the volume, it still encloses.
    void clipLoop(std::vector<ClipPoint>& loop) const;
    /// A point that was cut to the volume, on the device. Cutting a line from very far away can miss by any amount.
    OdGePoint3d confine(const ClipPoint& point) const;

private:
    static constexpr int kSidesOfRectangle = 4;

    /// Not negative inside.
    double distanceTo(int side, const ClipPoint& point) const;

    struct Side {
        OdGeVector3d normal;
        double offset = 0;
    };

    Projection m_projection;
    OdGeExtents2d m_window;
    /// A perspective has a fifth side, the near plane.
    int m_sideCount;
    std::array<Side, kSidesOfRectangle + 1> m_sides;
};
