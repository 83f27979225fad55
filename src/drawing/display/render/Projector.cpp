/*
 * Brings geometry to device coordinates and cuts it at the sides of the view before the canvas
 * gets it. Lines, triangles and loops are cut as clip points, before the division by w, and only
 * then confined to the device. Arcs are first turned into points, finely where they can be seen
 * and coarsely elsewhere. The buffers belong to a workspace that projectors share, so a result
 * handed out by reference lasts only until the next call that fills the same buffer.
 */
#include "drawing/display/render/Projector.h"

#include <QTransform>

namespace {

/// Longer arcs are halved first, to find the parts that are out of view.
constexpr double kMostChordsAtOnce = 128;
constexpr double kSmallestStep = 1e-9;
constexpr double kLargestStep = kHalfPi + 1e-9;
/// What is seen of an arc in the widest window that is drawn or looked at needs far fewer. Past this many, the rest of
/// the arc is drawn as coarsely as if it were out of view, rather than run out of memory.
constexpr double kMostPointsOfArc = 1 << 18;

// Weighs each corner by the volume that the point spans with the other two, in x, y and w, so that
// the colours stay right under perspective. Halfway between the first two corners, their weights
// are equal and the third is 0.
QRgb colourAt(const ClipPoint& point, const std::array<ClipPoint, 3>& corners, const std::array<QRgb, 3>& colours)
{
    if (colours[0] == colours[1] && colours[0] == colours[2])
        return colours[0];
    const auto ray = [](const ClipPoint& p) { return OdGeVector3d{p.x, p.y, p.w}; };
    const auto weight = [&](int corner) {
        return std::abs(
            ray(point).dotProduct(ray(corners[(corner + 1) % 3]).crossProduct(ray(corners[(corner + 2) % 3]))));
    };
    const auto share = [](double part, double whole) { return whole > 0 ? int(part / whole * kOpaque) : 0; };
    // Mixing in two steps gives the same as mixing by all weights at once: with 1, 1 and 2, half
    // of each of the first two, then half of that and half of the third.
    const QRgb onEdge = mixed(colours[0], colours[1], share(weight(1), weight(0) + weight(1)));
    return mixed(onEdge, colours[2], share(weight(2), weight(0) + weight(1) + weight(2)));
}

} // namespace

Projector::Projector(Canvas& canvas, const ViewVolume& volume, Workspace& workspace)
    : m_canvas(canvas), m_volume(volume), m_workspace(workspace)
{}

Projector Projector::placed(const OdGeMatrix3d& placement) const
{
    // The new projector applies the placement first and then this projection. It writes to the
    // same workspace, so it overwrites this one's results.
    return {m_canvas, {projection() * placement, m_volume.window()}, m_workspace};
}

// The points must not be the workspace's own run, which is emptied before they are read.
void Projector::polyline(std::span<const OdGePoint3d> points, const Pen& pen, bool isInView) const
{
    OdGePoint3dArray& run = m_workspace.run;
    run.clear();
    const auto finishRun = [&] {
        if (!run.empty())
            m_canvas.polyline(run, pen);
        run.clear();
    };
    if (isInView) {
        for (const OdGePoint3d& point : points)
            run.push_back((projection() * point).onDevice());
        return finishRun();
    }
    ClipPoint from;
    unsigned fromSides = ~0u;
    for (const OdGePoint3d& point : points) {
        const ClipPoint to = projection() * point;
        const unsigned toSides = m_volume.sidesExcluding(to);
        // Cutting is needed only if an end is outside, and is pointless if both are beyond the
        // same side.
        if (&point != points.data() && (fromSides | toSides) && !(fromSides & toSides)) {
            if (const auto range = m_volume.clipLine(from, to)) {
                if (fromSides)
                    run.push_back(m_volume.confine(from.towards(to, range->first)));
                if (toSides)
                    run.push_back(m_volume.confine(from.towards(to, range->second)));
            }
        }
        // A point outside ends the run. Points inside, outside and inside again give two runs: the
        // first ends where the line leaves the view, and the second starts where it comes back.
        if (toSides)
            finishRun();
        else
            run.push_back(to.onDevice());
        from = to;
        fromSides = toSides;
    }
    finishRun();
}

void Projector::line(const ClipPoint& from, const ClipPoint& to, const Pen& pen) const
{
    if (const auto range = m_volume.clipLine(from, to)) {
        const OdGePoint3d ends[] = {m_volume.confine(from.towards(to, range->first)),
                                    m_volume.confine(from.towards(to, range->second))};
        m_canvas.polyline(ends, pen);
    }
}

void Projector::triangle(const std::array<ClipPoint, 3>& corners, const std::array<QRgb, 3>& colours) const
{
    std::vector<ClipPoint>& loop = m_workspace.loop;
    loop.assign(corners.begin(), corners.end());
    m_volume.clipLoop(loop);
    const auto corner = [&](size_t i) {
        return ColouredPoint{m_volume.confine(loop[i]), colourAt(loop[i], corners, colours)};
    };
    // The cut loop is convex, so a fan from its first corner covers it: four corners give two
    // triangles, and fewer than three give none. Colours are weighed against the uncut corners,
    // since the cut ones have none of their own.
    for (size_t i = 2; i < loop.size(); ++i)
        m_canvas.triangle(corner(0), corner(i - 1), corner(i));
}

