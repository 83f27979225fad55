// Points and polylines in and out of text files: the survey-point import, the point export and the two polyline
// exports. The exports share one road (ExportRoad.h).
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// One point for each usable row of a delimited file, as the point-file dialog says to read it.
class CTsCommandImportPoints : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// "x;y;z" for each selected point.
class CTsCommandExportPoints : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Numbered vertices of polylines, then the corners of faces.
class TsCommandExportPolyline : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A readable report of the vertices and bulges of polylines, and of the measures of arcs.
class TsCommandExportPolylineParam : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
