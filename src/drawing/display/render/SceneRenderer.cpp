/*
 * Draws scenes of recorded nodes on a canvas, as seen by one camera. A stage holds the projector,
 * the transform to the world and the block's traits at one level of nesting; a node is drawn on a
 * stage, and a reference among its primitives opens a further stage for its block, which leads
 * back to drawing nodes. Entities that look different in each view are recorded again whenever
 * they are drawn. The depth range is part of the shared volume, so it must be fitted before a
 * stage is made from it.
 */
#include "drawing/display/render/SceneRenderer.h"

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/scene/Recorder.h"

namespace {

using Overlap = ViewVolume::Overlap;

/// An entity smaller than this, in device units, is a dot.
constexpr double kSpeck = 1;
/// No curve is flattened more finely than this share of its entity's size.
constexpr double kFinestDeviation = 1e-7;

// Answers what an entity asks while it is recorded for one view, in the coordinates of its stage.
// It only refers to the volume, which must outlive it.
class StageViewport final : public OdGiViewport {
public:
    StageViewport(const ViewVolume& volume, const OdGeMatrix3d& eyeAxes, double fieldHeight)
        : m_volume(volume), m_eyeAxes(eyeAxes), m_fieldHeight(fieldHeight)
    {}

    OdGeVector3d viewDirection() const override { return m_eyeAxes.zAxis().normal(); }
    OdGeVector3d upVector() const override { return m_eyeAxes.yAxis().normal(); }
    double pixelSize(const OdGePoint3d& point) const override
    {
        // A box of a single point gives the scale right there: at 4 device units to one of the
        // stage's, a pixel measures 0.25.
        return 1 / m_volume.projection().largestScaleIn({point, point});
    }
    // In a block drawn at twice its size, the eye's axis has length 0.5, so a field of 100 in the
    // world is 50 here.
    double fieldHeight() const override { return m_fieldHeight * m_eyeAxes.yAxis().length(); }
    bool mayShow(const OdGeExtents3d& box) const override { return m_volume.overlapOf(box) != Overlap::None; }

private:
    const ViewVolume& m_volume;
    OdGeMatrix3d m_eyeAxes;
    double m_fieldHeight;
};

const Primitive::Reference* referenceIn(const Primitive& primitive)
{
    const auto* reference = std::get_if<Primitive::Boxed<Primitive::Reference>>(&primitive.shape);
    return reference ? reference->get() : nullptr;
}

bool isClip(const Primitive& primitive)
{
    return std::holds_alternative<Primitive::Boxed<OdGiClip>>(primitive.shape) ||
           std::holds_alternative<Primitive::EndOfClip>(primitive.shape);
}

} // namespace

// The painter keeps a reference to the options it is given, so it gets the member, not the
// parameter that was moved from.
SceneRenderer::SceneRenderer(OdGsModel& model, Canvas& canvas, const OdGsCamera& camera, const QRectF& viewRect,
                             const QRectF& window, RenderOptions options)
    : m_model(model),
      m_canvas(canvas),
      m_camera(camera),
      m_eyeToWorld(camera.eyeToWorld()),
      m_options(std::move(options)),
      m_resolver(model.traitTables(), m_options),
      m_meshPainter(m_options, m_resolver),
      m_volume(Projection(camera, viewRect), window)
{}

void SceneRenderer::setWindow(const OdGeExtents2d& window)
{
    // The projection stays as it is, along with any depth range fitted to it.
    m_volume = {m_volume.projection(), window};
}

SceneRenderer::Stage SceneRenderer::outermostStage(const OdGeMatrix3d& transform)
{
    return {Projector(m_canvas, m_volume, m_workspace).placed(transform), transform, m_resolver.outermost()};
}

OdGeMatrix3d SceneRenderer::eyeAxesIn(const Stage& stage) const
{
    // The most common case by far outside of blocks, and it spares the inverse.
    return stage.toWorld == OdGeMatrix3d::kIdentity ? m_eyeToWorld : stage.toWorld.inverse() * m_eyeToWorld;
}

// The depth buffer is spent on what is in sight alone. That is what keeps close faces in order on a far site.
void SceneRenderer::fitDepthTo(const OdGeExtents3d& box)
{
    OdGeExtents3d projected;
    for (const OdGePoint3d& corner : box.corners())
        projected.addPoint((m_volume.projection() * corner).onDevice());
    // Some room, for what is drawn outside its bounds and for a drawing without any depth.
    const double room =
        projected.diagonal().z / 16 + (m_volume.projection() * m_eyeToWorld.zAxis()).z * m_camera.fieldHeight;
    m_volume = {m_volume.projection().withDepthRange(projected.min.z - room, projected.max.z + room),
                m_volume.window()};
}

void SceneRenderer::drawScene(Scene& scene)
{
    drawNodes(scene, scene.find(m_volume, Scene::ViewDependent::All));
}

