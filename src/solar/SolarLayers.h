// The layers of the photovoltaic workbench. What a polyline means to a layout is told by its layer alone.
#pragma once

#include "app/layers/LayerHelpers.h"

struct SolarLayer {
    const char* name;
    /// When it is made.
    int colorIndex;

    OdDbObjectId in(OdDbDatabase& database) const { return GetOrCreateLayer(database, name, colorIndex); }
};

namespace SolarLayers {

inline constexpr SolarLayer kModules{"SUNPLOT_MODULES", 36};
inline constexpr SolarLayer kRoofs{"SUNPLOT_TOITURE", 20};
inline constexpr SolarLayer kFootprints{"SUNPLOT_2D", 20};
inline constexpr SolarLayer kVolumes{"SUNPLOT_3D", 22};
/// Modules stay inside these.
inline constexpr SolarLayer kRoofMargins{"SUNPLOT_SECURITY_TOITS", 1};
/// Modules stay clear of these.
inline constexpr SolarLayer kSafetyZones{"SUNPLOT_SECURITY", 1};
inline constexpr SolarLayer kSafetyOutlines{"SUNPLOT_SECURITY_2D", 12};

} // namespace SolarLayers
