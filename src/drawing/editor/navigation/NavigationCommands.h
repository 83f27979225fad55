// The commands that the editor offers itself, outside the command stack. They change the camera of the active view,
// or only look, and so leave no undo step.
#pragma once

#include "drawing/editor/commands/OdEdCommand.h"

#include <vector>

const std::vector<OdEdCommand>& navigationCommands();

/// True while the user drags the camera with INTERACTIVITY on: entities may then draw themselves more cheaply.
bool isNavigatingInteractively(OdEdCommandContext& context);
