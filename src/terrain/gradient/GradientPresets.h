// Named gradients: one ".grd" file each, in the folder "Gradiant" of the data folders. Failures throw OdError.
#pragma once

#include "terrain/gradient/CTsGradient.h"

#include <QStringList>

/// Sorted.
QStringList gradientPresetNames();
CTsGradient loadGradientPreset(const QString& name);
/// In the user's data folder. A name that is no plain file name is refused.
void saveGradientPreset(const QString& name, const CTsGradient& gradient);
