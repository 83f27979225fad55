// ZOOM. It is no CTsCommand: it makes no undo step, and leaves the selection as it is.
#pragma once

#include "drawing/editor/navigation/ZoomCommand.h"

namespace TsCmd {

struct CTsCommandZoom {
    void execute(OdEdCommandContext& context) { runZoom(context); }
};

} // namespace TsCmd
