// How each kind of primitive is drawn, once its traits are known.
#include "drawing/display/render/SceneRenderer.h"

#include "drawing/display/render/Glyphs.h"

namespace {

/// In device units. A smaller text is a stroke, as faint as its letters would be.
constexpr double kSmallestLegibleText = 2;
// Given to `mixed` together with the background and the pen's colour, to fade the line that stands
// in for a text too small to read.
constexpr int kIllegibleTextShare = 170;
constexpr double kCloudDotSize = 2;
// A cloud goes to the canvas in batches of 65536 dots, so `m_dots` never grows with the size of
// the cloud.
constexpr size_t kDotsAtOnce = 1 << 16;

// The corners go round the edge in order, as both filling and outlining need; width and height
// need not be at right angles.
Loops parallelogram(const OdGePoint3d& corner, const OdGeVector3d& width, const OdGeVector3d& height)
{
    Loops loops;
    loops.addLoop({{corner, corner + width, corner + width + height, corner + height}});
    return loops;
}

// Strokes edge by edge with the bare pen, so an outline stays solid even when the brush has
// dashes.
void drawOutline(const Projector& projector, const Loops& loops, const Pen& pen)
{
    loops.forEachEdge([&](const OdGePoint3d& from, const OdGePoint3d& to) {
        projector.polyline(std::array{from, to}, pen);
    });
}

} // namespace

// Leaves in `m_distances` the length run up to each point: (0,0), (3,4), (3,10) give 0, 5, 11. The
// buffer is shared by all strokes of the renderer, so the result holds only until the next
// measuring. Without points it still holds a single 0.
void SceneRenderer::measure(std::span<const OdGePoint3d> points)
{
    m_distances.assign(1, 0);
    for (size_t i = 1; i < points.size(); ++i)
        m_distances.push_back(m_distances.back() + points[i].distanceTo(points[i - 1]));
}

void SceneRenderer::stroke(const Brush& brush, std::span<const OdGePoint3d> points)
{
    // Written as a negation so that a scale that is not a number also gives a solid line; past
    // this test `traits.dashes` is dereferenced unchecked.
    if (!(brush.dashScale > 0))
        return brush.stage.projector.polyline(points, brush.pen, brush.isInView);
    measure(points);
    drawDashed(brush.stage.projector, {points, m_distances}, brush.pen, *brush.traits.dashes, brush.dashScale,
               brush.scale);
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Polyline& polyline)
{
    stroke(brush, polyline.points);
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Lines& lines)
{
    // Ends are taken in pairs and an odd one at the end is dropped: five ends give 0-1 and 2-3.
    // Each pair is measured from 0, so the dashes begin anew on every line.
    for (size_t i = 0; i + 1 < lines.ends.size(); i += 2)
        stroke(brush, {&lines.ends[i], 2});
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Dots& dots)
{
    // A dot is a polyline of one point, sent straight to the projector because dashes mean nothing
    // on it.
    for (const OdGePoint3d& point : dots.points)
        brush.stage.projector.polyline({&point, 1}, brush.pen, brush.isInView);
}

