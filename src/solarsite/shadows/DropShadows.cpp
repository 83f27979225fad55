/*
 * Draws the united shadow of a contour over all sun steps. For each step, stepShadow moves the
 * contour's vertices by the shadow vector, takes the hull of both sets and cuts the contour out.
 * DrawDropShadows merges these regions into one, then adds the outlines and a hatch for each face
 * of the result.
 */
#include "solarsite/shadows/DropShadows.h"

#include "app/layers/LayerHelpers.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/solids/OdDbRegion.h"
#include "solarsite/shadows/ConvexHull.h"

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.2957795;
constexpr QRgb kShadowColour = qRgb(59, 92, 105);
constexpr std::uint8_t kShadowAlpha = 89;
constexpr int kShadowLayerColour = 1;

OdDbRegionPtr regionOfPoints(const std::vector<OdGePoint2d>& points)
{
    const auto polyline = OdDbPolyline::createObject();
    for (const OdGePoint2d& point : points)
        polyline->appendVertex(point);
    polyline->setClosed(true);
    return OdDbRegion::createFromCurve(*polyline);
}

/// The hull of the contour's vertices and of their shadow tips, less the contour.
OdDbRegionPtr stepShadow(const OdDbPolyline& contour, const OdDbRegion& contourRegion, const DropShadowInput& input,
                         const SunStep& step)
{
    const double angle = (input.planAngle + 90 + step.direction) / kDegreesPerRadian;
    // The shadow's length is the height times the step's factor: a height of 1000 and a factor of
    // 1.5 move each vertex by 1500 units.
    const OdGeVector2d tip = OdGeVector2d(std::cos(angle), std::sin(angle)) * (input.height * step.lengthFactor);
    std::vector<OdGePoint2d> points;
    for (int index = 0; index < contour.numVerts(); ++index) {
        const OdGePoint3d vertex = contour.getPointAt(index);
        const OdGePoint2d at{vertex.x, vertex.y};
        points.push_back(at);
        points.push_back(at + tip);
    }
    if (points.size() < 2)
        return {};
    const std::vector<OdGePoint2d> hull = ConvexHull(std::move(points));
    // Fewer than three points enclose no area; the caller skips a null region.
    if (hull.size() < 3)
        return {};
    OdDbRegionPtr shadow = regionOfPoints(hull);
    // Changes the shadow in place and leaves contourRegion as it is for the next step.
    shadow->booleanOper(BooleanOperation::kSubtract, contourRegion);
    return shadow;
}

OdDbObjectId appendOutline(const OdDbBlockTableRecord& space, const OdGePolyline2d& loop, OdDbObjectId layer)
{
    const auto outline = OdDbPolyline::createObject();
    outline->setDatabaseDefaults(*space.database());
    // The loop is const, so a copy is closed.
    OdGePolyline2d closed = loop;
    closed.closed = true;
    outline->setCenterLine(closed);
    outline->setLayer(layer);
    outline->setColor(OdCmEntityColor::fromRgb(kShadowColour));
    outline->setVisible(false);
    // The returned id is what ties the outline to its hatch as a boundary loop.
    return space.appendOdDbEntity(outline);
}

} // namespace

int DrawDropShadows(OdDbDatabase& database, OdDbObjectId space, const DropShadowInput& input)
{
    const OdDbObjectId layer = GetOrCreateLayer(database, kDropShadowLayer, kShadowLayerColour, true);
    const auto contour = input.contour.open<OdDbPolyline>();
    if (!contour)
        return 0;
    OdDbRegionPtr contourRegion;
    // Replaces the geometry error with a text that tells the user which kind of contour to choose;
    // the dialog shows it.
    try {
        contourRegion = OdDbRegion::createFromCurve(*contour);
    } catch (const OdError&) {
        throw OdError(eInvalidInput, "Le contour de l'obstacle ne délimite aucune surface : choisissez une polyligne "
                                     "fermée d'au moins trois sommets.");
    }

    OdDbRegionPtr united;
    // Uniting the steps before drawing keeps the shade even: separate transparent hatches would
    // look darker where they overlap. The first shadow becomes the region that the later ones are
    // merged into.
    for (const SunStep& step : input.steps) {
        const OdDbRegionPtr shadow = stepShadow(*contour, *contourRegion, input, step);
        if (!shadow)
            continue;
        if (united)
            united->booleanOper(BooleanOperation::kUnite, *shadow);
        else
            united = shadow;
    }
    if (!united)
        return 0;

    const auto block = space.safeOpen<OdDbBlockTableRecord>();
    const OdGeMatrix3d planeToWorld = OdGeMatrix3d::planeToWorld(united->normal());
    int hatches = 0;
    for (const PlanarFace& face : united->faces()) {
        OdDbObjectIdArray loops;
        // The outlines must be in the drawing before the hatch, which refers to them by their ids.
        for (const OdGePolyline2d& loop : face.loops)
            loops.push_back(appendOutline(*block, loop, layer));
        const auto hatch = OdDbHatch::createObject();
        hatch->setDatabaseDefaults(database);
        // Turns the Z axis of the region's plane into world coordinates, so the hatch faces the
        // same way as the region.
        hatch->setNormal(planeToWorld * OdGeVector3d::kZAxis);
        hatch->setAssociative(true);
        hatch->setPattern("SOLID");
        // Relies on the face listing its outer loop first; the loops after it are its holes.
        for (std::size_t index = 0; index < loops.size(); ++index)
            hatch->appendLoop(index == 0 ? HatchLoop::kExternal : HatchLoop::kDefault, {loops[index]});
        hatch->setLayer(layer);
        hatch->setColor(OdCmEntityColor::fromRgb(kShadowColour));
        hatch->setTransparency(OdCmTransparency::fromAlpha(kShadowAlpha));
        block->appendOdDbEntity(hatch);
        ++hatches;
    }
    return hatches;
}
