/*
 * Turns the loaded survey points into a terrain mesh in model space. The command takes the shared
 * point set, triangulates it, and passes the result to drawTerrain, which stores it in a
 * CTessarMntDatas, builds the mesh from that object and attaches it to the mesh. The steps report
 * failure by throwing, which reportingErrors around the whole run handles. The point set is
 * emptied only when nothing was thrown.
 */
#include "terrain/commands/CTsCommandMNTTriangule.h"

#include "app/CTessarIVApp.h"
#include "app/layers/LayerHelpers.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "terrain/CTessarMntDatas.h"
#include "terrain/commands/MeshCommands.h"
#include "terrain/commands/SurveyPointCommands.h"
#include "terrain/engine/Ressources.h"
#include "toolkit/dialogs/MessageBox.h"
#include "view/ActiveView.h"

namespace {

Ressources readCodification()
{
    const QString path = findDataFile("TsMNT.rsc");
    if (path.isEmpty())
        throw OdError(eCantOpenFile, "Le fichier de codification TsMNT.rsc est introuvable");
    Ressources codification = Ressources::parse(readWholeFile(path));
    // Tested with the code that a default PointRecord has. A codification that leaves out that
    // code is refused here, with the file named, rather than surfacing later as a failed
    // triangulation.
    if (!codification.integratesPoints(PointRecord().code))
        throw OdError(eInvalidInput, QString("Le fichier de codification « %1 » n'intègre aucun point").arg(path));
    return codification;
}

Triangulation triangulate(CTsCommandCommon& command, const OdGePoint3dArray& points)
{
    if (points.empty())
        throw OdError(eInvalidInput, "Aucun point n'est chargé");
    Triangulation triangulation;
    // The store is a reference into the triangulation, so sorting and removing duplicates below
    // change the very points that will be triangulated.
    PointStore& store = triangulation.engine.points = PointStore::fromPoints(points, readCodification());
    store.Sort();
    if (store.RemoveDuplicates() > 0)
        ShowMessageBox("Points doubles éliminés");
    // The count is taken after the duplicates have gone, so it matches the points that are left to
    // process.
    command.StartProgress("Triangulation ...", 0, store.count());
    if (!triangulation.Triangulate([&](int done, int) { command.SetProgress(done); }))
        throw OdError(eDegenerateGeometry, "Triangulation impossible : il faut au moins trois points non alignés");
    return triangulation;
}

/// The view shows `plan`, the extent of every loaded point, also of those that the terrain left out.
void drawTerrain(CTsCommandCommon& command, Triangulation triangulation, const OdGePoint3d& origin,
                 const OdGeExtents2d& plan)
{
    // Each of these stages is over at once; the console still names them.
    command.StartProgress("Charge les points", 0, triangulation.engine.points.count());
    command.StartProgress("Charge les Triangles", 0, triangulation.triangleCount());
    const auto datas = CTessarMntDatas::createObject();
    // The triangulation is moved away here, so the stages above that report its counts have to
    // come first.
    datas->setTerrain(std::move(triangulation), origin.asVector());
    command.StartProgress("Bords ...", 0, 0);

    const auto mesh = command.NewEntity<OdDbSubDMesh>();
    mesh->setLayer(GetOrCreateLayer(command.database(), theApp().settings().layerMnt, kTerrainLayerColor));
    mesh->setColorIndex(OdCmColor::kIndexByLayer);
    mesh->setLineWeight(OdDb::kLnWtByLayer);
    // Points and faces both come from the data object, so the mesh's vertices start out with the
    // same numbering as the terrain's points.
    mesh->setSubDMesh(datas->points(), datas->faces());
    command.OpenModelSpaceForWrite()->appendOdDbEntity(mesh);
    // An extension dictionary needs an object that is already in a database, so the mesh is
    // appended first. The key is the one that CTessarMntDatas::of looks up, which is how other
    // terrain commands find the data again.
    mesh->createExtensionDictionary()->setAt(CTessarMntDatas::kKey, datas);

    ZoomActiveViewToWindow(plan.min.atHeight(), plan.max.atHeight());
}

OdGeExtents2d planOf(const OdGePoint3dArray& points)
{
    OdGeExtents2d plan;
    for (const OdGePoint3d& point : points)
        plan.addPoint(point.convert2d());
    return plan;
}

} // namespace

void CTsCommandMNTTriangule::run(CTsCommandCommon& command)
{
    TerrainPointSet& survey = terrainPointSet();
    reportingErrors([&] {
        Triangulation triangulation = triangulate(command, survey.points);
        // A lone triangle is not drawn. This is a warning and not an error, so the run goes on and
        // the loaded points are still cleared.
        if (triangulation.triangleCount() < 2)
            command.ShowWarning("Un terrain demande au moins deux triangles");
        else
            drawTerrain(command, std::move(triangulation), survey.minCorner, planOf(survey.points));
        // Reached only if nothing threw: after a failure the points stay loaded and the command
        // can be run again. It comes last because the extent for the view is taken from these
        // points.
        survey.points = {};
    });
}
