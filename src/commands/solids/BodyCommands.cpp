/*
 * Builds facet bodies by extruding flat contours along the world's Z axis and appends them to the
 * drawing. One command uses a fixed circle, the other polylines picked by the user, whose contours
 * are first brought into world coordinates. Both get their entity from newBody() and append it
 * only once its body is complete.
 */
#include "commands/solids/BodyCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/SelectionFilters.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/solids/ExFmBody.h"

using namespace FacetModeler;

namespace {

constexpr int kSampleColor = 5;

/// A body of that class, which its module must have registered.
ExFmBodyPtr newBody(CTsCommandCommon& command)
{
    // Checked before the entity is made, so that a missing module ends the command with a readable
    // error.
    if (!odrxFindClass("ExFmBody"))
        throw OdError(eNotInitializedYet, "The facet bodies are not loaded");
    return command.NewEntity<ExFmBody>();
}

/// The corners of the polyline as the world's XY plane sees them, with its arcs; it is closed whatever it was.
Contour2D worldContourOf(const OdDbPolyline& polyline)
{
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(polyline.normal());
    Contour2D contour = polyline.centerLine();
    // The point is lifted to the polyline's elevation, turned into the world and stripped of its
    // Z. A tilted polyline thus gives its outline as seen from above, and the body starts at Z 0.
    for (auto& vertex : contour.vertices)
        vertex.point = (toWorld * vertex.point.atHeight(polyline.elevation())).convert2d();
    contour.closed = true;
    return contour;
}

} // namespace

void TsCmd::CTsCommandBody::run(CTsCommandCommon& command)
{
    constexpr double kRadius = 100;
    constexpr double kHeight = 1000;
    constexpr int kFewestPerCircle = 40;
    // A bulge of 1 is a half circle, so two corners at -100 and 100 make the full circle.
    const Contour2D circle{{{{-kRadius, 0}, 1}, {{kRadius, 0}, 1}}, true};
    Body body = Body::extrusion({circle}, {0, 0, kHeight}, {.minPerCircle = kFewestPerCircle});
    body.setColor(kSampleColor);
    const ExFmBodyPtr entity = newBody(command);
    entity->setBody(std::move(body));
    command.Append(entity);
}

void TsCmd::CTsCommandBodyExtrusion::run(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection = command.Select("Sélectionner une polyligne pour le profil:", kSelectSinglePass,
                                                      CustomSelectionFilter{{OdDbPolyline::desc()}});
    if (selection.isEmpty())
        return command.Print("Rien de sélectionné.");

    for (OdDbObjectId id : selection) {
        const auto polyline = id.safeOpen<OdDbPolyline>();
        const Profile2D profile{worldContourOf(*polyline)};
        const ExFmBodyPtr entity = newBody(command);
        const auto extrude = [&](double height) {
            Body body = Body::extrusion(profile, {0, 0, height});
            body.setColor(entity->colorIndex());
            entity->setBody(std::move(body));
        };
        // The entity needs a body before the preview can show it.
        extrude(1);
        OdEdRealPreview preview({entity}, extrude);
        try {
            // The returned distance isn't used: the height reaches the body through the preview,
            // which is given extrude.
            command.io().getDist("Specifiez la Hauteur:", kFromLastPoint, &preview);
        } catch (const OdEdCancel&) {
            // The bodies of the polylines before it stay.
            return;
        }
        entity->setColorIndex(polyline->colorIndex());
        entity->setLayer(polyline->layerId());
        command.Append(entity);
    }
}
