/*
 * Draws placed glyphs as stroked outlines or as filled shapes. Each glyph's ink box, moved to its
 * origin, is tested against the view first, and glyphs out of sight are skipped. Contours are
 * thinned by a step that follows the scale and then projected. A filled glyph wholly in view
 * without perspective goes to the canvas as a letter, with its outline as a callback.
 */
#include "drawing/display/render/Glyphs.h"

namespace {

/// In device units. Outlines are made for the largest sizes, and at small ones most of their points add nothing.
constexpr double kShortestStep = 0.4;

// Steps are measured from the last point kept, so short ones add up until a point is far enough.
// With a step of 0.4, points at x = 0, 0.3, 0.5 and 0.6 leave 0, 0.5 and, as the contour's end,
// 0.6.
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
    const Projection& projection = projector.projection();
    const auto axis = [&](const OdGeVector3d& along) {
        const ClipPoint onDevice = projection * along;
        return OdGeVector3d{onDevice.x, onDevice.y, onDevice.z};
    };
    // The axes are not divided by w, so they serve only the branch without perspective.
    const OdGeVector3d xAxis = axis(OdGeVector3d::kXAxis);
    const OdGeVector3d yAxis = axis(OdGeVector3d::kYAxis);
    for (const PlacedGlyph& placed : glyphs) {
        const Glyph& glyph = *placed.glyph;
        const OdGeVector2d shift = placed.origin.asVector();
        const OdGeExtents3d box{(glyph.ink.min + shift).atHeight(), (glyph.ink.max + shift).atHeight()};
        const ViewVolume::Overlap overlap = projector.volume().overlapOf(box);
        if (overlap == ViewVolume::Overlap::None)
            continue;
        const bool isInView = overlap == ViewVolume::Overlap::Whole;
        // From device units to glyph units: at 10 device units to one of the glyph's, the step is
        // 0.04.
        const double step = kShortestStep / projection.largestScaleIn(box);
        const auto outlineOf = [&]() -> const Loops& {
            outline.clear();
            for (const OdGePoint2dArray& contour : glyph.contours) {
                addContour(outline.points, contour, placed.origin, step);
                outline.closeLoop();
            }
            return projector.project(outline, isInView);
        };
        if (!glyph.isFilled) {
            for (const OdGePoint2dArray& contour : glyph.contours) {
                outline.clear();
                addContour(outline.points, contour, placed.origin, step);
                projector.polyline(outline.points, pen, isInView);
            }
        } else if (isInView && !projection.isPerspective()) {
            const OdGePoint3d origin = (projection * placed.origin.atHeight()).onDevice();
            projector.canvas().letter({&glyph, origin, xAxis, yAxis, step}, pen.colour, outlineOf);
        } else {
            projector.canvas().fill(outlineOf(), pen.colour, FillKind::Glyph);
        }
    }
}
