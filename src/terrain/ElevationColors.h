// The colours that a terrain takes by elevation, and the settings that choose them.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "terrain/gradient/CTsGradient.h"

#include <functional>
#include <optional>

class CTessarMntDatas;
class OdDbSubDMesh;

struct ElevationColorSettings {
    /// Whether the gradient spans the terrain's own range rather than the fixed one.
    bool isPercent = true;
    double minValue = 0;
    double maxValue = 1;
    GradientLists gradient;

    static ElevationColorSettings load();
    void store() const;
};

class ElevationColors {
public:
    /// With the stored settings. Throws OdError if they have more positions than colours.
    explicit ElevationColors(const CTessarMntDatas& terrain);

    OdCmEntityColor GetElevationColor(double z) const;

private:
    /// Nothing when the stored method is unknown.
    std::optional<CTsGradient> m_gradient;
    double m_lowest;
    double m_highest;
};

/// `onVertex` is told the index of each vertex as it is coloured, and may throw to stop before the mesh changes.
void ColorMntMeshVertices(OdDbSubDMesh& mesh, const CTessarMntDatas& terrain,
                          const std::function<void(int vertex)>& onVertex = {});
