#include "drawing/display/render/Glyphs.h"

namespace {

/// In device units. Outlines are made for the largest sizes, and at small ones most of their points add nothing.
constexpr double kShortestStep = 0.4;

void addContour(OdGePoint3dArray& points, const OdGePoint2dArray& contour, const OdGePoint2d& origin, double step)
{
    const OdGePoint2d* last = nullptr;
    for (const OdGePoint2d& point : contour) {
        if (last && std::abs(point.x - last->x) + std::abs(point.y - last->y) < step && &point != &contour.back())
            continue;
        last = &point;
        points.push_back((origin + point.asVector()).atHeight());
    }
}

} // namespace

void drawGlyphs(const Projector& projector, std::span<const PlacedGlyph> glyphs, const Pen& pen)
{
    static thread_local Loops outline;
    for (const PlacedGlyph& placed : glyphs) {
        const Glyph& glyph = *placed.glyph;
        const OdGeVector2d shift = placed.origin.asVector();
        const OdGeExtents3d box{(glyph.ink.min + shift).atHeight(), (glyph.ink.max + shift).atHeight()};
        const ViewVolume::Overlap overlap = projector.volume().overlapOf(box);
        if (overlap == ViewVolume::Overlap::None)
            continue;
        const bool isInView = overlap == ViewVolume::Overlap::Whole;
        const double step = kShortestStep / projector.projection().largestScaleIn(box);
        outline.clear();
        for (const OdGePoint2dArray& contour : glyph.contours) {
            addContour(outline.points, contour, placed.origin, step);
            if (glyph.isFilled) {
                outline.closeLoop();
            } else {
                projector.polyline(outline.points, pen, isInView);
                outline.clear();
            }
        }
        if (glyph.isFilled)
            projector.canvas().fill(projector.project(outline, isInView), pen.colour, FillKind::Glyph);
    }
}
