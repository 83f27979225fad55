// The fill of a hatch that shades from one colour to another, and the coloured triangles that show it.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/geometry/OdGeMatrix3d.h"

#include <span>

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdGiWorldDraw;

struct HatchGradient {
    struct Stop {
        double position = 0;
        OdCmColor color;
    };

    std::int32_t isUsed = 0;
    /// LINEAR, CYLINDER, SPHERICAL, HEMISPHERICAL or CURVED. "INV" before it exchanges the colours.
    QString name;
    double angle = 0;
    /// 0 is centred, 1 is moved up and to the left.
    double shift = 0;
    /// The second colour is then the first, darkened (tint 0) or lightened (tint 1).
    std::int32_t isOneColor = 0;
    double tint = 0;
    std::vector<Stop> stops;

    bool isShown() const { return isUsed && !stops.empty(); }
    void draw(OdGiWorldDraw& sink, std::span<const OdGePoint2dArray> outlines, const OdGeMatrix3d& planeToWorld) const;
    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
};