// When cutting, the result is emptied before the loops are read, so they must not be the
// workspace's own.
const Loops& Projector::project(const Loops& loops, bool isInView) const
{
    Loops& result = m_workspace.loops;
    if (isInView) {
        result = loops;
        for (OdGePoint3d& point : result.points)
            point = (projection() * point).onDevice();
        return result;
    }
    result.clear();
    for (size_t i = 0; i < loops.size(); ++i) {
        m_workspace.loop.clear();
        for (const OdGePoint3d& point : loops[i])
            m_workspace.loop.push_back(projection() * point);
        m_volume.clipLoop(m_workspace.loop);
        for (const ClipPoint& point : m_workspace.loop)
            result.points.push_back(m_volume.confine(point));
        result.closeLoop();
    }
    return result;
}

void Projector::image(const OdGiImage& image, int alpha) const
{
    const OdGePoint3d topLeft = image.origin + image.height;
    Loops outline;
    outline.addLoop({{image.origin, image.origin + image.width, topLeft + image.width, topLeft}});
    // The steps of one pixel to the right and down, and the top left corner, form the rows of the
    // transform. Pixel (10, 0) lands on the corner plus ten steps right, divided by its w, which
    // carries the perspective.
    const ClipPoint right = projection() * (image.width / image.pixels.width());
    const ClipPoint down = projection() * (-image.height / image.pixels.height());
    const ClipPoint corner = projection() * topLeft;
    const QTransform toDevice(right.x, right.y, right.w, down.x, down.y, down.w, corner.x, corner.y, corner.w);
    m_canvas.image(project(outline), image.pixels, toDevice, alpha);
}

void Projector::pushClip(const OdGiClip& clip) const
{
    Loops boundary;
    for (const OdGePoint2d& point : clip.boundary)
        boundary.points.push_back(clip.placement * point.atHeight());
    boundary.closeLoop();
    // A copy, so that the rectangle below is not added to the shared buffer. With it, an inverted
    // clip has the boundary as a hole in the window.
    Loops onDevice = project(boundary);
    if (clip.isInverted)
        onDevice.addRectangle(m_volume.rectangle());
    m_canvas.pushClip(onDevice);
}

const FlatArc& Projector::flatten(const OdGiArc& arc, double scale) const
{
    // The longer axis decides for an ellipse. A radius of 160 device units gives a step of 0.1, or
    // 63 chords for a full turn; a radius of 0 gives an infinite step, which is clamped to the
    // largest.
    const double radius = std::sqrt(std::max(arc.xAxis.lengthSqrd(), arc.yAxis.lengthSqrd())) * scale;
    // A chord over the angle a strays by r a² / 8.
    const double step = std::clamp(std::sqrt(8 * kDeviation / radius), kSmallestStep, kLargestStep);
    FlatArc& flat = m_workspace.arc;
    flat.points.assign(1, arc.start == 0 ? arc.center + arc.xAxis : arc.pointAt(arc.start));
    flat.angles.assign(1, arc.start);
    addVisibleArcPoints(arc, arc.start, arc.sweep, step);
    // Rounding would leave a small gap at the end of a full turn.
    if (std::abs(arc.sweep) == kTwoPi)
        flat.points.back() = flat.points.front();
    return flat;
}

void Projector::addVisibleArcPoints(const OdGiArc& arc, double from, double sweep, double step) const
{
    // Written as a negation so that a sweep that is not a number ends here instead of being halved
    // for ever.
    if (!(std::abs(sweep) > step * kMostChordsAtOnce))
        return addArcPoints(arc, from, sweep, step);
    const OdGiArc part{arc.center, arc.xAxis, arc.yAxis, from, sweep};
    const OdGeExtents3d box = part.extents();
    if (m_volume.overlapOf(box) == ViewVolume::Overlap::None || !needsDetailIn(box))
        return addArcPoints(arc, from, sweep, kLargestStep);
    // The first half goes first, because points are appended and must follow the sweep.
    addVisibleArcPoints(arc, from, sweep / 2, step);
    addVisibleArcPoints(arc, from + sweep / 2, sweep / 2, step);
}

bool Projector::needsDetailIn(const OdGeExtents3d& box) const
{
    OdGeExtents2d onDevice;
    for (const OdGePoint3d& corner : box.corners()) {
        const ClipPoint point = projection() * corner;
        // With a corner at or behind the eye, the box has no bounds on the device, so detail is
        // assumed to be needed.
        if (!(point.w > 0))
            return true;
        onDevice.addPoint(point.onDevice().convert2d());
    }
    return m_canvas.needsDetailIn(onDevice);
}

void Projector::addArcPoints(const OdGiArc& arc, double from, double sweep, double step) const
{
    const double fine = step > 0 ? std::floor(std::abs(sweep) / step) + 1 : 1;
    const double coarse = std::ceil(std::abs(sweep) / kLargestStep);
    const double room = kMostPointsOfArc - double(m_workspace.arc.points.size());
    // The room left limits the fine count, but the coarse one is kept even when no room is left: a
    // full turn has at least 4 chords.
    const int chords = int(std::max({1.0, coarse, std::min(fine, room)}));
    const OdGeVector2d turn = OdGeVector2d::fromAngle(sweep / chords);
    OdGeVector2d spoke = from == 0 ? OdGeVector2d{1, 0} : OdGeVector2d::fromAngle(from);
    for (int chord = 1; chord <= chords; ++chord) {
        // Turns the spoke by the same angle each time, which spares a sine and cosine for every
        // point.
        spoke = spoke * turn.x + spoke.perpVector() * turn.y;
        m_workspace.arc.points.push_back(arc.center + arc.xAxis * spoke.x + arc.yAxis * spoke.y);
        m_workspace.arc.angles.push_back(from + sweep * chord / chords);
    }
}