void SceneRenderer::drawNodes(Scene& scene, std::span<SceneNode* const> nodes, const OdGeMatrix3d& transform)
{
    if (m_options.style.hidesByDepth && !m_options.isSelecting) {
        const ViewVolume volume = outermostStage(transform).projector.volume();
        OdGeExtents3d box;
        for (const SceneNode* node : nodes) {
            // Nodes out of sight must not widen the range, as one far away would cost the near
            // ones their precision.
            if (volume.overlapOf(node->bounds) != Overlap::None)
                box.addExt(node->bounds);
        }
        // With nothing in sight the box is invalid and cannot be projected, so the camera's target
        // stands in for it.
        fitDepthTo(box.isValid() ? box.transformedBy(transform) : OdGeExtents3d{m_camera.target, m_camera.target});
    }
    // Made only now, because a stage takes its own copy of the volume, and one made earlier would
    // have the old depth range.
    const Stage stage = outermostStage(transform);
    // If the whole scene is in view, its nodes need no test of their own.
    const bool isInView = stage.projector.volume().overlapOf(scene.bounds()) == Overlap::Whole;
    for (SceneNode* node : nodes)
        drawNode(stage, scene, *node, isInView);
}

// The recording lives for this call alone, made just as fine as the scale at the camera's target
// asks for.
void SceneRenderer::drawTemporary(const OdGiDrawable& drawable)
{
    const double scale = m_volume.projection().largestScaleIn({m_camera.target, m_camera.target});
    const SceneNode node = Recorder::recordWorld(m_model, drawable, {}, Projector::kDeviation / scale);
    const Stage stage = outermostStage({});
    drawPrimitives(stage, node, false);
    if (node.isViewDependent)
        drawPrimitives(stage, recordViewDependent(stage, drawable), false);
}

SceneNode SceneRenderer::recordViewDependent(const Stage& stage, const OdGiDrawable& drawable)
{
    const StageViewport viewport(stage.projector.volume(), eyeAxesIn(stage), m_camera.fieldHeight);
    // At 10 device units to one of the world's and a block scale of 2, this is 20, and curves may
    // stray by 0.01 of the block's units.
    const double scale =
        m_volume.projection().largestScaleIn({m_camera.target, m_camera.target}) * stage.toWorld.scale();
    return Recorder::recordViewport(m_model, drawable, viewport, Projector::kDeviation / scale);
}

void SceneRenderer::drawNode(const Stage& stage, Scene& scene, SceneNode& node, bool isInView)
{
    // A node without valid bounds says nothing about where it is, so the scene being in view does
    // not settle it.
    const Overlap overlap =
        isInView && node.bounds.isValid() ? Overlap::Whole : stage.projector.volume().overlapOf(node.bounds);
    if ((overlap == Overlap::None && !node.isUnbounded()) || (node.isHiddenInBlocks && stage.nesting > 0) ||
        m_resolver.suppresses(node.layer, stage.block))
        return;

    // Paired with leaveEntity at the end, so nothing in between may return early.
    m_canvas.enterEntity(node.id, stage.toWorld);
    const double scale = stage.projector.projection().largestScaleIn(node.bounds);
    const double size = node.bounds.diagonal().length();
    // A size of 0 is no speck: a lone point is drawn as what it is. Nor is anything while
    // selecting, which needs the real shapes.
    const bool isSpeck = size * scale < kSpeck && size > 0 && !node.hasRays && !m_options.isSelecting;
    if (isSpeck) {
        if (const std::optional<QRgb> colour = firstColourOf(node, stage.block, stage.nesting))
            stage.projector.polyline(std::array{node.bounds.center()}, {*colour}, overlap == Overlap::Whole);
    } else if (overlap != Overlap::None || node.hasRays) {
        // At a scale of 10 and a size of 5, 0.02 is wanted. A node recorded at 0.05 is over twice
        // that and is refined to 0.01, while one at 0.03 is left as it is.
        const double wanted = std::max(Projector::kDeviation / scale, size * kFinestDeviation);
        // Finer than is needed now, so that zooming on does not draw it again at every step.
        if (node.deviation > 2 * wanted)
            scene.refine(node, wanted / 2);
        drawPrimitives(stage, node, overlap == Overlap::Whole && !node.hasRays && node.deviation == 0);
    }
    // Drawn on top of what the node holds for every view, and skipped if the id no longer opens as
    // an entity.
    if (const auto entity = node.isViewDependent ? node.id.open<OdDbEntity>() : nullptr) {
        const SceneNode seen = recordViewDependent(stage, *entity);
        // Selecting inside blocks looks nodes up by where they were seen, so it leaves that record
        // as drawing made it.
        if (!m_options.isSelecting)
            scene.noteSeen(node, seen.bounds);
        if (seen.hasRays || stage.projector.volume().overlapOf(seen.bounds) != Overlap::None)
            drawPrimitives(stage, seen, false);
    }
    m_canvas.leaveEntity();
}