void SceneRenderer::draw(const Brush& brush, const OdGiArc& arc)
{
    const Projector& projector = brush.stage.projector;
    const FlatArc& flat = projector.flatten(arc, brush.scale);
    if (!(brush.dashScale > 0))
        return projector.polyline(flat.points, brush.pen, brush.isInView);

    // Measured on the arc, not on its chords, whose lengths change with the view: the dashes would crawl.
    m_distances.assign(1, 0);
    // With axes equal to one part in a million the speed along the arc is taken as constant, which
    // spares a sine and a cosine for each step.
    const bool isCircular = std::abs(arc.xAxis.length() - arc.yAxis.length()) < arc.xAxis.length() * 1e-6;
    for (size_t i = 1; i < flat.angles.size(); ++i) {
        // The point at angle t is centre + x cos t + y sin t, so its speed is the length of y cos
        // t - x sin t. Taking it halfway through the step approximates the arc length: on a circle
        // of radius 5, a step of 0.1 adds 0.5.
        const double middle = (flat.angles[i] + flat.angles[i - 1]) / 2;
        const OdGeVector3d speed = isCircular ? arc.xAxis : arc.yAxis * std::cos(middle) - arc.xAxis * std::sin(middle);
        m_distances.push_back(m_distances.back() + speed.length() * std::abs(flat.angles[i] - flat.angles[i - 1]));
    }
    drawDashed(projector, {flat.points, m_distances, arc.xAxis.crossProduct(arc.yAxis).normal()}, brush.pen,
               *brush.traits.dashes, brush.dashScale, brush.scale);
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Ray& ray)
{
    const Projector& projector = brush.stage.projector;
    // Towards its vanishing point a ray never leaves a perspective, and seen end-on it leaves no view.
    const double unit = m_camera.fieldHeight / brush.stage.toWorld.scale();
    // Counted in field heights, like the clipping below: a base 500 from the target with a field
    // 10 high gives a million and 50. The distance is added so that a ray with a far-off base
    // still reaches the view.
    const double reach = 1e6 + (brush.stage.toWorld * ray.base).distanceTo(m_camera.target) / m_camera.fieldHeight;
    // The line is given by two points one field height apart in the stage's units, so the
    // parameters that come back are in field heights and are multiplied by `unit` afterwards. A
    // ray that runs one way starts at 0, its base.
    const auto seen = projector.volume().clipLine(projector.projection() * ray.base,
                                                  projector.projection() * (ray.base + ray.direction * unit),
                                                  {ray.isBothWays ? -reach : 0, reach});
    if (!seen)
        return;
    double from = seen->first * unit;
    double to = seen->second * unit;
    // Whole repeats from the base, so that the dashes stay put as the view moves.
    if (const double period = brush.dashScale > 0 ? brush.traits.dashes->length * brush.dashScale : 0; period > 0) {
        // With a period of 5, a visible stretch from 7.3 to 21 becomes 5 to just over 25. Rounding
        // down cannot put a one-way ray behind its base, since `from` is not below 0 there.
        from = std::floor(from / period) * period;
        to = (std::ceil(to / period) + 1e-6) * period;
    }
    stroke(brush, std::array{ray.base + ray.direction * from, ray.base + ray.direction * to});
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Fill& fill)
{
    const Projector& projector = brush.stage.projector;
    // A highlighted fill is a translucent area with its outline. A mask has no colour of its own
    // to show, so when highlighted or selected it is its outline alone.
    if (m_options.highlight || (m_options.isSelecting && fill.isMask)) {
        if (!fill.isMask)
            m_canvas.fill(projector.project(fill.loops), withAlpha(brush.pen.colour, kHighlightFillAlpha),
                          FillKind::Area);
        drawOutline(projector, fill.loops, brush.pen);
    } else if (fill.isMask) {
        // Painted opaque in the background's colour, a mask hides what was drawn before it, so the
        // order of primitives matters.
        m_canvas.fill(projector.project(fill.loops, brush.isInView), opaque(m_options.background), FillKind::Mask);
    } else {
        m_canvas.fill(projector.project(fill.loops, brush.isInView), brush.pen.colour, FillKind::Area);
    }
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Band& kept)
{
    Primitive::Band cut;
    if (!kept.shape.bends.empty()) {
        // Bends are cut at the angles that suit the outer arc at this scale, so a band is
        // flattened again for each drawing; one without bends is used as it was kept.
        cut.shape = kept.shape.flattened(
            [&](const OdGiArc& outer) { return std::span(brush.stage.projector.flatten(outer, brush.scale).angles); });
        for (const OdGePoint3dArray& outline : cut.shape.outlines())
            cut.pieces.emplace_back().loops.addLoop(outline);
    }
    const Primitive::Band& band = kept.shape.bends.empty() ? kept : cut;
    const OdGePoint3dArray& points = band.shape.points;
    const std::vector<OdGeVector3d>& sides = band.shape.sides;
    if (brush.dashScale > 0 && !m_options.highlight) {
        measure(points);
        // Every dash goes through the drawing of fills, and so follows the same rules for
        // selecting.
        const auto fillDash = [&](std::span<const OdGePoint3d> corners) {
            Primitive::Fill dash;
            dash.loops.addLoop(corners);
            draw(brush, dash);
        };
        // `measure` has to come first, as the path takes its distances from `m_distances`.
        const DashedPath path{.points = points, .distances = m_distances, .sides = sides, .fillDash = fillDash};
        // Where the dashes would not show, the band falls through and is filled whole.
        if (showsDashes(path, *brush.traits.dashes, brush.dashScale, brush.scale))
            return drawDashed(brush.stage.projector, path, brush.pen, *brush.traits.dashes, brush.dashScale,
                              brush.scale);
    }
    for (const Primitive::Fill& piece : band.pieces)
        draw(brush, piece);
    // The middle line keeps the band in sight where it is thinner than a pixel; elsewhere the fill covers it.
    const double pixel = brush.scale > 0 ? 1 / brush.scale : 0;
    // At 4 device units to one of the stage's, a pixel is 0.25, and one side shorter than that is
    // enough to bring in the middle line. A scale of 0 makes the pixel 0, which also counts as not
    // covered.
    const bool isCovered = !m_options.highlight && !m_options.isSelecting && pixel > 0 &&
                           std::ranges::all_of(sides, [&](const OdGeVector3d& side) { return side.length() >= pixel; });
    if (!isCovered)
        stroke(brush, points);
}

