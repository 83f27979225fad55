// Zooming the active view: to a window, to the extents, by a factor, or by dragging.
#pragma once

class OdEdCommandContext;

/// The whole dialogue. It stores the new camera in the viewport, outside the undo history.
void runZoom(OdEdCommandContext& context);
