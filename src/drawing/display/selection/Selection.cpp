/*
 * Finds entities by drawing candidates onto a ProbeCanvas and reading what it found.
 * Selector::probe does the shared work: it takes the nodes near the polygon from the scene,
 * settles by their boxes what it can, draws the rest one at a time and hands each hit to a
 * visitor. Picking and selecting differ in how much detail they ask of it and in how they filter
 * and order the hits. selectInPlane makes a camera of its own and goes the same way, while
 * entitiesAround compares boxes and draws nothing. The model is synchronised before its scene is
 * searched.
 */
#include "drawing/display/selection/Selection.h"

#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/render/SceneRenderer.h"
#include "drawing/display/selection/ProbeCanvas.h"
#include "drawing/geometry/polygons/Polygon.h"

namespace {

/// The side of the device that stands in for a view. Curves are then exact to a millionth of the polygon's size.
constexpr double kExactSide = 3e5;
/// Round a polygon, so that what the window cuts off is never taken for an edge inside it.
constexpr double kWindowMargin = 2;

OdGeExtents2d windowRound(const OdGeExtents2d& box)
{
    return box.grownBy(kWindowMargin);
}

OdGeExtents2d joined(OdGeExtents2d box, const OdGeExtents2d& other)
{
    box.addExt(other);
    return box;
}

// Two opposite corners, which probe makes into a square; the aperture is half its side. Point
// (100, 50) with aperture 5 gives (95, 45) and (105, 55).
OdGePoint2dArray apertureAt(const OdGePoint2d& point, double aperture)
{
    return {point - OdGeVector2d{aperture, aperture}, point + OdGeVector2d{aperture, aperture}};
}

/// Nothing when it reaches behind the eye.
std::optional<OdGeExtents2d> boxOnDevice(const OdGeExtents3d& box, const Projection& projection)
{
    OdGeExtents2d result;
    for (const OdGePoint3d& corner : box.corners()) {
        const ClipPoint point = projection * corner;
        // One corner at or behind the eye spoils the whole box, since dividing by its w gives no
        // true place on the device. The negated test refuses a NaN as well.
        if (!(point.w > 0))
            return std::nullopt;
        result.addPoint(point.onDevice().convert2d());
    }
    return result;
}

/// Handles follow the order of making in nearly every file, but the order of the block is what counts.
void sortInDatabaseOrder(OdDbObjectIdArray& ids, const Scene& scene)
{
    std::vector<std::pair<uint32_t, OdDbObjectId>> ranked;
    for (const OdDbObjectId id : ids)
        ranked.emplace_back(scene.nodeOf(id)->position, id);
    std::ranges::sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(ranked, ids.begin(), [](const auto& entry) { return entry.second; });
}

/// A parallel camera whose square field holds a box of the plane.
OdGsCamera cameraOver(const OdGeExtents3d& box, const OdGeMatrix3d& planeToWorld)
{
    // The lower limit gives a single point a field of some size. A box of 40 by 10 gets a field of
    // 40 by 40.
    const double side = std::max({box.diagonal().x, box.diagonal().y, 1e-6});
    const OdGePoint3d target = planeToWorld * box.center();
    // The eye stands off by at least the target's distance from the origin. A step of 1e-6 added
    // to a coordinate of 1e12 would vanish in rounding and leave eye and target in one place.
    return {target + planeToWorld.zAxis() * std::max(side, target.asVector().length()), target, planeToWorld.yAxis(),
            side, side};
}

} // namespace

Selector::Selector(OdGsModel& model, OdDbObjectId spaceId, const OdGsCamera& camera, const QRectF& rectangle,
                   RenderOptions options)
    : m_model(model), m_spaceId(spaceId), m_camera(camera), m_rectangle(rectangle), m_options(std::move(options))
{
    // Both are set over the caller's values, in the selector's own copy.
    m_options.isSelecting = true;
    m_options.linetypeScale = 0;
}

/// Calls `visit(node, findings)`, back to front, for each entity that meets the polygon.
template <class Visit>
void Selector::probe(OdGePoint2dArray points, SelectionMode mode, bool needsDetail, Visit visit) const
{
    // Corners (1, 2) and (5, 6) become (1, 2), (5, 2), (5, 6), (1, 6). A fence keeps its two
    // points as a line.
    if (points.size() == 2 && mode != SelectionMode::Fence)
        points = {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}};
    if (points.size() < 2 || !std::ranges::all_of(points, &OdGePoint2d::isFinite))
        return;
    m_model.synchronise();
    Scene& scene = m_model.scene(m_spaceId);
    // Taken before the points are moved into the canvas.
    const OdGeExtents2d polygonBox = extentsOf(points);
    const OdGeExtents2d window = windowRound(polygonBox);
    ProbeCanvas canvas(std::move(points), mode);
    SceneRenderer renderer(m_model, canvas, m_camera, m_rectangle, m_rectangle, m_options);
    renderer.setWindow(window);
    // Read after setWindow, so that the search below is narrowed to the window.
    const ViewVolume volume = renderer.volume();

    // Sets the window on each call, because a Window hit is drawn a second time with one wide
    // enough for the whole entity. Taking the findings leaves the canvas empty for the next node.
    const auto findingsOf = [&](SceneNode* node, const OdGeExtents2d& within) {
        renderer.setWindow(within);
        renderer.drawNodes(scene, {&node, 1});
        return canvas.takeFindings();
    };
    for (SceneNode* node : scene.find(volume, Scene::ViewDependent::WhereSeen)) {
        if (!node->isUnbounded() && volume.overlapOf(node->bounds) == ViewVolume::Overlap::None)
            continue;
        const auto box = node->bounds.isValid() ? boxOnDevice(node->bounds, volume.projection()) : std::nullopt;
        // Seen from afar, the margin of the window holds many more entities than the aperture itself.
        if (needsDetail && box && !node->isUnbounded() && !box->intersects(polygonBox))
            continue;
        // A box wholly on one side of the polygon spares the drawing. Picks cannot use this: they
        // need the depth, the kind of hit or the nested entities, which come from drawing alone.
        const auto isInside = box && !node->isUnbounded() && !needsDetail ? canvas.isInside(*box) : std::nullopt;
        // The test below asks whether the box gave an answer, not what the answer was. Since
        // nothing is drawn then, shows() has to say whether the node is visible.
        ProbeCanvas::Findings findings;
        if (isInside)
            findings.isTouched = *isInside && renderer.shows(*node);
        else
            findings = findingsOf(node, window);
        // Parts that lie wholly outside the window have not been looked at yet.
        if (mode == SelectionMode::Window && !isInside && findings.isTouched && !findings.reachesOutside &&
            node->bounds.isValid())
            findings.reachesOutside = !box || findingsOf(node, joined(window, windowRound(*box))).reachesOutside;
        if (findings.isMet())
            visit(*node, std::move(findings));
    }
}

