// Boxes along the axes. A new one is empty (not valid) and grows round what is added; a NaN adds nothing.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"

#include <algorithm>
#include <array>
#include <limits>

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct OdGeExtents2d {
    // Inside out, so that the first point sets both ends: adding (2, 3) gives min = max = (2, 3).
    OdGePoint2d min{kInfinity, kInfinity};
    OdGePoint2d max{-kInfinity, -kInfinity};

    bool operator==(const OdGeExtents2d&) const = default;
    // A single point or a flat box is valid.
    bool isValid() const { return min.x <= max.x && min.y <= max.y; }
    // Needs a valid box: for an empty one, infinity less infinity gives NaN.
    OdGePoint2d center() const { return min.midpointTo(max); }
    OdGeVector2d diagonal() const { return max - min; }

    void addPoint(const OdGePoint2d& p) { addExt({p, p}); }
    void addExt(const OdGeExtents2d& box)
    {
        // The box's own value must come first: std::min and std::max return their first argument
        // when the comparison fails, as it does with a NaN. Each coordinate is taken by itself.
        min = {std::min(min.x, box.min.x), std::min(min.y, box.min.y)};
        max = {std::max(max.x, box.max.x), std::max(max.y, box.max.y)};
    }
    OdGeExtents2d grownBy(double margin) const
    {
        // A negative margin shrinks the box and can turn it inside out: 0 to 2 grown by -2 becomes
        // 2 to 0, no longer valid.
        return {min - OdGeVector2d{margin, margin}, max + OdGeVector2d{margin, margin}};
    }
    bool contains(const OdGePoint2d& p) const { return intersects({p, p}); }
    bool intersects(const OdGeExtents2d& box) const
    {
        // Touching edges count, so contains() includes the border. An empty box meets no finite
        // one.
        return min.x <= box.max.x && box.min.x <= max.x && min.y <= box.max.y && box.min.y <= max.y;
    }
};

struct OdGeExtents3d {
    OdGePoint3d min{kInfinity, kInfinity, kInfinity};
    OdGePoint3d max{-kInfinity, -kInfinity, -kInfinity};

    bool operator==(const OdGeExtents3d&) const = default;
    bool isValid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    OdGePoint3d center() const { return min.midpointTo(max); }
    OdGeVector3d diagonal() const { return max - min; }
    OdGeExtents2d convert2d() const { return {min.convert2d(), max.convert2d()}; }
    std::array<OdGePoint3d, 8> corners() const;

    void addPoint(const OdGePoint3d& p) { addExt({p, p}); }
    void addExt(const OdGeExtents3d& box)
    {
        // The same order of arguments as in the plane keeps a NaN out.
        min = {std::min(min.x, box.min.x), std::min(min.y, box.min.y), std::min(min.z, box.min.z)};
        max = {std::max(max.x, box.max.x), std::max(max.y, box.max.y), std::max(max.z, box.max.z)};
    }
    OdGeExtents3d grownBy(double margin) const
    {
        return {min - OdGeVector3d{margin, margin, margin}, max + OdGeVector3d{margin, margin, margin}};
    }
    /// The box round the transformed corners.
    OdGeExtents3d transformedBy(const OdGeMatrix3d& matrix) const;
    bool contains(const OdGePoint3d& p) const { return intersects({p, p}); }
    bool intersects(const OdGeExtents3d& box) const
    {
        // Boxes meet when their ranges overlap on all three axes; x and y use the flat test.
        return convert2d().intersects(box.convert2d()) && min.z <= box.max.z && box.min.z <= max.z;
    }
};
