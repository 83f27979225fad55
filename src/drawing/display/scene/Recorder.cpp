/*
 * Turns the drawing calls of one drawable into a `SceneNode` whose primitives lie in the
 * coordinates of its block. A recorder serves a single drawable: `record` fetches the traits, lets
 * the drawable call back into the sink methods, closes clips left open and moves the node out. The
 * sink methods apply the current transform, drop what is out of range and, rays and clips apart,
 * hand the shape to `add`, which keeps bounds, weight and primitives in step. Flags note whether
 * the drawable asked for the deviation or the purpose, so that the node shows what it depends on.
 */
#include "drawing/display/scene/Recorder.h"

#include "drawing/database/sink/OdGiDrawable.h"
#include "drawing/database/sink/OdGiSpatialForm.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/scene/Mesh.h"
#include "drawing/display/scene/Scene.h"
#include "drawing/geometry/polygons/Polygon.h"

namespace {

/// What a drawable that chose for itself is taken to have chosen, as a share of its size.
constexpr double kOwnDeviation = 2e-3;
/// A few blocks that each hold the next many times would otherwise take for ever to draw.
constexpr float kHeaviestEntity = 5e7f;
/// The rasterizers count masks in a byte, and blocks nest too.
constexpr size_t kDeepestClip = 3;

// Works in the clip's own plane and leaves z alone, since the boundary limits only x and y.
// Against a boundary over x 4 to 20, a box over 0 to 10 becomes 4 to 10; one over 0 to 3 gets a
// min of 4 above its max of 3 and comes back empty.
OdGeExtents3d withinClip(const OdGeExtents3d& bounds, const OdGiClip& clip)
{
    // The box of an inverted clip's boundary says nothing about how far the rest reaches, and a
    // singular placement has no inverse. The uncut box is larger than need be but still holds
    // everything.
    if (clip.isInverted || !bounds.isValid() || clip.placement.isSingular())
        return bounds;
    const OdGeExtents2d limit = extentsOf(clip.boundary);
    OdGeExtents3d box = bounds.transformedBy(clip.placement.inverse());
    box.min = {std::max(box.min.x, limit.min.x), std::max(box.min.y, limit.min.y), box.min.z};
    box.max = {std::min(box.max.x, limit.max.x), std::min(box.max.y, limit.max.y), box.max.z};
    return box.isValid() ? box.transformedBy(clip.placement) : OdGeExtents3d();
}

} // namespace

Recorder::Recorder(OdGsModel& model, OdDbObjectId id, double deviation)
    : OdGiWorldDraw(&model.database()), m_model(model), m_deviation(deviation)
{
    m_node.id = id;
}

template <class Draw>
SceneNode Recorder::record(const OdGiDrawable& drawable, Draw draw)
{
    // Must come before `draw`, since each primitive takes a copy of `m_traits` as it is recorded.
    const int attributes = drawable.subSetAttributes(m_traits);
    m_node.layer = m_traits.layer;
    m_node.isHiddenInBlocks = attributes & OdGiDrawable::kDrawableIsHiddenInBlocks;
    try {
        if (!(attributes & OdGiDrawable::kDrawableIsInvisible))
            draw(attributes);
    } catch (const OdError& error) {
        qWarning("Entity %s cannot be drawn: %s", qPrintable(m_node.id.handle().toString()), error.what());
    }
    // After an error or a missing `popClip`, each recorded clip still gets its `EndOfClip`, and
    // the bounds that `pushClip` set aside come back into the node.
    while (!m_clips.empty())
        popClip();
    m_node.isContextual = m_wasAskedPurpose || attributes & OdGiDrawable::kDrawableRegenDraw;
    // Stays 0 for a drawable that never asked, as a finer recording would not change it. Where the
    // drawable chose for itself, a diagonal of 500 gives 500 * 0.002 = 1.
    if (m_wasAskedDeviation && m_node.bounds.isValid())
        m_node.deviation = float(m_deviation > 0 ? m_deviation : m_node.bounds.diagonal().length() * kOwnDeviation);
    return std::move(m_node);
}

SceneNode Recorder::recordWorld(OdGsModel& model, const OdGiDrawable& drawable, OdDbObjectId id, double deviation)
{
    Recorder recorder(model, id, deviation);
    return recorder.record(drawable, [&](int attributes) {
        SceneNode& node = recorder.m_node;
        node.isViewDependent = !drawable.subWorldDraw(recorder);
        // The spatial form goes last, so that a count from the end is enough to tell it from the
        // symbol: 5 primitives and then 12 more give a `spatialCount` of 12. A drawable that sets
        // this flag must derive from `OdGiSpatialForm`, or the cast throws `std::bad_cast`.
        if (attributes & OdGiSpatialForm::kDrawableHasSpatialForm) {
            const size_t symbolCount = node.primitives.size();
            dynamic_cast<const OdGiSpatialForm&>(drawable).drawSpatialForm(recorder);
            node.spatialCount = uint32_t(node.primitives.size() - symbolCount);
        }
    });
}

