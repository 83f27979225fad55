// How a file becomes a database: DGN and IFC files go through their import modules, and every other is read, or
// recovered, as DWG or DXF.
#pragma once

#include "drawing/formats/DrawingFile.h"

/// The filters of the Open dialog. A format is offered when its module is part of the program.
QStringList openFileFilters();

/// Without a database when the file cannot be opened, which the user has then been told. Nothing is thrown.
DrawingReadResult OpenFile(const QString& path, bool recover);
