#include "terrain/commands/MeshCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "terrain/CTessarMntDatas.h"
#include "terrain/ElevationColors.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "view/ActiveView.h"

namespace {

/// Shows the colouring of a mesh vertex by vertex.
void colorShowingProgress(CTsCommandCommon& command, OdDbSubDMesh& mesh, const CTessarMntDatas& terrain)
{
    command.StartProgress("Coloriser ...", 0, int(mesh.getVertices().size()));
    ColorMntMeshVertices(mesh, terrain, [&](int vertex) { command.SetProgress(vertex); });
}

/// The number of vertices changes, so a mesh that had colours needs new ones.
void reshape(CTsCommandCommon& command, const OdDbSubDMesh& mesh, const std::function<void(OdDbSubDMesh&)>& change)
{
    const bool wasColored = !mesh.getVertexColorArray().empty();
    const auto changed = upgradeOpen(mesh);
    change(*changed);
    if (const auto terrain = CTessarMntDatas::of(mesh); terrain && wasColored)
        colorShowingProgress(command, *changed, *terrain);
}

} // namespace

void reportingErrors(const std::function<void()>& work)
{
    try {
        work();
    } catch (const OdError& error) {
        // The console gets the error from the command that it fails.
        ShowMessageBarHighlighted(error.description());
        throw;
    }
}

void TerrainMeshCommand::run(CTsCommandCommon& command)
{
    const Meshes meshes = command.Select("Selectionnez un MNT ", kSelectSinglePass).entities<OdDbSubDMesh>();
    const WaitCursor waiting;
    command.Print("Wait ....");
    reportingErrors([&] { work(command, meshes); });
}

void CTsCommandMNTColor::work(CTsCommandCommon& command, const Meshes& meshes)
{
    for (const auto& mesh : meshes) {
        if (const auto terrain = CTessarMntDatas::of(*mesh))
            colorShowingProgress(command, *upgradeOpen(*mesh), *terrain);
    }
}

void CTsCommandMNTSubdivisionUp::work(CTsCommandCommon& command, const Meshes& meshes)
{
    // A mesh is subdivided at one go; Escape is heard between meshes and while the result is coloured.
    command.StartProgress("Lissage ...", 0, int(meshes.size()));
    for (int i = 0; i < std::ssize(meshes); ++i) {
        command.SetProgress(i);
        reshape(command, *meshes[i], [](OdDbSubDMesh& changed) {
            changed.subdDivideUp();
            changed.subdRefine();
        });
    }
}

void CTsCommandMNTSubdivisionReset::work(CTsCommandCommon& command, const Meshes& meshes)
{
    for (const auto& mesh : meshes) {
        if (const auto terrain = CTessarMntDatas::of(*mesh))
            reshape(command, *mesh,
                    [&](OdDbSubDMesh& changed) { changed.setSubDMesh(terrain->points(), terrain->faces()); });
    }
}