SceneNode Recorder::recordViewport(OdGsModel& model, const OdGiDrawable& drawable, const OdGiViewport& viewport,
                                   double deviation)
{
    Recorder recorder(model, {}, deviation);
    return recorder.record(drawable, [&](int) { drawable.subViewportDraw(recorder, viewport); });
}

OdDbObjectId Recorder::layoutId() const
{
    m_wasAskedPurpose = true;
    return m_model.purpose().layout;
}

bool Recorder::isPlotting() const
{
    m_wasAskedPurpose = true;
    return m_model.purpose().isPlotting;
}

// Converts to the units in which the drawable is drawing at the moment: 0.1 under a transform that
// scales by 10 becomes 0.01. A scale of 0 gives 0, which avoids the division and leaves the choice
// to the drawable.
double Recorder::deviation()
{
    m_wasAskedDeviation = true;
    return transform().scale() > 0 ? m_deviation / transform().scale() : 0;
}

const OdGeMatrix3d& Recorder::transform() const
{
    return m_transforms.empty() ? OdGeMatrix3d::kIdentity : m_transforms.back();
}

void Recorder::pushTransform(const OdGeMatrix3d& matrix)
{
    // Each entry is the whole product down to its level, so the newest matrix acts on points first
    // and `popTransform` need not undo anything.
    m_transforms.push_back(transform() * matrix);
}

void Recorder::popTransform()
{
    if (!m_transforms.empty())
        m_transforms.pop_back();
}

// One bad point empties the whole result, because leaving out only that point would join its
// neighbours by a line that nobody drew.
OdGePoint3dArray Recorder::transformed(std::span<const OdGePoint3d> points, bool repeatsFirst) const
{
    OdGePoint3dArray result;
    result.reserve(points.size() + repeatsFirst);
    for (const OdGePoint3d& point : points) {
        result.push_back(m_transforms.empty() ? point : m_transforms.back() * point);
        if (!isDrawable(result.back()))
            return {};
    }
    if (repeatsFirst && !result.empty())
        result.push_back(result.front());
    return result;
}

template <class Shape>
void Recorder::add(const OdGeExtents3d& bounds, Shape&& shape)
{
    // A NaN fails the comparisons in `isDrawable` too, so it cannot spoil the bounds of the node,
    // and through them those of the scene.
    if (!isDrawable(bounds.min) || !isDrawable(bounds.max))
        return;
    // `bounds` is read before `shape` is moved from, so a caller may pass a reference into the
    // shape itself.
    m_node.bounds.addExt(bounds);
    m_node.primitives.push_back({m_traits, std::forward<Shape>(shape)});
    m_node.weight += 1;
}

void Recorder::polyline(std::span<const OdGePoint3d> points, bool isClosed)
{
    Primitive::Polyline shape{transformed(points, isClosed)};
    add(extentsOf(shape.points), std::move(shape));
}

void Recorder::lines(std::span<const OdGePoint3d> ends)
{
    Primitive::Lines shape{transformed(ends)};
    add(extentsOf(shape.ends), std::move(shape));
}

void Recorder::points(std::span<const OdGePoint3d> points)
{
    Primitive::Dots shape{transformed(points)};
    add(extentsOf(shape.points), std::move(shape));
}

void Recorder::arc(const OdGiArc& arc)
{
    OdGiArc shape = m_transforms.empty() ? arc : arc.transformedBy(transform());
    // More than a full turn would only retrace the curve: a sweep of 3 pi is cut to 2 pi, with its
    // sign kept.
    shape.sweep = std::clamp(shape.sweep, -kTwoPi, kTwoPi);
    if (isDrawable(shape.center + shape.xAxis + shape.yAxis) && std::isfinite(shape.start + shape.sweep))
        add(shape.extents(), shape);
}

// Goes round `add`, since a ray has no finite box: it adds neither bounds nor weight, and
// `hasRays` is what makes `Scene::find` return the node.
void Recorder::ray(const OdGePoint3d& base, const OdGeVector3d& direction, bool isBothWays)
{
    const Primitive::Ray shape{transform() * base, (transform() * direction).normal(), isBothWays};
    if (!isDrawable(shape.base + shape.direction) || shape.direction.isZeroLength())
        return;
    m_node.primitives.push_back({m_traits, shape});
    m_node.hasRays = true;
}

void Recorder::pointBatch(const std::shared_ptr<const OdGiPointBatch>& batch)
{
    OdGeExtents3d box;
    for (const OdGiPointBatch::Point& point : batch->points)
        box.addPoint({point.x, point.y, point.z});
    // The points are relative to the origin of the batch, so that origin goes into the placement
    // and the batch is shared as it is.
    const OdGeMatrix3d placement = transform() * OdGeMatrix3d::translation(batch->origin.asVector());
    if (box.isValid())
        add(box.transformedBy(placement), std::make_shared<const Primitive::Cloud>(Primitive::Cloud{batch, placement}));
}

