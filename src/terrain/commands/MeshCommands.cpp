#include "terrain/commands/MeshCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "terrain/CTessarMntDatas.h"
#include "terrain/ElevationColors.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "view/ActiveView.h"

namespace {

/// The number of vertices changes, so a mesh that had colours needs new ones.
void reshape(const OdDbSubDMesh& mesh, const std::function<void(OdDbSubDMesh&)>& change)
{
    const bool wasColored = !mesh.getVertexColorArray().empty();
    const auto changed = upgradeOpen(mesh);
    change(*changed);
    if (const auto terrain = CTessarMntDatas::of(mesh); terrain && wasColored)
        ColorMntMeshVertices(*changed, *terrain);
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

void CTsCommandMNTColor::work(CTsCommandCommon&, const Meshes& meshes)
{
    for (const auto& mesh : meshes) {
        if (const auto terrain = CTessarMntDatas::of(*mesh))
            ColorMntMeshVertices(*upgradeOpen(*mesh), *terrain);
    }
}

void CTsCommandMNTSubdivisionUp::work(CTsCommandCommon&, const Meshes& meshes)
{
    for (const auto& mesh : meshes) {
        reshape(*mesh, [](OdDbSubDMesh& changed) {
            changed.subdDivideUp();
            changed.subdRefine();
        });
    }
}

void CTsCommandMNTSubdivisionReset::work(CTsCommandCommon&, const Meshes& meshes)
{
    for (const auto& mesh : meshes) {
        if (const auto terrain = CTessarMntDatas::of(*mesh))
            reshape(*mesh, [&](OdDbSubDMesh& changed) { changed.setSubDMesh(terrain->points(), terrain->faces()); });
    }
}
