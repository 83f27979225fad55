// The picture of one character, in units of the text height (a capital is 1 high), the pen starting at the origin.
// Glyphs live as long as the program, so their addresses can key a cache of triangles or paths.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

struct Glyph {
    /// Filled: closed outlines, the first point not repeated, filled by the non-zero rule. Otherwise pen strokes.
    std::vector<OdGePoint2dArray> contours;
    bool isFilled = false;
    double advance = 0;
    /// Not valid for a blank.
    OdGeExtents2d ink;

    void measureInk()
    {
        ink = {};
        for (const OdGePoint2dArray& contour : contours)
            for (const OdGePoint2d& point : contour)
                ink.addPoint(point);
    }
};