void SceneRenderer::draw(const Brush& brush, const Mesh& mesh)
{
    m_meshPainter.draw(brush.stage.projector, eyeAxesIn(brush.stage), mesh, brush.traits, brush.pen.width);
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Text& text)
{
    const OdGiText& run = text.run;
    const Projector& outer = brush.stage.projector;
    // Selecting fills the whole box, so a click between the letters finds the text. This comes
    // before the test of legibility, so even a tiny text is found by its box.
    if (m_options.isSelecting) {
        const OdGeVector2d size = run.box.diagonal();
        const Loops box = parallelogram(run.placement * run.box.min.atHeight(), run.placement.xAxis() * size.x,
                                        run.placement.yAxis() * size.y);
        return m_canvas.fill(outer.project(box), brush.pen.colour, FillKind::Area);
    }
    // The y axis of the placement stands for the height: 3 units long at a scale of 0.5 gives 1.5,
    // which is drawn as a line.
    if (run.placement.yAxis().length() * brush.scale < kSmallestLegibleText) {
        const OdGePoint2d middle = run.box.center();
        // The line runs through the middle of the box along the direction of writing: a horizontal
        // run in a box from (0,0) to (10,2) becomes (0,1) to (10,1).
        const OdGeVector2d half =
            run.isVertical ? OdGeVector2d{0, middle.y - run.box.min.y} : OdGeVector2d{middle.x - run.box.min.x, 0};
        const QRgb faint = mixed(m_options.background, brush.pen.colour, kIllegibleTextShare);
        return outer.polyline(
            std::array{run.placement * (middle - half).atHeight(), run.placement * (middle + half).atHeight()},
            {withAlpha(faint, qAlpha(brush.pen.colour))}, brush.isInView);
    }
    const Projector projector = outer.placed(run.placement);
    // The canvas may draw the text itself. Only when it declines are glyphs made, and they are
    // then kept in the primitive for later drawings.
    if (m_canvas.text(run, projector.projection(), brush.pen.colour))
        return;
    if (text.glyphs.empty())
        text.glyphs = glyphsOf(run);
    drawGlyphs(projector, text.glyphs, {brush.pen.colour, m_options.highlight ? 0 : brush.pen.width});
}

void SceneRenderer::draw(const Brush& brush, const OdGiImage& image)
{
    // By its edge alone: an aerial photograph under a plan must not catch every click.
    if (m_options.isSelecting || m_options.highlight)
        drawOutline(brush.stage.projector, parallelogram(image.origin, image.width, image.height), brush.pen);
    else
        brush.stage.projector.image(image, qAlpha(brush.pen.colour));
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Cloud& cloud)
{
    const ViewVolume volume = brush.stage.projector.placed(cloud.placement).volume();
    const bool hasColours = cloud.batch->hasColors && !m_options.highlight;
    const auto flush = [this] {
        m_canvas.dots(m_dots, kCloudDotSize);
        m_dots.clear();
    };
    for (const OdGiPointBatch::Point& point : cloud.batch->points) {
        const ClipPoint projected = volume.projection() * OdGePoint3d{point.x, point.y, point.z};
        // A point outside the volume is dropped before it is brought to device coordinates.
        if (!volume.sidesExcluding(projected))
            m_dots.push_back({projected.onDevice(), hasColours ? point.color : brush.pen.colour});
        if (m_dots.size() == kDotsAtOnce)
            flush();
    }
    // Sends the last, partly filled batch and leaves `m_dots` empty for the next cloud.
    flush();
}

void SceneRenderer::draw(const Brush& brush, const OdGiClip& clip)
{
    // Stays in force for the primitives that follow, until the matching `EndOfClip` pops it; the
    // two must come in pairs.
    brush.stage.projector.pushClip(clip);
}

void SceneRenderer::draw(const Brush&, const Primitive::EndOfClip&)
{
    m_canvas.popClip();
}
