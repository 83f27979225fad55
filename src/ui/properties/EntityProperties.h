// What the properties pane shows of an entity beyond its type, colour, layer and transparency.
#pragma once

#include "ui/properties/PropertyItem.h"

class OdDbEntity;

/// For lines, light polylines, circles, block references, raster images and the classes derived from them. Empty for
/// any other class: those of the workbenches come through ShellExtensions.
PropertyItems standardProperties(const OdDbEntity& entity);
