// The commands that work on terrain meshes which the user selects, and what they share.
#pragma once

#include "commands/framework/CTsCommand.h"
#include "drawing/database/OdDbObjectId.h"

#include <functional>

class OdDbSubDMesh;

/// Of the layers that the meshes and the iso-lines get.
inline constexpr int kTerrainLayerColor = 9;

/// Runs `work`; an OdError is shown in the message bar, and then fails the command.
void reportingErrors(const std::function<void()>& work);

class TerrainMeshCommand : public CTsCommand {
protected:
    using Meshes = std::vector<OdSmartPtr<const OdDbSubDMesh>>;

    virtual void work(CTsCommandCommon& command, const Meshes& meshes) = 0;

private:
    void run(CTsCommandCommon& command) final;
};

class CTsCommandMNTColor : public TerrainMeshCommand {
    void work(CTsCommandCommon& command, const Meshes& meshes) override;
};

class CTsCommandMNTSubdivisionUp : public TerrainMeshCommand {
    void work(CTsCommandCommon& command, const Meshes& meshes) override;
};

class CTsCommandMNTSubdivisionReset : public TerrainMeshCommand {
    void work(CTsCommandCommon& command, const Meshes& meshes) override;
};
