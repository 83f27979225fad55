// Linetypes. Dashes are cut as a line is drawn, and only where it is in view, so that a fine pattern on a long line
// costs no memory and no more time than the screen has room for.
#pragma once

#include "drawing/display/render/Projector.h"
#include "drawing/text/TextRun.h"

class OdDbLinetypeTableRecord;

struct DashPattern {
    /// The text or shape of a complex linetype.
    struct Symbol {
        std::vector<PlacedGlyph> glyphs;
        /// From glyph space, in units of the pattern, before it is turned along the line.
        OdGeMatrix3d placement;
        OdGeVector2d offset;
        bool followsLine = true;
        /// Turned half round, about this point of glyph space, where it would be read upside down.
        std::optional<OdGePoint3d> uprightAbout;
    };
    struct Element {
        double length = 0;
        /// A dash or, without length, a dot.
        bool isDrawn = false;
        /// At its end.
        std::optional<Symbol> symbol;
    };

    static DashPattern of(const OdDbLinetypeTableRecord& linetype);

    std::vector<Element> elements;
    /// 0 for an unbroken line.
    double length = 0;
};

struct DashedPath {
    std::span<const OdGePoint3d> points;
    /// Along the path to each point.
    std::span<const double> distances;
    /// Of the plane in which texts and shapes lie.
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    /// For a band: from each point to its edge, and what paints the four corners of a dash.
    std::span<const OdGeVector3d> sides;
    std::function<void(std::span<const OdGePoint3d>)> fillDash;
};

/// False where `drawDashed` would draw the path unbroken.
bool showsDashes(const DashedPath& path, const DashPattern& pattern, double patternScale, double deviceScale);

/// `patternScale` is units of the path to one of the pattern, and `deviceScale` device units to one of the path. The
/// path is drawn unbroken where it is shorter than the pattern, or the pattern too fine to be seen.
void drawDashed(const Projector& projector, const DashedPath& path, const Pen& pen, const DashPattern& pattern,
                double patternScale, double deviceScale);
