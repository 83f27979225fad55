// Loading a survey, and drawing its points and their elevations.
#pragma once

#include "commands/framework/CTsCommand.h"
#include "drawing/geometry/OdGePoint.h"

/// The survey that was loaded last. It belongs to no drawing, and a triangulation uses its points up.
struct TerrainPointSet {
    OdGePoint3dArray points;
    OdGePoint3d minCorner;
};

TerrainPointSet& terrainPointSet();

class CTsCommandMNTLoad : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandMNTPoints : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandMNTTexts : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};
