// Runs of text for the drawing sink: how drawables measure them, and how devices get their glyphs.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/text/fonts/Glyph.h"

class Font;

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// In the run's glyph space.
    OdGePoint2d origin;
    char32_t character = 0;
};

/// One for each character, blanks included.
std::vector<PlacedGlyph> glyphsOf(const OdGiText& run);

/// A run with its box, still to be placed. The box is as long as the pen's way, and at least as high as a capital.
/// A vertical run hangs from the origin, its characters centred below each other.
OdGiText measuredRun(const QString& text, const Font& font, double tracking = 1, bool isVertical = false);

/// From glyph space to that of a text whose baseline starts at `origin` and runs along X.
OdGeMatrix3d glyphPlacement(const OdGePoint2d& origin, double height, double widthFactor, double obliquing);
