// Runs a reader module on a file. The libraries behind the readers trust their input, so each reading has a process
// of its own: a damaged file can crash or hang that one, but not the program with its unsaved drawings.
#pragma once

#include "drawing/formats/foreign/ForeignModel.h"

/// Throws OdError when the module or the file cannot be opened.
ForeignModel readForeignModel(const QString& moduleName, const QString& path);