void SceneRenderer::restyle(ResolvedTraits& traits) const
{
    if (m_options.restyle)
        m_options.restyle(traits);
    // Comes last, so that the highlight wins over any colour set by the callback.
    if (m_options.highlight)
        traits.rgba = *m_options.highlight;
}

std::span<const Primitive> SceneRenderer::shownPrimitives(const Stage& stage, const SceneNode& node) const
{
    const std::span<const Primitive> all = node.primitives;
    // The last spatialCount primitives are for views other than plan, and those before them are
    // for plan. Of 10 with a count of 4, a plan view shows the first 6 and any other the last 4.
    if (node.spatialCount == 0)
        return all;
    // Judged in the stage's own axes, so a tilted block is not in plan even if the drawing is.
    const bool isPlan = eyeAxesIn(stage).zAxis().normal().isEqualTo(OdGeVector3d::kZAxis);
    return isPlan ? all.first(all.size() - node.spatialCount) : all.last(node.spatialCount);
}

void SceneRenderer::drawPrimitives(const Stage& stage, const SceneNode& node, bool isInView)
{
    const double scale = stage.projector.projection().largestScaleIn(
        node.bounds.isValid() ? node.bounds : OdGeExtents3d{m_camera.target, m_camera.target});
    for (const Primitive& primitive : shownPrimitives(stage, node)) {
        ResolvedTraits traits = m_resolver.resolve(primitive.traits, stage.block);
        // A reference on a layer that is off still shows what its block has on other layers.
        if (!referenceIn(primitive) && !isClip(primitive)) {
            // Clips do not pass through here: if a layer that is off dropped the start or the end
            // of one, the canvas would be left with a clip too many or too few.
            if (traits.isHidden)
                continue;
            restyle(traits);
            // The layer is remembered from one node to the next, so the canvas hears only of
            // changes.
            if (std::exchange(m_canvasLayer, traits.layer) != traits.layer)
                m_canvas.setLayer(traits.layer);
        }
        const Pen pen{traits.rgba, std::max(traits.lineWeight * m_options.lineweightScale, m_options.highlightWidth)};
        // Dashes keep their length in the world, whatever the scale of the block.
        const double dashScale =
            traits.dashes ? m_options.linetypeScale * primitive.traits.linetypeScale / stage.toWorld.scale() : 0;
        // With a global linetype scale of 2, 1 for the entity and a block drawn at 4 times its
        // size, dashes are scaled by 0.5, which the block's own scale brings back to 2.
        const Brush brush{stage, traits, pen, dashScale, scale, isInView};
        std::visit([&](const auto& shape) { draw(brush, shape); }, primitive.shape);
    }
}

// Searches blocks depth first, skipping what drawing would skip, and gives nothing if no primitive
// shows. The limit on nesting ends the search in a block that contains itself.
std::optional<QRgb> SceneRenderer::firstColourOf(const SceneNode& node, const ResolvedTraits& block, int nesting)
{
    if ((node.isHiddenInBlocks && nesting > 0) || nesting > OdGiWorldDraw::kMaxNesting ||
        m_resolver.suppresses(node.layer, block))
        return std::nullopt;
    for (const Primitive& primitive : node.primitives) {
        ResolvedTraits traits = m_resolver.resolve(primitive.traits, block);
        // The traits go down into the block without restyling, as they do when it is drawn; only
        // the primitive that gives the colour is restyled.
        if (const Primitive::Reference* reference = referenceIn(primitive)) {
            for (const SceneNode* inner : reference->block->nodes()) {
                if (const std::optional<QRgb> colour = firstColourOf(*inner, traits, nesting + 1))
                    return colour;
            }
        } else if (!traits.isHidden && !isClip(primitive)) {
            restyle(traits);
            return traits.rgba;
        }
    }
    return std::nullopt;
}

void SceneRenderer::draw(const Brush& brush, const Primitive::Reference& reference)
{
    const Stage& outer = brush.stage;
    // Ends the recursion for blocks that refer to themselves.
    if (outer.nesting >= OdGiWorldDraw::kMaxNesting)
        return;
    // The reference's resolved traits become those of the block, from which its contents take what
    // they leave to the block.
    const Stage stage{outer.projector.placed(reference.placement), outer.toWorld * reference.placement, brush.traits,
                      outer.nesting + 1};
    Scene& block = *reference.block;
    const Overlap overlap = stage.projector.volume().overlapOf(block.bounds());
    if (overlap == Overlap::Whole) {
        // Wholly in view, so every node is drawn without searching the block or testing its nodes
        // again.
        for (SceneNode* node : block.nodes())
            drawNode(stage, block, *node, true);
    } else if (overlap == Overlap::Partial || block.hasUnbounded()) {
        // Reached also when the block's bounds are out of view but it holds something unbounded,
        // which may still cross the view.
        const auto viewDependent = m_options.isSelecting ? Scene::ViewDependent::WhereSeen : Scene::ViewDependent::All;
        for (SceneNode* node : block.find(stage.projector.volume(), viewDependent))
            drawNode(stage, block, *node, false);
    }
}
