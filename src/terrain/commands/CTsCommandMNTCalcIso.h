// Draws the labelled contour lines of terrain meshes, in place of whatever was on their two layers.
#pragma once

#include "terrain/commands/MeshCommands.h"

class CTsCommandMNTCalcIso : public TerrainMeshCommand {
    void work(CTsCommandCommon& command, const Meshes& meshes) override;
};
