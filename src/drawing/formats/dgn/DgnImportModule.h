// DGN V7, 2D and 3D, in the file's master units. Levels become layers, and cells blocks.
#pragma once

#include "drawing/formats/ImportModule.h"

class DgnImportModule : public ImportModule {
public:
    ImportResult import(const QString& path) override;
};
