// Draws the characters of a text, or the symbols of a linetype.
#pragma once

#include "drawing/display/render/Projector.h"
#include "drawing/text/TextRun.h"

/// The projector is that of glyph space.
void drawGlyphs(const Projector& projector, std::span<const PlacedGlyph> glyphs, const Pen& pen);