OdDbObjectIdArray Selector::pick(const OdGePoint2d& point, double aperture) const
{
    struct Hit {
        /// Where faces hide, the nearest wins. Otherwise a line wins over the inside of an area, and then the topmost.
        std::pair<double, uint32_t> merit;
        OdDbObjectId id;
    };
    std::vector<Hit> hits;
    probe(apertureAt(point, aperture), SelectionMode::Crossing, true, [&](const SceneNode& node, const auto& findings) {
        hits.push_back(
            {{m_options.style.faces != OdGsStyle::Faces::None ? findings.depth : findings.isTouched, node.rank},
             node.id});
    });
    // Best first. Without hidden faces, a touched line of rank 3 has merit {1, 3} and comes before
    // an area of rank 9 that merely covers the aperture, with {0, 9}.
    std::ranges::sort(hits, std::greater(), &Hit::merit);
    OdDbObjectIdArray ids(hits.size());
    std::ranges::transform(hits, ids.begin(), &Hit::id);
    return ids;
}

std::vector<NestedEntity> Selector::entitiesNear(const OdGePoint2d& point, double aperture) const
{
    std::vector<NestedEntity> entities;
    probe(apertureAt(point, aperture), SelectionMode::Crossing, true,
          [&](const SceneNode&, auto findings) { std::ranges::move(findings.entities, std::back_inserter(entities)); });
    // The hits came back to front, so this puts the topmost first, within one node as well as
    // between nodes.
    std::ranges::reverse(entities);
    return entities;
}

OdDbObjectIdArray Selector::select(OdGePoint2dArray points, SelectionMode mode) const
{
    OdDbObjectIdArray ids;
    probe(std::move(points), mode, false, [&](const SceneNode& node, const auto& findings) {
        // An area that covers the polygon without an edge in it is met, yet it is not inside, so a
        // window leaves it out.
        if (mode != SelectionMode::Window || (findings.isTouched && !findings.reachesOutside))
            ids.push_back(node.id);
    });
    sortInDatabaseOrder(ids, m_model.scene(m_spaceId));
    return ids;
}

OdDbObjectIdArray selectInPlane(OdDbObjectId spaceId, const OdGePoint3dArray& points, SelectionMode mode,
                                const OdGeVector3d& normal)
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
    OdGeExtents3d box;
    for (const OdGePoint3d& point : points)
        box.addPoint(toPlane * point);
    // Without points the box stays invalid, and there is nothing to aim a camera at.
    if (!box.isValid() || !spaceId.isValid())
        return {};
    const OdGsCamera camera = cameraOver(box, OdGeMatrix3d::planeToWorld(normal));
    const QRectF device(0, 0, kExactSide, kExactSide);
    // Built from the same camera and rectangle as the Selector gets, so that the polygon and the
    // entities land in the same device coordinates.
    const Projection projection(camera, device);
    OdGePoint2dArray polygon;
    for (const OdGePoint3d& point : points)
        polygon.push_back((projection * point).onDevice().convert2d());
    // Selector keeps a reference to the model. The pointer that of() returns lives until the end
    // of this statement, so select() has to be called within it.
    return Selector(*OdGsModel::of(*spaceId.database()), spaceId, camera, device, {}).select(polygon, mode);
}

OdDbObjectIdArray entitiesAround(OdDbObjectId spaceId, const OdGeExtents2d& box)
{
    if (!box.isValid() || !spaceId.isValid())
        return {};
    // Held to the end of the function, since scene refers into the model.
    const std::shared_ptr<OdGsModel> model = OdGsModel::of(*spaceId.database());
    model->synchronise();
    Scene& scene = model->scene(spaceId);
    const ViewVolume volume({}, {QPointF(box.min.x, box.min.y), QPointF(box.max.x, box.max.y)});
    OdDbObjectIdArray ids;
    for (const SceneNode* node : scene.find(volume, Scene::ViewDependent::WhereSeen)) {
        // Nodes with rays are taken without a look at their box. For the others the box alone
        // decides, so an L-shaped line is returned even when only its empty corner meets the box.
        if (node->hasRays || node->bounds.convert2d().intersects(box))
            ids.push_back(node->id);
    }
    sortInDatabaseOrder(ids, scene);
    return ids;
}
