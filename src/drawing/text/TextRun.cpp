/*
 * Places the glyphs of a run by moving a pen over its characters. The same walk serves both
 * collecting the glyphs and measuring the box around them, so the two agree on each position.
 * Units are text heights until the matrix of glyphPlacement is applied.
 */
#include "drawing/text/TextRun.h"

#include "drawing/text/Font.h"

namespace {

constexpr double kVerticalPitch = 1.5;

/// Returns where the pen ends.
OdGePoint2d walk(const OdGiText& run, const Font& font, const auto& visit)
{
    OdGePoint2d pen;
    forEachCharacter(run.text, [&](char32_t character) {
        const Glyph& glyph = font.glyph(character);
        if (run.isVertical) {
            // The pen marks the middle of a capital's top, so a first character 0.8 wide has its
            // origin at (-0.4, -1).
            visit(PlacedGlyph{&glyph, {-glyph.advance / 2, pen.y - 1}, character});
            pen.y -= kVerticalPitch * run.tracking;
        } else {
            visit(PlacedGlyph{&glyph, pen, character});
            pen.x += glyph.advance * run.tracking;
        }
    });
    return pen;
}

} // namespace

std::vector<PlacedGlyph> glyphsOf(const OdGiText& run)
{
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(run.text.size());
    walk(run, Font::of(run.font), [&](const PlacedGlyph& glyph) { glyphs.push_back(glyph); });
    return glyphs;
}

OdGiText measuredRun(const QString& text, const Font& font, double tracking, bool isVertical)
{
    OdGiText run{.text = text, .font = font.names(), .tracking = tracking, .isVertical = isVertical};
    OdGeExtents2d& box = run.box;
    box = {{0, 0}, {0, isVertical ? 0.0 : 1.0}};
    const OdGePoint2d end = walk(run, font, [&](const PlacedGlyph& placed) {
        box.min.x = std::min(box.min.x, placed.origin.x);
        box.min.y = std::min(box.min.y, placed.origin.y + placed.glyph->ink.min.y);
        box.max.y = std::max(box.max.y, placed.origin.y + placed.glyph->ink.max.y);
    });
    // Half the widest advance lies on either side of a vertical run; a horizontal one ends at the
    // pen, tracking included.
    box.max.x = isVertical ? -box.min.x : std::max(0.0, end.x);
    return run;
}

OdGeMatrix3d glyphPlacement(const OdGePoint2d& origin, double height, double widthFactor, double obliquing)
{
    // The slant does not depend on the width factor: at height 2, factor 0.5 and 45 degrees, the
    // point (1, 1) lands 3 to the right of the origin and 2 up.
    return OdGeMatrix3d::coordSystem(origin.atHeight(), {height * widthFactor, 0, 0},
                                     {height * std::tan(obliquing), height, 0}, {0, 0, height});
}
