// Moving the camera with the left button held, from within a command.
#pragma once

#include <QPointF>

#include <functional>

class OdDbUserIO;
class OdEdCommandContext;
class OdGsLayoutHelper;
class OdGsView;

inline constexpr auto kExitPrompt = "Press ESC or ENTER to exit.";

/// Given how far the mouse has gone since the button went down, and the view as it was then.
using CameraMove = std::function<void(OdGsView& view, const QPointF& pixels)>;

/// Takes drag after drag until Escape or Enter, and then returns.
void dragCamera(OdEdCommandContext& context, const CameraMove& move);
bool isDraggingCamera(OdEdCommandContext& context);

/// The drawing turns the way the mouse goes, by a radian for a hundred pixels.
void orbitByPixels(OdGsView& view, const QPointF& pixels);

/// Throws where the drawing has no view.
OdGsLayoutHelper& requireDevice(OdDbUserIO& io);
