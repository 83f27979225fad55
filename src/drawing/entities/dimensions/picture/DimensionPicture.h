// The lines, arrows and text of a dimension, as plain data in the dimension's plane.
#pragma once

#include "drawing/geometry/OdGePoint.h"

struct DimensionPicture {
    /// Decides colour, linetype and lineweight.
    enum class Role { DimensionLine, FirstExtension, SecondExtension, Text };

    struct Line {
        OdGePoint2d from;
        OdGePoint2d to;
        Role role = Role::DimensionLine;
    };
    struct Arc {
        OdGePoint2d centre;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        Role role = Role::DimensionLine;
    };
    struct Arrow {
        OdGePoint2d tip;
        /// The unit vector that it points along.
        OdGeVector2d direction;
        /// 0 or 1: which of the style's arrowheads.
        int end = 0;
    };

    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Arrow> arrows;
    OdGePoint2d textCentre;
    double textAngle = 0;
};