void Recorder::addFill(std::span<const OdGePoint3dArray> loops, bool isMask)
{
    Primitive::Fill shape{.isMask = isMask};
    for (const OdGePoint3dArray& loop : loops)
        shape.loops.addLoop(transformed(loop));
    add(shape.loops.bounds(), std::move(shape));
}

void Recorder::band(const OdGiBand& band)
{
    const auto kept = std::make_shared<Primitive::Band>();
    OdGiBand& shape = kept->shape;
    shape.points = transformed(band.points);
    for (const OdGeVector3d& side : band.sides)
        shape.sides.push_back(transform() * side);
    // The sides reach out both ways from each point, so both edges are checked. There must be a
    // side for every point.
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        if (!isDrawable(shape.points[i] - shape.sides[i]) || !isDrawable(shape.points[i] + shape.sides[i]))
            return;
    }
    for (const OdGiBand::Bend& bend : band.bends) {
        const OdGiArc arc = bend.arc.transformedBy(transform());
        if (!isDrawable(arc.center + arc.xAxis + arc.yAxis) || !std::isfinite(arc.start + arc.sweep))
            return;
        shape.bends.push_back({bend.from, arc});
    }
    // Arcs are cut as finely as each view shows them.
    if (shape.bends.empty()) {
        for (const OdGePoint3dArray& outline : shape.outlines())
            kept->pieces.emplace_back().loops.addLoop(outline);
    }
    add(shape.extents(), kept);
}

void Recorder::shell(const OdGiShell& shell)
{
    for (const std::shared_ptr<const Mesh>& patch : Mesh::patchesOf(shell, transform()))
        add(patch->bounds, patch);
}

void Recorder::text(const OdGiText& text)
{
    if (!text.box.isValid())
        return;
    const auto shape = std::make_shared<Primitive::Text>();
    shape->run = text;
    shape->run.placement = transform() * text.placement;
    add(OdGeExtents3d{text.box.min.atHeight(), text.box.max.atHeight()}.transformedBy(shape->run.placement), shape);
}

void Recorder::image(const OdGiImage& image)
{
    const OdGiImage shape{image.pixels, transform() * image.origin, transform() * image.width,
                          transform() * image.height};
    // All four corners are needed, as a turned or sheared image can reach beyond the box of any
    // two.
    const OdGePoint3d corners[] = {shape.origin, shape.origin + shape.width, shape.origin + shape.height,
                                   shape.origin + shape.width + shape.height};
    if (!image.pixels.isNull())
        add(extentsOf(corners), std::make_shared<const OdGiImage>(shape));
}

void Recorder::pushClip(const OdGiClip& clip)
{
    const bool isUsable = clip.boundary.size() >= 3 && m_clips.size() < kDeepestClip &&
                          std::ranges::all_of(clip.boundary, [&](const OdGePoint2d& point) {
                              return isDrawable(transform() * (clip.placement * point.atHeight()));
                          });
    // Even an unusable clip gets an entry, with a null `clip`, so that its `popClip` does not
    // close the one outside it. Its contents are drawn uncut. The bounds start empty, to gather
    // only what is drawn inside.
    m_clips.push_back({nullptr, std::exchange(m_node.bounds, {})});
    if (!isUsable)
        return;
    m_clips.back().clip =
        std::make_shared<const OdGiClip>(OdGiClip{transform() * clip.placement, clip.boundary, clip.isInverted});
    m_node.primitives.push_back({m_traits, m_clips.back().clip});
}

void Recorder::popClip()
{
    if (m_clips.empty())
        return;
    if (m_clips.back().clip) {
        // Only what was drawn inside the clip is cut; the bounds from before it are added
        // afterwards, untouched.
        m_node.bounds = withinClip(m_node.bounds, *m_clips.back().clip);
        m_node.primitives.push_back({m_traits, Primitive::EndOfClip()});
    }
    m_node.bounds.addExt(m_clips.back().boundsBefore);
    m_clips.pop_back();
}

void Recorder::block(OdDbObjectId blockId, const OdGeMatrix3d& placement)
{
    Scene* scene = m_model.referencedScene(blockId, m_node.id);
    if (!scene)
        return;
    // 1000 references to a block of 1000 lines come to 1000 * 1001 = 1001000, and 1000 references
    // to that block pass the limit. The weight stays at the limit, so whatever refers to a block
    // with such an entity is left out as well.
    m_node.weight = std::min(m_node.weight + scene->weight(), kHeaviestEntity);
    // The test for equality holds because floats of this size lie 4 apart: the 1 that `add` puts
    // on top is rounded away.
    if (m_node.weight == kHeaviestEntity)
        return;
    const Primitive::Reference reference{scene, transform() * placement};
    // A block that shows only rays, say, has no box, so a point at its origin stands in to let the
    // reference through `add`.
    const OdGeExtents3d own = scene->bounds().isValid() ? scene->bounds() : OdGeExtents3d{{}, {}};
    if (scene->bounds().isValid() || scene->hasUnbounded())
        add(own.transformedBy(reference.placement), std::make_shared<const Primitive::Reference>(reference));
    m_node.hasRays |= scene->hasRays();
}
