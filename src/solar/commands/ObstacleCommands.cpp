/*
 * Asks for the outline of an obstacle, puts a flat footprint on one layer and builds a solid or
 * mesh over it on another. Rectangles and polygons are used as they are drawn, while silos and
 * trees share a circle that serves as a construction aid: its centre, radius and normal place the
 * solids, and a polyline made from it becomes the footprint. Solids are modelled about the origin
 * and then moved into place.
 */
#include "solar/commands/ObstacleCommands.h"

#include "app/text/FormatText.h"
#include "commands/draw/RadiusLabel.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/DrawingUnits.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/modeler/facet/FacetBody.h"
#include "solar/commands/SiteOutlines.h"

namespace {

constexpr int kBuildingColor = 41;
constexpr int kSiloColor = 254;
constexpr int kCrownColor = 85;
constexpr int kTrunkColor = 34;
constexpr auto kLabelColor = OdCmEntityColor::fromRgb(0, 200, 0);
// The footprint of a silo or a tree is a polyline made from the circle with this count, not a true
// circle.
constexpr int kFootprintSides = 12;
// Trunk radius as a part of the crown radius: a crown of 3000 gets a trunk of 300.
constexpr double kTrunkShare = 0.1;

// What differs between a silo and a tree while the circle is being drawn. The heights are read
// later, by the commands.
struct RoundObstacle {
    const char* centrePrompt;
    const char* radiusPrompt;
    const char* labelUnit;
    int colorIndex;
};

constexpr RoundObstacle kSilo{"Spécifier le point central du silo: ", "Specify radius of circle: ", "", kSiloColor};
constexpr RoundObstacle kTree{"Spécifier le point central de  l'arbre: ", "Spécifier le rayon de l'arbre: ", " m",
                              kCrownColor};

void appendFootprint(CTsCommandCommon& command, const OdDbEntityPtr& footprint, int colorIndex)
{
    footprint->setColorIndex(colorIndex);
    appendOnLayer(command, footprint, SolarLayers::kFootprints);
}

/// Adds the footprint. The circle itself stays out of the drawing.
OdSmartPtr<OdDbCircle> drawRoundFootprint(CTsCommandCommon& command, const RoundObstacle& obstacle)
{
    OdDbDatabase& database = command.database();
    const auto circle = command.NewEntity<OdDbCircle>();
    circle->setColorIndex(obstacle.colorIndex);
    circle->setNormal(command.GetUcsNormal());
    circle->setCenter(command.io().getPoint(obstacle.centrePrompt));
    const auto label = command.NewEntity<OdDbText>();
    label->setNormal(circle->normal());
    label->setColor(kLabelColor);

    // Runs for a trial radius: it resizes the circle first, because the label is placed from the
    // circle, and passes the radius on in metres, so 2500 drawing units are formatted as 2.5.
    OdEdRealPreview preview({circle, label}, [&](double radius) {
        circle->setRadius(radius);
        placeRadiusLabel(*label, formatDrawingLength(database, radius / kMillimetresPerMetre) + obstacle.labelUnit,
                         *circle, preview);
    });
    // The returned distance is not used. The circle keeps the radius that the preview callback
    // last set, and the callers read it from there.
    command.io().getDist(obstacle.radiusPrompt, kFromLastPoint | kNotZero | kNotNegative, &preview);

    // Called for its side effect: the layer exists before the polyline is made.
    SolarLayers::kFootprints.in(database);
    appendFootprint(command, CreatePolyline2dOnLayer(*circle, kFootprintSides, database), obstacle.colorIndex);
    return circle;
}

/// Puts a solid that was made about the origin so high above the circle's centre.
void appendAbove(CTsCommandCommon& command, const OdDbCircle& circle, double height, const OdDb3dSolidPtr& solid,
                 int colorIndex)
{
    const OdGeVector3d up = circle.normal();
    // The solid's own origin lands at the raised centre and its Z axis follows the circle's
    // normal. That normal was taken from the user coordinate system, so it fits the X and Y axes
    // used here.
    solid->transformBy(
        OdGeMatrix3d::coordSystem(circle.center() + up * height, command.GetUcsXAxis(), command.GetUcsYAxis(), up));
    solid->setColorIndex(colorIndex);
    appendVolume(command, solid);
}

void appendCylinder(CTsCommandCommon& command, const OdDbCircle& circle, double radius, double height, int colorIndex)
{
    const auto cylinder = command.NewEntity<OdDb3dSolid>();
    cylinder->createFrustum(height, radius, radius);
    // A frustum is created centred on the origin, so it is lifted by half its height to stand on
    // the circle's plane: one of 6000 is raised by 3000.
    appendAbove(command, circle, height / 2, cylinder, colorIndex);
}

// Flattens the triangles into the face list of a mesh, where the number of corners precedes the
// corner indices: (0,1,2) and (0,2,3) become 3,0,1,2,3,0,2,3. Without a triangle it returns an
// error, and the mesh stays untouched.
OdResult setTriangles(OdDbSubDMesh& mesh, FacetModeler::TriangleMesh triangles)
{
    if (triangles.triangles.empty())
        return eDegenerateGeometry;
    std::vector<std::int32_t> faces;
    for (const auto& [a, b, c] : triangles.triangles)
        faces.insert(faces.end(), {3, a, b, c});
    return mesh.setSubDMesh(std::move(triangles.vertices), std::move(faces));
}

} // namespace

