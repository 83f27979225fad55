// What the commands that model a site share: how an outline is asked for, and where it and its volume are put.
#pragma once

#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solar/SolarLayers.h"
#include "solar/settings/SolarSettings.h"

class CTsCommandCommon;

/// By one side and a width, which lies to its left. Neither is in the drawing yet.
OdSmartPtr<OdDbPolyline> askRectangle(CTsCommandCommon& command, const QString& widthPrompt);
/// Null when the user gave no segment.
OdSmartPtr<OdDbPolyline> askPolygon(CTsCommandCommon& command);

/// In drawing units. Throws eInvalidInput, with a text for the user, unless it is positive.
double volumeHeight(const SolarSetting<double>& metres);

void appendOnLayer(CTsCommandCommon& command, const OdDbEntityPtr& entity, const SolarLayer& layer);
/// Its layer is left frozen, so that the drawing stays a plan.
void appendVolume(CTsCommandCommon& command, const OdDbEntityPtr& volume);
/// The volume over what `askRectangle` gave.
void appendBox(CTsCommandCommon& command, const OdDbPolyline& rectangle, double bottom, double height, int colorIndex);
