// The commands of a view that change how the drawing is seen: preset directions, perspective, the pivot, visual
// styles, and the split into viewports.
#pragma once

class CTessarIVView;

void addCameraCommands(CTessarIVView& view);