void TsCmd::CTsSolarBatiment::run(CTsCommandCommon& command)
{
    const auto outline = askRectangle(command, "Entrez la Largeur du Batiment:");
    appendFootprint(command, outline, kBuildingColor);
    appendBox(command, *outline, 0, volumeHeight(SolarSettings::kHauteurBatiments), kBuildingColor);
}

void TsCmd::CTsSolarBatimentPolygone::run(CTsCommandCommon& command)
{
    const auto outline = askPolygon(command);
    if (!outline)
        return;
    appendFootprint(command, outline, kBuildingColor);

    const OdGeVector3d rise{0, 0, volumeHeight(SolarSettings::kHauteurToitures)};
    // The centre line and the rise are in the outline's own plane coordinates; the transform that
    // follows takes the finished body into the world.
    FacetModeler::Body body = FacetModeler::Body::extrusion({outline->centerLine()}, rise);
    body.transformBy(outline->getEcs());
    const auto mesh = command.NewEntity<OdDbSubDMesh>();
    // On failure the mesh is reported and not appended. The footprint has already been added by
    // then.
    if (const OdResult result = setTriangles(*mesh, body.triangleMesh()); result != eOk)
        return command.Print(FormatText("Error of setSubDMesh : %s\n", OdError(result).description()));
    mesh->setColorIndex(kBuildingColor);
    appendVolume(command, mesh);
}

void TsCmd::CTsSolarSilo::run(CTsCommandCommon& command)
{
    const auto circle = drawRoundFootprint(command, kSilo);
    appendCylinder(command, *circle, circle->radius(), volumeHeight(SolarSettings::kHauteurSilos), kSiloColor);
}

void TsCmd::CTsSolarArbre::run(CTsCommandCommon& command)
{
    const auto circle = drawRoundFootprint(command, kTree);
    // The crown is centred on top of the trunk, so the whole tree reaches the height in the
    // settings: with a height of 10000 and a radius of 3000, the trunk ends at 7000 and the sphere
    // tops out at 10000. A radius equal to the height leaves no trunk and is refused too.
    const double trunkHeight = volumeHeight(SolarSettings::kHauteurArbres) - circle->radius();
    if (trunkHeight <= 0)
        throw OdError(eInvalidInput, "Le rayon de l'arbre doit être inférieur à sa hauteur.");
    const auto crown = command.NewEntity<OdDb3dSolid>();
    crown->createSphere(circle->radius());
    appendAbove(command, *circle, trunkHeight, crown, kCrownColor);
    appendCylinder(command, *circle, circle->radius() * kTrunkShare, trunkHeight, kTrunkColor);
}
