#include "commands/area/AreaAroundPoint.h"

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
constexpr double kWidening = 4;

void addSegmentsOf(const OdDbEntity& entity, const OdGeMatrix3d& worldToPlane, int depth,
                   std::vector<OdGeSegment2d>& segments)
{
    if (!entity.isVisible())
        return;
    if (const auto* curve = dynamic_cast<const OdDbCurve*>(&entity)) {
        const OdGeCurve3d geometry = curve->geometry();
        if (!geometry.isEmpty())
            std::ranges::copy(flattenedCurve(geometry.transformedBy(worldToPlane)), std::back_inserter(segments));
    } else if (dynamic_cast<const OdDbBlockReference*>(&entity) && depth < kDeepestBlock) {
        OdDbEntityPtrArray parts;
        if (entity.explode(parts) == eOk) {
            for (const OdDbEntityPtr& part : parts)
                addSegmentsOf(*part, worldToPlane, depth + 1, segments);
        }
    }
}

} // namespace

std::vector<OdSmartPtr<OdDbPolyline>> AreaAroundPoint::polylines(const OdDbDatabase& database) const
{
    std::vector<OdSmartPtr<OdDbPolyline>> found;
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
    Scene& scene = OdGsModel::of(database)->scene(spaceId);
    scene.update();

    OdGeExtents2d whole;
    for (int corner = 0; corner < 8; ++corner) {
        const OdGeExtents3d& bounds = scene.bounds();
        if (bounds.isValid()) {
            whole.addPoint((worldToPlane * OdGePoint3d{corner & 1 ? bounds.max.x : bounds.min.x,
                                                       corner & 2 ? bounds.max.y : bounds.min.y,
                                                       corner & 4 ? bounds.max.z : bounds.min.z})
                               .convert2d());
        }
    }
    if (!whole.isValid() || !whole.grownBy(0).contains(seed.convert2d()))
        return std::nullopt;

    double reach = std::max(whole.diagonal().length() * kFirstReach, 1e-6);
    for (;;) {
        const OdGeExtents2d box{seed.convert2d() - OdGeVector2d{reach, reach},
                                seed.convert2d() + OdGeVector2d{reach, reach}};
        const bool isWhole = box.min.x <= whole.min.x && box.min.y <= whole.min.y && box.max.x >= whole.max.x &&
                             box.max.y >= whole.max.y;
        std::vector<OdGeSegment2d> segments;
        const ViewVolume volume(Projection(worldToPlane),
                                QRectF(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y));
        for (const SceneNode* node : scene.find(volume, Scene::ViewDependent::WhereSeen)) {
            if (const auto entity = node->id.open<OdDbEntity>())
                addSegmentsOf(*entity, worldToPlane, 0, segments);
        }

        std::optional<TracedArea> area = traceArea(segments, seed.convert2d());
        // Whatever lies wholly in the box was seen with all that crosses it.
        const OdGeExtents2d found = area ? area->outline.extents() : OdGeExtents2d{};
        const bool isInside = found.isValid() && found.min.x > box.min.x && found.min.y > box.min.y &&
                              found.max.x < box.max.x && found.max.y < box.max.y;
        if (isInside || isWhole) {
            if (!area)
                return std::nullopt;
            return AreaAroundPoint{normal.normal(), seed.z, std::move(*area)};
        }
        reach *= kWidening;
    }
}
