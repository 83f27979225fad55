/*
 * Projects the visible curves near a picked point onto a plane and traces the closed outline round
 * that point. The scene supplies the entities that a square box round the point meets; they are
 * flattened into segments, with blocks exploded on the way, and passed to the tracer. If the
 * result does not lie strictly inside the box, the search starts afresh with a larger one, until
 * the box covers the whole space. The height of the result comes from the segments, not from the
 * picked point.
 */
#include "commands/area/AreaAroundPoint.h"

#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/camera/ViewVolume.h"
#include "drawing/display/scene/Scene.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/modeler/area/FlattenedCurve.h"

namespace {

/// Blocks within blocks are followed this deep.
constexpr int kDeepestBlock = 4;
/// The first search reaches this share of the space's size round the point; each next one four times as far.
constexpr double kFirstReach = 0.01;
// The fifth box covers the space at the latest: the reach is then 0.01 * 4^4 = 2.56 times its
// diagonal.
constexpr double kWidening = 4;

/// Seen along the plane's normal, each with the height above the plane at which it lies.
struct PlaneSegments {
    // Runs parallel to heights: both have the same length, and one index serves both.
    std::vector<OdGeSegment2d> segments;
    std::vector<double> heights;

    /// That of the segment nearest to the point.
    double heightAt(const OdGePoint2d& point) const
    {
        const auto distance = [&](size_t i) { return segments[i].closestPointTo(point).distanceTo(point); };
        size_t nearest = 0;
        // Of equally near segments the first one found wins. There must be at least one segment,
        // since heights[0] is the fallback.
        for (size_t i = 1; i < segments.size(); ++i) {
            if (distance(i) < distance(nearest))
                nearest = i;
        }
        return heights[nearest];
    }
};

void addSegmentsOf(const OdDbEntity& entity, const OdGeMatrix3d& worldToPlane, int depth, PlaneSegments& found)
{
    // A layer that does not open hides nothing; the entity's own visibility then decides.
    const auto layer = entity.layerId().open<OdDbLayerTableRecord>();
    // What the user cannot see bounds nothing.
    if (!entity.isVisible() || (layer && (layer->isOff() || layer->isFrozen())))
        return;
    if (const auto* curve = dynamic_cast<const OdDbCurve*>(&entity)) {
        const OdGeCurve3d geometry = curve->geometry();
        if (geometry.isEmpty())
            return;
        const OdGeCurve3d inPlane = geometry.transformedBy(worldToPlane);
        std::ranges::copy(flattenedCurve(inPlane), std::back_inserter(found.segments));
        // Fills in only the entries that this curve has added: with 5 segments present and 3 new
        // ones, entries 5 to 7 get its height. A sloping curve counts with the height of its start
        // throughout.
        found.heights.resize(found.segments.size(), inPlane.startPoint().z);
    } else if (dynamic_cast<const OdDbBlockReference*>(&entity) && depth < kDeepestBlock) {
        // The entities of the space have depth 0, so blocks at depths 0 to 3 are exploded and one
        // at depth 4 is passed over. A block that cannot be exploded adds nothing.
        OdDbEntityPtrArray parts;
        if (entity.explode(parts) == eOk) {
            for (const OdDbEntityPtr& part : parts)
                addSegmentsOf(*part, worldToPlane, depth + 1, found);
        }
    }
}

} // namespace

std::vector<OdSmartPtr<OdDbPolyline>> AreaAroundPoint::polylines(const OdDbDatabase& database) const
{
    std::vector<OdSmartPtr<OdDbPolyline>> found;
    // The pointers refer to this object's own loops, so nothing is copied before setCenterLine().
    std::vector<const OdGePolyline2d*> loops{&area.outline};
    for (const OdGePolyline2d& island : area.islands)
        loops.push_back(&island);
    for (const OdGePolyline2d* loop : loops) {
        const OdSmartPtr<OdDbPolyline> polyline = OdDbPolyline::createObject();
        polyline->setDatabaseDefaults(database);
        polyline->setNormal(normal);
        polyline->setElevation(elevation);
        polyline->setCenterLine(*loop);
        polyline->setClosed(true);
        found.push_back(polyline);
    }
    return found;
}

std::optional<AreaAroundPoint> findAreaAround(const OdDbDatabase& database, OdDbObjectId spaceId,
                                              const OdGePoint3d& point, const OdGeVector3d& normal)
{
    const OdGeMatrix3d worldToPlane = OdGeMatrix3d::worldToPlane(normal);
    const OdGePoint3d seed = worldToPlane * point;
    // Where no view shows the drawing, the model lasts as long as the search.
    const std::shared_ptr<OdGsModel> model = OdGsModel::of(database);
    Scene& scene = model->scene(spaceId);
    scene.update();

    OdGeExtents2d whole;
    // The bits of the number choose the corner: 5, binary 101, takes the largest x, the smallest y
    // and the largest z. All eight are needed, as a tilted plane can have its extreme points at
    // any of them.
    for (int corner = 0; corner < 8; ++corner) {
        const OdGeExtents3d& bounds = scene.bounds();
        if (bounds.isValid()) {
            whole.addPoint((worldToPlane * OdGePoint3d{corner & 1 ? bounds.max.x : bounds.min.x,
                                                       corner & 2 ? bounds.max.y : bounds.min.y,
                                                       corner & 4 ? bounds.max.z : bounds.min.z})
                               .convert2d());
        }
    }
    // An empty space has no valid extents, and nothing can enclose a point that lies outside them.
    if (!whole.isValid() || !whole.contains(seed.convert2d()))
        return std::nullopt;

    // A diagonal of 1000 gives reaches of 10, 40, 160 and so on. The lower limit gives the box a
    // size even where the extents shrink to a single point.
    double reach = std::max(whole.diagonal().length() * kFirstReach, 1e-6);
    for (;;) {
        const OdGeExtents2d box{seed.convert2d() - OdGeVector2d{reach, reach},
                                seed.convert2d() + OdGeVector2d{reach, reach}};
        // Ends the loop: a box round everything leaves no further entities to find, so its result
        // is final.
        const bool isWhole = box.min.x <= whole.min.x && box.min.y <= whole.min.y && box.max.x >= whole.max.x &&
                             box.max.y >= whole.max.y;
        PlaneSegments found;
        const ViewVolume volume(Projection(worldToPlane),
                                QRectF(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y));
        for (const SceneNode* node : scene.find(volume, Scene::ViewDependent::WhereSeen)) {
            if (const auto entity = node->id.open<OdDbEntity>())
                addSegmentsOf(*entity, worldToPlane, 0, found);
        }

        std::optional<TracedArea> area = traceArea(found.segments, seed.convert2d());
        // Whatever lies wholly in the box was seen with all that crosses it.
        const OdGeExtents2d extents = area ? area->outline.extents() : OdGeExtents2d{};
        // The comparison is strict, because an outline that reaches the edge may be cut short by
        // curves not yet found. Without an area the extents stay invalid and the search goes on.
        const bool isInside = extents.isValid() && extents.min.x > box.min.x && extents.min.y > box.min.y &&
                              extents.max.x < box.max.x && extents.max.y < box.max.y;
        if (isInside || isWhole) {
            if (!area)
                return std::nullopt;
            // At the height of what bounds it, wherever the point was picked.
            const double elevation = found.heightAt(area->outline.vertices.front().point);
            // The outline has to be read for the height before it is moved away here.
            return AreaAroundPoint{normal.normal(), elevation, std::move(*area)};
        }
        reach *= kWidening;
    }
}
